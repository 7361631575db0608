#include "support/task_test_support.h"

#include "hashing/sha256.h"
#include "support/scratch_files.h"

namespace testing_support {

std::vector<std::string> classOf(int count)
{
    std::vector<std::string> students;
    for (int i = 1; i <= count; ++i)
        students.push_back((i < 10 ? "Студент 0" : "Студент ") + std::to_string(i));
    return students;
}

std::map<std::string, std::string> folderDigests(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> digests;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            digests[std::filesystem::relative(entry.path(), folder).string()] =
                hashing::hexText(hashing::sha256(readText(entry.path())));
    return digests;
}

} // namespace testing_support
