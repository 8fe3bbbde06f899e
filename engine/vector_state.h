// The processor's vector state at the engine's borders.
//
// Code that used the upper halves of the AVX registers without clearing them afterwards (Qt's
// painting does, on many Intel processors) leaves every later legacy-SSE instruction paying a
// state-transition penalty: the engine is built for baseline x86-64, and its exponentials then
// run twenty times slower. The engine clears that state wherever control enters it or comes
// back into it from a caller's callback. Clearing changes no floating-point result: only the
// register halves the engine never uses are zeroed.
#pragma once

namespace quibrel {

// vzeroupper on x86-64 processors with AVX (checked at run time); nothing on others and on
// other architectures. Cheap (about a cycle): safe to call per row.
void clearUpperVectorState() noexcept;

} // namespace quibrel
