#include "platform/tween/TweenMemory.h"

namespace platform {

std::pmr::memory_resource& TweenMemory() {
    // Never destroyed: a tween held by an object that outlives the scene's manager gives its
    // block back here when it goes, whenever that is.
    static auto* const k_Memory = new std::pmr::unsynchronized_pool_resource();
    return *k_Memory;
}

}  // namespace platform
