#pragma once
// What the processor the program runs on can do, for the loops built twice (a plain copy for every
// x86-64 processor and an AVX2 one): asked of the processor once, at start-up.
namespace Processor {

// Whether the processor has AVX2 (false where the build knows no way of asking).
bool HasAvx2();

}  // namespace Processor
