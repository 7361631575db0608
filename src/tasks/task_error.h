#pragma once

#include <stdexcept>

namespace tasks {

// A list, a word or an answer file that cannot be used; what() is the Russian text the user sees.
class TaskError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tasks
