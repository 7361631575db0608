#include "answer_rows.h"

#include "support/csv_reader.h"

#include <gmpxx.h>

#include <stdexcept>

namespace testing_support {

namespace {

mpz_class number(const Values& values, const std::string& name) { return mpz_class(values.at(name), 10); }

mpz_class power(const mpz_class& base, const mpz_class& exponent, const mpz_class& modulus)
{
    mpz_class result;
    mpz_powm(result.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), modulus.get_mpz_t());
    return result;
}

mpz_class inverse(const mpz_class& a, const mpz_class& modulus)
{
    mpz_class result;
    if (mpz_invert(result.get_mpz_t(), a.get_mpz_t(), modulus.get_mpz_t()) == 0)
        return 0;
    return result;
}

bool prime(const mpz_class& n) { return mpz_probab_prime_p(n.get_mpz_t(), 30) != 0; }

// The block's three bytes in file order, the least significant first, as lower-case hexadecimal.
std::string fileOrderHex(const mpz_class& block)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    unsigned long value = block.get_ui();
    for (int byte = 0; byte < 3; ++byte, value >>= 8)
        text += {Digits[value >> 4 & 15], Digits[value & 15]};
    return text;
}

std::string decrypted(const std::vector<std::uint8_t>& file, const mpz_class& r, const mpz_class& x)
{
    std::string text;
    for (std::size_t at = 0; at + 4 <= file.size(); at += 4) {
        const unsigned long c =
            file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<unsigned long>(file[at + 3]) << 24;
        unsigned long m = power(c, x, r).get_ui();
        for (int byte = 0; byte < 3; ++byte, m >>= 8)
            text += static_cast<char>(m & 255);
    }
    for (int padding = 0; padding < 2 && !text.empty() && text.back() == '\0'; ++padding)
        text.pop_back();
    return text;
}

std::string check(bool holds, const char* what) { return holds ? "" : what; }

std::string keyAnswers(const AnswerRow& row)
{
    const mpz_class p = number(row.given, "P"), q = number(row.given, "Q"), s = number(row.given, "S");
    const mpz_class phi = (p - 1) * (q - 1);
    if (!prime(p) || !prime(q) || p == q)
        return "P and Q are no two distinct primes";
    if (number(row.answer, "R") != p * q || number(row.answer, "phi") != phi)
        return "R or phi";
    return check(number(row.answer, "X") == inverse(s, phi) && inverse(s, phi) != 0, "X");
}

std::string blockAnswers(const AnswerRow& row)
{
    const mpz_class r = number(row.given, "R");
    const bool encrypting = row.kind == "encrypt";
    const mpz_class m = number(encrypting ? row.given : row.answer, "m");
    const mpz_class c = number(encrypting ? row.answer : row.given, "c");
    const Values& bytes = encrypting ? row.given : row.answer;
    if (bytes.contains("bytes") && bytes.at("bytes") != fileOrderHex(m))
        return "bytes";
    if (encrypting)
        return check(power(m, number(row.given, "S"), r) == c, "c");
    return check(power(c, number(row.given, "X"), r) == m, "m");
}

std::string breakAnswers(const AnswerRow& row, const std::vector<std::uint8_t>& cipherFile)
{
    const mpz_class r = number(row.given, "R"), s = number(row.given, "S");
    const mpz_class p = number(row.answer, "P"), q = number(row.answer, "Q");
    if (p * q != r || !prime(p) || !prime(q))
        return "P and Q";
    const mpz_class x = number(row.answer, "X");
    if (x != inverse(s, (p - 1) * (q - 1)))
        return "X";
    return check(cipherFile.empty() || decrypted(cipherFile, r, x) == row.answer.at("text"), "text");
}

} // namespace

Values namedValues(std::string_view cell)
{
    Values values;
    while (!cell.empty()) {
        const std::size_t equals = cell.find('=');
        if (equals == std::string_view::npos)
            throw std::runtime_error("no name=value in " + std::string(cell));
        const std::string name(cell.substr(0, equals));
        cell.remove_prefix(equals + 1);
        const std::size_t end = name == "text" ? std::string_view::npos : cell.find("; ");
        values[name] = std::string(cell.substr(0, end));
        cell.remove_prefix(end == std::string_view::npos ? cell.size() : end + 2);
    }
    return values;
}

std::vector<AnswerRow> answerRows(std::string_view csv)
{
    const CsvRecords records = readCsv(csv);
    if (records.empty() || records.front() != std::vector<std::string>{"student", "task", "kind", "given", "answer"})
        throw std::runtime_error("answers.csv has no header");
    std::vector<AnswerRow> rows;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const auto& fields = records[i];
        if (fields.size() != 5)
            throw std::runtime_error("a record without its five fields");
        rows.push_back({fields[0], fields[1], fields[2], namedValues(fields[3]), namedValues(fields[4])});
    }
    return rows;
}

std::string wrongAnswer(const AnswerRow& row, const std::vector<std::uint8_t>& cipherFile)
{
    if (row.kind == "key")
        return keyAnswers(row);
    if (row.kind == "inverse") {
        const mpz_class a = number(row.given, "A"), m = number(row.given, "M"), x = number(row.answer, "X");
        return check(x > 0 && x < m && a * x % m == 1, "X");
    }
    if (row.kind == "power")
        return check(power(number(row.given, "X"), number(row.given, "N"), number(row.given, "M"))
                         == number(row.answer, "Y"),
                     "Y");
    if (row.kind == "encrypt" || row.kind == "decrypt")
        return blockAnswers(row);
    if (row.kind == "break")
        return breakAnswers(row, cipherFile);
    return "unknown kind " + row.kind;
}

} // namespace testing_support
