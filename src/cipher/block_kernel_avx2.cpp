// The AVX2 kernel: 4 lanes per register. Only the functions of this file use AVX2; the dispatcher calls them only on
// a processor that has it.

#include "cipher/block_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

#include "cipher/block_kernel_lanes.h"

namespace cipher {

namespace {

struct Avx2Ops {
    using Reg = __m256i;
    static constexpr std::size_t Width = 4;

    static Reg load(const std::uint32_t* values)
    {
        return _mm256_cvtepu32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values)));
    }
    static void store(Reg lanes, std::uint32_t* values)
    {
        const Reg packed = _mm256_permutevar8x32_epi32(lanes, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(values), _mm256_castsi256_si128(packed));
    }
    static Reg broadcast(std::uint64_t value) { return _mm256_set1_epi64x(static_cast<long long>(value)); }
    static Reg multiplyLow(Reg a, Reg b) { return _mm256_mul_epu32(a, b); }
    static Reg high(Reg lanes) { return _mm256_srli_epi64(lanes, 32); }
    // Both operands are below 2^32, so the signed comparison of 64-bit lanes is exact.
    static Reg subtractMod(Reg h, Reg s, Reg modulus)
    {
        return _mm256_add_epi64(_mm256_sub_epi64(h, s), _mm256_and_si256(_mm256_cmpgt_epi64(s, h), modulus));
    }
};

} // namespace

void montgomeryPowerAvx2(const MontgomeryKey& key, std::uint32_t* values, std::size_t count)
{
    LockstepPower<Avx2Ops, 8>(key).run(values, count);
}

void montgomeryScaleAvx2(const MontgomeryKey& key, std::uint32_t factor, std::uint32_t* values, std::size_t count)
{
    LockstepPower<Avx2Ops, 8>(key).scale(values, count, factor);
}

} // namespace cipher

#pragma GCC pop_options

#endif
