#pragma once

// The loops that raise many blocks at once by Montgomery multiplication with radix 2^32: a portable one and, on
// x86-64, vector ones for AVX2 and AVX-512F. All of them give the same values bit for bit; the fastest the processor
// can run is chosen once per process, and RSADESK_BLOCK_KERNEL (portable, avx2, avx512) forces one for testing.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cipher {

enum class BlockKernel { Portable, Avx2, Avx512 };

// An odd modulus from 3 to 2^32 - 1 with its Montgomery constants, and an exponent of at least 1.
struct MontgomeryKey {
    std::uint32_t modulus;
    std::uint32_t inverse;      // modulus^-1 mod 2^32
    std::uint32_t radixSquared; // 2^64 mod modulus
    std::uint64_t exponent;
};

std::string_view kernelName(BlockKernel kernel);
std::optional<BlockKernel> kernelFromName(std::string_view name);

// Whether this processor (and this build) can run the kernel.
bool kernelRuns(BlockKernel kernel);
std::vector<BlockKernel> runnableKernels();

// The kernel of this process: the one RSADESK_BLOCK_KERNEL names when it can run here, otherwise the fastest.
BlockKernel chosenKernel();

// Replaces every value (any 32-bit value, also one at or above the modulus) by value^exponent mod modulus.
// The kernel must be one that runs here.
void montgomeryPower(BlockKernel kernel, const MontgomeryKey& key, std::span<std::uint32_t> values);

// Replaces every value (any 32-bit value) by value·factor mod modulus, one multiplication each; the key's exponent
// plays no part. The kernel must be one that runs here.
void montgomeryScale(BlockKernel kernel, const MontgomeryKey& key, std::uint32_t factor,
                     std::span<std::uint32_t> values);

} // namespace cipher
