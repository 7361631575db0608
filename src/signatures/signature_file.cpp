#include "signatures/signature_file.h"

#include "files/file_error.h"
#include "files/text_fill.h"
#include "files/text_lines.h"
#include "longnum/int_text.h"
#include "signatures/signature_texts.h"

#include <string>
#include <vector>

namespace signatures {

namespace {

std::uint64_t lineNumber(const std::vector<std::string>& lines, std::size_t index, const std::filesystem::path& path)
{
    const longnum::Int64Parse parsed = longnum::parseInt64Text(lines[index]);
    if (parsed.errorPos != 0 || parsed.value < 0) {
        const std::string line = files::fillIn(texts::SignatureLine, std::to_string(index + 1), path.string());
        throw files::FileError(files::fillIn(texts::NotAWholeNumber, line, lines[index]));
    }
    return static_cast<std::uint64_t>(parsed.value);
}

} // namespace

void writeSignatureFile(const files::OutputTarget& target, const Signature& signature)
{
    std::string contents;
    for (const std::uint64_t number : {signature.modulus, signature.publicExponent, signature.value})
        contents += std::to_string(number) + "\r\n";
    files::writeTextFile(target, contents);
}

Signature readSignatureFile(files::InputFile& file)
{
    const std::vector<std::string> lines = files::readLeadingLines(
        file, 3, {MaxSignatureFileSize, texts::SignatureFileTooLarge, texts::SignatureFileTooShort});
    return {lineNumber(lines, 0, file.path()), lineNumber(lines, 1, file.path()), lineNumber(lines, 2, file.path())};
}

std::filesystem::path usualSignaturePath(const std::filesystem::path& file)
{
    std::filesystem::path signature = file;
    signature += ".sig";
    return signature;
}

} // namespace signatures
