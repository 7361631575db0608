#include "lessons/block_products.h"

#include "attacks/factoring.h"
#include "cipher/block_power.h"
#include "files/text_fill.h"
#include "lessons/lesson_texts.h"
#include "primes/modular_inverse.h"
#include "steps/steps_texts.h"
#include "wording/russian_numbers.h"

#include <array>
#include <numeric>
#include <stdexcept>

namespace lessons {

namespace {

constexpr std::array<steps::Column, 3> productColumns{{
    {steps::texts::StepColumn, true},
    {texts::ProductsWhat, false},
    {texts::ProductsValue, true},
}};

} // namespace

BlockProducts::BlockProducts() : LessonTable(texts::ProductsTitle, productColumns) {}

std::unique_ptr<BlockProducts> BlockProducts::show(const cipher::BlockKey& key, std::uint64_t m1, std::uint64_t m2)
{
    if (!cipher::isValidKey(key) || m1 >= key.modulus || m2 >= key.modulus)
        throw std::invalid_argument("BlockProducts: a key and two blocks below R");
    const wording::Stopwatch watch;
    std::unique_ptr<BlockProducts> table(new BlockProducts);
    const std::uint64_t r = key.modulus;
    const cipher::BlockPower encrypt(r, key.exponent);
    table->addPreamble(files::fillIn(texts::ProductsKey, grouped(r), grouped(key.exponent)));
    table->addInput("R", r);
    table->addInput("S", key.exponent);
    table->addInput("M1", m1);
    table->addInput("M2", m2);
    const std::uint64_t c1 = encrypt(static_cast<std::uint32_t>(m1));
    const std::uint64_t c2 = encrypt(static_cast<std::uint32_t>(m2));
    table->m_cipherProduct = c1 * c2 % r;
    const std::uint64_t plainProduct = m1 * m2 % r;
    table->m_powers = 3;
    table->m_products = 2;
    const std::array<std::pair<const char*, std::uint64_t>, 7> rows{{
        {texts::RowM1, m1},
        {texts::RowM2, m2},
        {texts::RowC1, c1},
        {texts::RowC2, c2},
        {texts::RowCipherProduct, table->m_cipherProduct},
        {texts::RowPlainProduct, plainProduct},
        {texts::RowProductCipher, encrypt(static_cast<std::uint32_t>(plainProduct))},
    }};
    for (const auto& [what, value] : rows)
        table->addRow({table->rowCount() + 1, what, value});
    table->addConclusion(files::fillIn(texts::ProductsHold, grouped(table->m_cipherProduct)));
    table->setAnswer(bareNumber("c1·c2 mod R", table->m_cipherProduct));

    const attacks::ModulusFactors factors = attacks::factorModulus(r);
    const std::optional<std::uint64_t> secret = attacks::recoverSecretExponent(factors, key.exponent);
    if (!factors.twoDistinctPrimes)
        table->addConclusion(files::fillIn(texts::NotTwoPrimes, grouped(r), texts::NoFactors));
    else if (!secret)
        table->addConclusion(texts::ProductsNoSecret);
    else
        table->blind(key, *secret, c1, c2, m2);
    const std::string work = files::fillIn(texts::ProductsWork, groupedCount(table->m_powers, texts::PowerNouns),
                                           groupedCount(table->m_products, texts::ProductNouns));
    table->addConclusion(wording::effortLine(work, watch.elapsed()));
    return table;
}

// With r = m2 the blinding factor r^S is c2.
void BlockProducts::blind(const cipher::BlockKey& key, std::uint64_t secret, std::uint64_t c1, std::uint64_t c2,
                          std::uint64_t m2)
{
    const std::uint64_t r = key.modulus;
    addPreamble(files::fillIn(texts::ProductsSecret, grouped(secret)));
    const std::optional<std::uint64_t> inverse = primes::inverseModulo(m2, r);
    if (!inverse) {
        addConclusion(files::fillIn(texts::ProductsNoInverse, grouped(std::gcd(m2, r))));
        return;
    }
    const cipher::BlockPower decrypt(r, secret);
    const std::uint64_t blinded = c1 * c2 % r;
    const std::uint64_t answer = decrypt(static_cast<std::uint32_t>(blinded));
    m_unblinded = answer * *inverse % r;
    m_powers += 1;
    m_products += 2;
    const std::array<std::pair<const char*, std::uint64_t>, 4> rows{{
        {texts::RowBlinded, blinded},
        {texts::RowAnswer, answer},
        {texts::RowInverse, *inverse},
        {texts::RowUnblinded, *m_unblinded},
    }};
    for (const auto& [what, value] : rows)
        addRow({rowCount() + 1, what, value});
    addConclusion(files::fillIn(texts::ProductsBlinded, grouped(blinded), grouped(*m_unblinded)));
}

} // namespace lessons
