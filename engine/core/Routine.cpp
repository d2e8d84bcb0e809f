#include "engine/core/Routine.h"

#include <memory_resource>

namespace engine {
namespace {

std::pmr::memory_resource& FrameMemory() {
    // Never destroyed: a routine may be torn down by a static's destructor at exit.
    static auto* const k_Memory = new std::pmr::unsynchronized_pool_resource();
    return *k_Memory;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return FrameMemory().allocate(size, alignof(std::max_align_t));
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FrameMemory().deallocate(frame, size, alignof(std::max_align_t));
}

}  // namespace engine
