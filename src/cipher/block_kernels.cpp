#include "cipher/block_kernels.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace cipher {

#if defined(__x86_64__)
void montgomeryPowerAvx2(const MontgomeryKey& key, std::uint32_t* values, std::size_t count);
void montgomeryPowerAvx512(const MontgomeryKey& key, std::uint32_t* values, std::size_t count);
void montgomeryScaleAvx2(const MontgomeryKey& key, std::uint32_t factor, std::uint32_t* values, std::size_t count);
void montgomeryScaleAvx512(const MontgomeryKey& key, std::uint32_t factor, std::uint32_t* values, std::size_t count);
#endif

namespace {

constexpr std::array<std::string_view, 3> KernelNames = {"portable", "avx2", "avx512"};

// Blocks raised side by side: their products are independent, so the processor overlaps them.
constexpr std::size_t PortableLanes = 16;

// a·b·2^-32 mod modulus, exact whenever a·b < modulus·2^32 (a below 2^32 and b below the modulus suffice):
// t - m·modulus is a multiple of 2^32 whose high half lies strictly between -modulus and modulus.
std::uint32_t montgomeryMultiply(const MontgomeryKey& key, std::uint32_t a, std::uint32_t b)
{
    const std::uint64_t t = std::uint64_t{a} * b;
    const std::uint32_t m = static_cast<std::uint32_t>(t) * key.inverse;
    const auto high = static_cast<std::uint32_t>(t >> 32);
    const auto subtracted = static_cast<std::uint32_t>((std::uint64_t{m} * key.modulus) >> 32);
    const std::uint32_t borrowFix = high < subtracted ? key.modulus : 0;
    return high - subtracted + borrowFix;
}

void portablePower(const MontgomeryKey& key, std::span<std::uint32_t> values)
{
    const int topBit = 63 - __builtin_clzll(key.exponent);
    for (std::size_t start = 0; start < values.size(); start += PortableLanes) {
        const std::size_t count = std::min(PortableLanes, values.size() - start);
        std::array<std::uint32_t, PortableLanes> base{};
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(start), count, base.begin());
        for (std::uint32_t& lane : base)
            lane = montgomeryMultiply(key, lane, key.radixSquared);
        std::array<std::uint32_t, PortableLanes> power = base;
        for (int bit = topBit - 1; bit >= 0; --bit) {
            for (std::uint32_t& lane : power)
                lane = montgomeryMultiply(key, lane, lane);
            if ((key.exponent >> bit) & 1)
                for (std::size_t i = 0; i < PortableLanes; ++i)
                    power[i] = montgomeryMultiply(key, power[i], base[i]);
        }
        for (std::uint32_t& lane : power)
            lane = montgomeryMultiply(key, lane, 1);
        std::copy_n(power.begin(), count, values.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

void portableScale(const MontgomeryKey& key, std::uint32_t factor, std::span<std::uint32_t> values)
{
    const std::uint32_t montgomeryFactor = montgomeryMultiply(key, factor, key.radixSquared);
    for (std::uint32_t& value : values)
        value = montgomeryMultiply(key, value, montgomeryFactor);
}

BlockKernel fastestKernel()
{
    for (const BlockKernel kernel : {BlockKernel::Avx512, BlockKernel::Avx2})
        if (kernelRuns(kernel))
            return kernel;
    return BlockKernel::Portable;
}

BlockKernel kernelOfProcess()
{
    if (const char* forced = std::getenv("RSADESK_BLOCK_KERNEL"))
        if (const auto kernel = kernelFromName(forced); kernel && kernelRuns(*kernel))
            return *kernel;
    return fastestKernel();
}

} // namespace

std::string_view kernelName(BlockKernel kernel) { return KernelNames[static_cast<std::size_t>(kernel)]; }

std::optional<BlockKernel> kernelFromName(std::string_view name)
{
    const auto found = std::find(KernelNames.begin(), KernelNames.end(), name);
    if (found == KernelNames.end())
        return std::nullopt;
    return static_cast<BlockKernel>(found - KernelNames.begin());
}

bool kernelRuns(BlockKernel kernel)
{
    switch (kernel) {
    case BlockKernel::Portable:
        return true;
#if defined(__x86_64__)
    case BlockKernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case BlockKernel::Avx512:
        return __builtin_cpu_supports("avx512f");
#else
    default:
        break;
#endif
    }
    return false;
}

std::vector<BlockKernel> runnableKernels()
{
    std::vector<BlockKernel> kernels;
    for (const BlockKernel kernel : {BlockKernel::Portable, BlockKernel::Avx2, BlockKernel::Avx512})
        if (kernelRuns(kernel))
            kernels.push_back(kernel);
    return kernels;
}

BlockKernel chosenKernel()
{
    static const BlockKernel chosen = kernelOfProcess();
    return chosen;
}

void montgomeryPower(BlockKernel kernel, const MontgomeryKey& key, std::span<std::uint32_t> values)
{
    switch (kernel) {
#if defined(__x86_64__)
    case BlockKernel::Avx2:
        montgomeryPowerAvx2(key, values.data(), values.size());
        return;
    case BlockKernel::Avx512:
        montgomeryPowerAvx512(key, values.data(), values.size());
        return;
#endif
    default:
        portablePower(key, values);
        return;
    }
}

void montgomeryScale(BlockKernel kernel, const MontgomeryKey& key, std::uint32_t factor,
                     std::span<std::uint32_t> values)
{
    switch (kernel) {
#if defined(__x86_64__)
    case BlockKernel::Avx2:
        montgomeryScaleAvx2(key, factor, values.data(), values.size());
        return;
    case BlockKernel::Avx512:
        montgomeryScaleAvx512(key, factor, values.data(), values.size());
        return;
#endif
    default:
        portableScale(key, factor, values);
        return;
    }
}

} // namespace cipher
