#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object or component: reads empty once its target is deleted, so
// "destroyed" and "none" look the same to the code that holds it. `Scene::Destroy` only marks the
// target; it is deleted at the end of the frame, and until then the handle still reads it (ask
// the target's `IsDestroyed` to tell a marked one).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Life && m_Life->Alive ? m_Target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset(T* target = nullptr) {
        m_Target = target;
        if (target) {
            m_Life = static_cast<const Object*>(target)->LifeFlag();
        } else {
            m_Life.reset();
        }
    }

private:
    T* m_Target = nullptr;
    std::shared_ptr<Object::Life> m_Life;
};

}  // namespace engine
