#pragma once
// The process's memory as the operating system sees it.

namespace SystemMemory {

// Hands memory the program has freed back to the operating system. The C library keeps freed
// blocks for later allocations, so after a large working set is released (a file read, a run's
// matrices, a results table rebuilt) the process would go on holding it. Call it once at such a
// point, never in a loop: it walks the whole heap. Does nothing where the C library has no such
// call.
void ReturnFreed();

}  // namespace SystemMemory
