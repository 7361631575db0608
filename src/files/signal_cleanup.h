#pragma once

// Temporary files that a signal ending the process removes first. The handler only unlinks the names it was given
// and raises the signal again with its default action; it is installed with the first name, for every signal whose
// default action ends the process and that nobody else has taken.

#include <csignal>
#include <filesystem>

namespace files {

// Remembers a name until forgetOnSignal(slot); the slot is -1 when every place is taken or the name is too long.
int removeOnSignal(const std::filesystem::path& path);
void forgetOnSignal(int slot) noexcept;

// Holds back those signals for its lifetime, so a name is never created without being remembered, nor forgotten
// while it still exists.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_previous;
};

} // namespace files
