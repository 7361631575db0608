#include "cipher/key_file.h"

#include "cipher/cipher_texts.h"
#include "files/atomic_file_writer.h"
#include "files/input_file.h"
#include "files/text_lines.h"

#include <vector>

namespace cipher {

void writeKeyFile(const files::OutputTarget& target, const KeyTexts& keys)
{
    std::string contents;
    for (const std::string* line : {&keys.r, &keys.s, &keys.x})
        contents += *line + "\r\n";
    files::OutputTarget secret = target;
    secret.options.access = files::WriteOptions::Access::OwnerOnly;
    files::writeTextFile(secret, contents);
}

KeyTexts readKeyFile(const std::filesystem::path& path)
{
    files::InputFile file(path);
    return readKeyFile(file);
}

KeyTexts readKeyFile(files::InputFile& file)
{
    const std::vector<std::string> lines =
        files::readLeadingLines(file, 3, {MaxKeyFileSize, texts::KeyFileTooLarge, texts::KeyFileTooShort});
    return {lines[0], lines[1], lines[2]};
}

} // namespace cipher
