#include "files/file_error.h"

#include "files/file_texts.h"
#include "files/system_reason.h"
#include "files/text_fill.h"

namespace files {

FileError systemError(std::string_view pattern, const std::filesystem::path& path, int error)
{
    return FileError(fillIn(pattern, path.string(), systemReason(error)));
}

FileError notPlainFile(std::string_view pattern, const std::filesystem::path& path)
{
    return FileError(fillIn(pattern, path.string(), texts::NotPlainFile));
}

} // namespace files
