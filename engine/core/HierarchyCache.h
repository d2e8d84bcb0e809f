#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace engine {

// A look-up up or down the hierarchy (a component on a parent, the groups above a button) kept
// until the shape of any scene changes: a transform changing parent, or a component added to or
// removed from an object. What the found components hold (enabled, their values) is not kept: read
// it from them each time.
template <typename T>
class HierarchyCache {
public:
    HierarchyCache() = default;
    // A copy (a component copied from a template) looks again: what the original found is not its own.
    HierarchyCache(const HierarchyCache&) {}
    HierarchyCache& operator=(const HierarchyCache&) {
        Reset();
        return *this;
    }

    template <typename Find>
    const T& Get(Find&& find) {
        const Stamp now{Transform::ParentChanges(), GameObject::ComponentChanges()};
        if (now != m_Stamp) {
            find(m_Value);
            m_Stamp = now;
        }
        return m_Value;
    }
    void Reset() { m_Stamp = Stamp{}; }

private:
    struct Stamp {
        std::uint64_t Parents = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t Components = std::numeric_limits<std::uint64_t>::max();
        bool operator==(const Stamp&) const = default;
    };
    T m_Value{};
    Stamp m_Stamp;
};

}  // namespace engine
