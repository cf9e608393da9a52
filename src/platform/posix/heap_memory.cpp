#include "platform/heap_memory.h"

#include <memory>

#include <sys/mman.h>

namespace Platform {

void* ReserveHeapMemory(size_t size)
{
    // A huge page must start at a multiple of its size.
    constexpr size_t kHugePageSize = 2 << 20;
    size_t room = size + kHugePageSize;
    void* memory = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    std::align(kHugePageSize, size, memory, room);

#ifdef MADV_HUGEPAGE
    // One fault then does the work of 512. Where the advice is not taken, ordinary pages serve.
    madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
}

} // namespace Platform
