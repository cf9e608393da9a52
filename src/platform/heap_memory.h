#pragma once

#include <cstddef>

namespace Platform {

// Sets aside zero bytes for the rest of the run, aligned like a page; null when the system refuses. They take
// up memory only as they are touched, and then in the largest pages to be had.
void* ReserveHeapMemory(size_t size);

} // namespace Platform
