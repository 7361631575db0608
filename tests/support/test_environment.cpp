#include "support/test_environment.h"

#include <cstdlib>
#include <stdlib.h>
#include <string_view>

namespace testing_support {

std::uint64_t testSeed(std::uint64_t fallback)
{
    const char* text = std::getenv("RSADESK_SEED");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : fallback;
}

bool soakRequested()
{
    const char* text = std::getenv("RSADESK_SOAK");
    return text != nullptr && std::string_view(text) == "1";
}

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value) : m_name(std::move(name))
{
    if (const char* previous = std::getenv(m_name.c_str()))
        m_previous = previous;
    if (value)
        ::setenv(m_name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

ScopedVariable::~ScopedVariable()
{
    if (m_previous)
        ::setenv(m_name.c_str(), m_previous->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

} // namespace testing_support
