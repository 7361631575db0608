#pragma once

#include "longnum/ui_hooks.h"

#include <string>
#include <vector>

namespace testing_support {

// Installs hooks that record every message and verdict for the lifetime of the object.
class RecordingHooks {
public:
    RecordingHooks();

    std::vector<std::string> messages;
    std::vector<std::string> verdicts;

private:
    longnum::ScopedUiHooks m_scope;
};

} // namespace testing_support
