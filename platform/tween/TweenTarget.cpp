/*
 * Gives a tween target its identity and its test for being gone, by a shared life flag or a weak
 * owner.
 */
#include "platform/tween/TweenTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace platform {

TweenTarget::TweenTarget(const engine::Object& object) : m_Key(&object), m_Life(object.LifeFlag()) {}

TweenTarget::TweenTarget(const engine::Transform& transform)
    : m_Key(&transform), m_Life(transform.gameObject().LifeFlag()) {}

TweenTarget TweenTarget::Key(const void* key) {
    TweenTarget target;
    target.m_Key = key;
    return target;
}

bool TweenTarget::IsGone() const {
    if (m_Life && !m_Life->Alive) return true;
    // The flag matters because a weak pointer that was never set also reports expired.
    return m_WatchesOwner && m_Owned.expired();
}

}  // namespace platform
