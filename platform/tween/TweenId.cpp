/*
 * Tags an object by its instance id and compares kinds before values, so the number 7 never equals
 * object 7.
 */
#include "platform/tween/TweenId.h"

#include "engine/core/Object.h"

namespace platform {

TweenId::TweenId(const engine::Object& object) : m_Kind(Kind::Object), m_Number(object.GetInstanceID()) {}

bool TweenId::operator==(const TweenId& other) const {
    if (m_Kind != other.m_Kind) return false;
    if (m_Kind == Kind::Text) return m_Text == other.m_Text;
    return m_Number == other.m_Number;
}

}  // namespace platform
