#pragma once

// Bytes as the tables, the reports and the sheets show them.

#include <cstdint>
#include <span>
#include <string>

namespace wording {

// Two capital hexadecimal digits a byte, in the order of the bytes, a blank between: "41 42 43".
std::string hexBytes(std::span<const std::uint8_t> bytes);

} // namespace wording
