// The AVX-512F kernel: 8 lanes per register. Only the functions of this file use AVX-512; the dispatcher calls them
// only on a processor that has it.

#include "cipher/block_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx512f")
// GCC 12's AVX-512 intrinsics start some results from a deliberately undefined register and warn about it.
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "cipher/block_kernel_lanes.h"

namespace cipher {

namespace {

struct Avx512Ops {
    using Reg = __m512i;
    static constexpr std::size_t Width = 8;

    static Reg load(const std::uint32_t* values)
    {
        return _mm512_cvtepu32_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(values)));
    }
    static void store(Reg lanes, std::uint32_t* values)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(values), _mm512_cvtepi64_epi32(lanes));
    }
    static Reg broadcast(std::uint64_t value) { return _mm512_set1_epi64(static_cast<long long>(value)); }
    static Reg multiplyLow(Reg a, Reg b) { return _mm512_mul_epu32(a, b); }
    static Reg high(Reg lanes) { return _mm512_srli_epi64(lanes, 32); }
    static Reg subtractMod(Reg h, Reg s, Reg modulus)
    {
        const Reg difference = _mm512_sub_epi64(h, s);
        return _mm512_mask_add_epi64(difference, _mm512_cmpgt_epu64_mask(s, h), difference, modulus);
    }
};

} // namespace

void montgomeryPowerAvx512(const MontgomeryKey& key, std::uint32_t* values, std::size_t count)
{
    LockstepPower<Avx512Ops, 8>(key).run(values, count);
}

void montgomeryScaleAvx512(const MontgomeryKey& key, std::uint32_t factor, std::uint32_t* values, std::size_t count)
{
    LockstepPower<Avx512Ops, 8>(key).scale(values, count, factor);
}

} // namespace cipher

#pragma GCC pop_options

#endif
