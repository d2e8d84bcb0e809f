/*
 * Replaces the global operator new and delete of the whole program so that a test can count heap
 * allocations. The forms of new lead to one plain and one aligned allocator, which add to a global
 * counter while a global flag is set; an AllocationCount object zeroes the counter and switches
 * the flag. The memory comes from malloc or aligned_alloc, both of which are released with free(),
 * so the forms of delete need no bookkeeping.
 */
#include "tests/platform/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because operator new may run on several threads at once. Both are constant-initialised,
// so allocations made during static initialisation already find them ready.
std::atomic<bool> g_Counting{false};
std::atomic<int> g_Allocations{0};

void* Allocate(std::size_t size) {
    if (g_Counting) ++g_Allocations;
    // malloc(0) may return null, which AllocateOrThrow() would take for a lack of memory, so an
    // empty request asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    // Counted before the attempt, so a request that fails is counted as well.
    if (g_Counting) ++g_Allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // For 20 bytes aligned to 16, (20 + 15) / 16 * 16 = 32. A size of 0 rounds to 0 and is raised
    // to one full alignment below.
    const std::size_t rounded = (size + align - 1) / align * align;  // aligned_alloc wants a multiple
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every form, so that each allocation is paired with its own release.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
// The nothrow forms hand a null result to the caller instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
// The compiler takes free() in a replaced operator delete for a mismatch with operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
// The size is only a hint to the allocator; free() does without it.
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace platform_test {

// The counter is zeroed before the flag goes up; the other way round, an allocation on another
// thread in between would be lost. The state is global, so a second object alive at the same time
// would wipe the first one's count.
AllocationCount::AllocationCount() {
    g_Allocations = 0;
    g_Counting = true;
}

AllocationCount::~AllocationCount() { g_Counting = false; }

// Can be read while counting is on, since the read itself allocates nothing.
int AllocationCount::Made() const { return g_Allocations.load(); }

// The total is kept, so Resume() carries on from it.
void AllocationCount::Pause() { g_Counting = false; }

void AllocationCount::Resume() { g_Counting = true; }

}  // namespace platform_test
