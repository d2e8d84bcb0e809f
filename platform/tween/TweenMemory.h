#pragma once

#include <memory>
#include <memory_resource>
#include <utility>

namespace platform {

// The memory tweens are made from: blocks are kept when a tween goes and handed to the next one
// of their size, so a game that makes the same few kinds of tween over and over (a hand's pulse,
// a size change) allocates nothing once it has made each. Lives for the whole run; one thread.
std::pmr::memory_resource& TweenMemory();

template <typename T, typename... Args>
std::shared_ptr<T> MakeTweenShared(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&TweenMemory()), std::forward<Args>(args)...);
}

}  // namespace platform
