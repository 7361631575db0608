#include "cli/file_arguments.h"

namespace cli {

files::OutputTarget outputTarget(const std::string& name, files::WriteOptions options)
{
    if (name == StandardStream)
        return files::OutputTarget::standardOutput();
    return {name, options};
}

} // namespace cli
