#include "cli/file_arguments.h"

namespace cli {

files::OutputTarget outputTarget(const std::string& name, files::WriteOptions options,
                                 std::initializer_list<std::string_view> inputs)
{
    if (name == StandardStream)
        return files::OutputTarget::standardOutput();
    for (const std::string_view input : inputs)
        if (!input.empty() && input != StandardStream)
            files::refuseOutputOverInput(input, name);
    return {name, options};
}

} // namespace cli
