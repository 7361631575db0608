#pragma once

// What the lessons' tests share: seeded draws of keys, and reading a lesson's table; GMP's answers are in
// gmp_oracle.h.

#include "keys/key_check.h"
#include "keys/prime_pair.h"
#include "steps/step_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A balanced key with S = 65537, drawn from the seeded generator.
keys::CheckedKey drawnKey(std::uint64_t seed, int modulusBits = keys::LargestModulusBits);

// A cell without digit groups, as a number.
std::uint64_t numberCell(const steps::StepTable& table, std::size_t row, std::size_t column);
std::string textCell(const steps::StepTable& table, std::size_t row, std::size_t column);

// The conclusion without its last line (the work and the time, which differs from run to run).
std::vector<std::string> conclusionLines(const steps::StepTable& table);

} // namespace testing_support
