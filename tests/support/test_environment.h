#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace testing_support {

// The seed of a randomised test: RSADESK_SEED when set, otherwise the test's fixed default; tests print it on failure.
std::uint64_t testSeed(std::uint64_t fallback);

// Whether the long randomised runs are wanted (RSADESK_SOAK=1).
bool soakRequested();

// Gives an environment variable a value, or unsets it (nullopt), for its lifetime.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

} // namespace testing_support
