#include "support/recording_hooks.h"

namespace testing_support {

RecordingHooks::RecordingHooks()
    : m_scope({[this](std::string_view text) { messages.emplace_back(text); },
               [this](std::string_view text) { verdicts.emplace_back(text); }})
{
}

} // namespace testing_support
