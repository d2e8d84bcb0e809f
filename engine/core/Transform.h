#pragma once

#include "engine/core/EngineContext.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. World values are derived
// from the parent chain on first ask and kept until this transform or one above it changes, so a
// deep bone costs one matrix product per change instead of a walk up to the root per query.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_GameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    Vector3 LossyScale() const;

    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation) { AssignLocalRotation(glm::normalize(rotation)); }
    Vector3 LocalEulerAngles() const { return math::EulerAngles(m_LocalRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { AssignLocalRotation(math::Euler(degrees)); }
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale);

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    void SetForward(const Vector3& forward) { SetRotation(math::LookRotation(forward, kUp)); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = kUp);
    // Rotates about the object's own axes (or the world's) by Euler degrees.
    void Rotate(const Vector3& degrees, bool relativeToSelf = true);
    void Translate(const Vector3& offset) { SetPosition(Position() + offset); }

    glm::mat4 LocalToWorldMatrix() const { return WorldMatrix(); }
    glm::mat4 WorldToLocalMatrix() const { return WorldInverse(); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return glm::inverse(Rotation()) * world;
    }

    Transform* Parent() const { return m_Parent; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;
    // The first descendant (depth first) with this name.
    Transform* FindDeep(std::string_view name) const;

    // Goes up whenever the world pose may have changed: this transform's own values, an
    // ancestor's, or its parent. While it stays the same the pose is the same, so a reader that
    // keeps it (the physics world) can skip syncing what did not move.
    std::uint64_t WorldVersion() const {
        if (m_WorldStale) RefreshWorld();
        return m_WorldVersion;
    }
    // Counts every change of any transform's parent, so that what depends on the objects above
    // another (which body a collider rides with) knows when to look again.
    static std::uint64_t ParentChanges() { return EngineContext::Current().Changes.Parents; }
    // Counts world poses that went out of date, in every scene. A transform's pose is brought up to
    // date when read, so while the count stays, nothing read since has moved.
    static std::uint64_t WorldChanges() { return EngineContext::Current().Changes.World; }

private:
    friend class GameObject;
    friend class Scene;
    std::vector<Transform*>& SiblingList();
    void AssignLocalRotation(const Quaternion& rotation);
    // The world values of this transform and everything below it are out of date.
    void MarkMoved();
    void RefreshWorld() const;
    const glm::mat4& WorldMatrix() const {
        if (m_WorldStale) RefreshWorld();
        return m_World;
    }
    const glm::mat4& WorldInverse() const;

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vector3 m_LocalPosition{0.0f};
    Quaternion m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_LocalScale{1.0f};

    // A stale transform has only stale ones below it, so marking stops at the first stale child.
    // The position is found through the parent's world matrix, which is up to date whenever the
    // position is: stale world and stale position below a transform follow from its own.
    mutable glm::mat4 m_World{1.0f};
    mutable glm::mat4 m_WorldInverse{1.0f};
    mutable Quaternion m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 m_WorldScale{1.0f};
    std::uint64_t m_WorldVersion = 0;
    mutable bool m_WorldStale = true;
    mutable bool m_InverseStale = true;
    mutable Vector3 m_Position{0.0f};  // world position under a parent, while not stale
    mutable bool m_PositionStale = true;
};

}  // namespace engine
