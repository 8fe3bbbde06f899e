// Asks the processor whether the upper halves of the AVX registers are in use (XGETBV with
// ECX = 1, bit 2), and puts them in use on purpose, so tests can check that code ran clean.
#pragma once

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace quibrel::testing {

// True on x86-64 processors with AVX enabled by the operating system that can report the
// state in use; the other two functions may be called only then.
inline bool canProbeVectorState() {
#if defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX)) {
        return false;
    }
    unsigned enabled = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(enabled), "=d"(high) : "c"(0));
    if ((enabled & 0x6u) != 0x6u) {
        return false;
    }
    // CPUID.(EAX=0DH, ECX=1):EAX bit 2: XGETBV with ECX = 1 is supported.
    return __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & 0x4u) != 0;
#else
    return false;
#endif
}

inline bool upperVectorStateInUse() {
#if defined(__x86_64__)
    unsigned inUse = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(inUse), "=d"(high) : "c"(1));
    return (inUse & 0x4u) != 0;
#else
    return false;
#endif
}

// Leaves a 256-bit register with non-zero upper half, as code built for AVX does when it
// returns without vzeroupper.
inline void dirtyUpperVectorState() {
#if defined(__x86_64__)
    __asm__ volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
#endif
}

} // namespace quibrel::testing
