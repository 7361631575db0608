#include "task_test_support.h"

namespace testing_support {

std::vector<std::string> classOf(int count)
{
    std::vector<std::string> students;
    for (int i = 1; i <= count; ++i)
        students.push_back((i < 10 ? "Студент 0" : "Студент ") + std::to_string(i));
    return students;
}

} // namespace testing_support
