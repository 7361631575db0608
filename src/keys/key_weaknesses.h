#pragma once

// What makes a key weak against the lessons' attacks, computed from P, Q, S and X at once: the key check warns of
// it, and the lessons show the attacks themselves.

#include <cstdint>
#include <optional>

namespace keys {

// The steps Fermat's method takes on R = P·Q for odd primes P and Q (P = Q too): (P + Q)/2 − ⌈√R⌉ + 1, since
// (P + Q)/2 is the first a from ⌈√R⌉ up with a² − R a square. Nothing when P or Q is even: the method does not apply.
std::optional<std::uint64_t> fermatStepCount(std::uint64_t p, std::uint64_t q);

// R^¼/3: the bound below which Wiener's attack finds every X of a key with P < Q < 2P.
double wienerBound(std::uint64_t r);

// Whether X lies below that bound (81·X⁴ < R): a key Wiener's attack breaks.
bool isSmallForWiener(std::uint64_t r, std::uint64_t x);

// As many blocks stay themselves under every key with an odd S and odd primes P and Q.
inline constexpr std::uint64_t UnavoidableFixedBlocks = 9;

// The number of blocks m below R = P·Q with m^S = m (mod R), for distinct primes P and Q and S >= 1: by the Chinese
// remainder theorem (1 + НОД(S − 1, P − 1))·(1 + НОД(S − 1, Q − 1)).
std::uint64_t fixedBlockCount(std::uint64_t p, std::uint64_t q, std::uint64_t s);

} // namespace keys
