#include "support/test_environment.h"

#include <cstdlib>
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

} // namespace testing_support
