#include "vector_state.h"

namespace quibrel {

void clearUpperVectorState() noexcept {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The run-time check also covers an operating system that has not enabled the AVX state,
    // where the instruction would fault.
    if (__builtin_cpu_supports("avx")) {
        __asm__ volatile("vzeroupper");
    }
#endif
}

} // namespace quibrel
