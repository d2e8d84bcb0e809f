#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Transform;
}

namespace platform {

// What a tween animates: an identity to kill its tweens by, and where one exists, a way to tell
// that the thing is gone so that its tweens die without touching it. A transform is its own
// target (distinct from its scene object) and lives as long as its scene object.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const engine::Object& object);
    TweenTarget(const engine::Transform& transform);
    // Things shared by pointer (materials): gone once the last owner lets go.
    template <typename T>
    TweenTarget(const std::shared_ptr<T>& owned) : m_Key(owned.get()), m_Owned(owned), m_WatchesOwner(true) {}
    // An identity only; nothing tells when it is gone.
    static TweenTarget Key(const void* key);

    bool IsSet() const { return m_Key != nullptr; }
    bool IsGone() const;
    const void* Identity() const { return m_Key; }
    bool operator==(const TweenTarget& other) const { return m_Key == other.m_Key; }

private:
    const void* m_Key = nullptr;
    std::shared_ptr<const engine::Object::Life> m_Life;
    std::weak_ptr<const void> m_Owned;
    bool m_WatchesOwner = false;
};

}  // namespace platform
