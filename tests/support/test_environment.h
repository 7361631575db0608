#pragma once

#include <cstdint>

namespace testing_support {

// The seed of a randomised test: RSADESK_SEED when set, otherwise the test's fixed default; tests print it on failure.
std::uint64_t testSeed(std::uint64_t fallback);

// Whether the long randomised runs are wanted (RSADESK_SOAK=1).
bool soakRequested();

} // namespace testing_support
