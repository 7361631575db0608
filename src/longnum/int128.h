#pragma once

// The compiler's 128-bit integers (a GCC and Clang extension): exact products of two 64-bit numbers.

namespace longnum {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

} // namespace longnum
