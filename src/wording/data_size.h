#pragma once

// A size in bytes as a Russian text: "1 байт", "163 байта", "1,50 КиБ", "5,29 МиБ".

#include <cstdint>
#include <string>

namespace wording {

// Below 1 KiB the exact count with its noun; from there on two digits after the comma in the largest binary unit
// that the size reaches once rounded.
std::string dataSizeText(std::uint64_t bytes);

} // namespace wording
