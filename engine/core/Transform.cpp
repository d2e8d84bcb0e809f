/*
 * Holds a tree of poses in which the local values are the source and the world values are caches.
 * A setter that changes a local value marks this transform and its descendants stale; nothing is
 * recomputed until a reader asks, which refreshes the parents first. Relinking moves a transform
 * between child lists, or the scene's root list, and marks it stale as well. World setters convert
 * their argument into the parent's space and end in the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Bit for bit: rewriting a value that did not change (an animator holding a pose) moves nothing.
template <typename T>
bool SameBits(const T& a, const T& b) {
    // Negative zero against zero counts as a change here, while a NaN with the same bits does not,
    // unlike with ==.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Translation times rotation times scale, built column by column: the same numbers as the three
// full products, without their multiplications by the zeros and ones.
glm::mat4 LocalMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    glm::mat4 local(1.0f);
    // Scaling the rotation's columns applies the scale first, along the object's own axes, and the
    // turn after it.
    local[0] = glm::vec4(turn[0] * scale.x, 0.0f);
    local[1] = glm::vec4(turn[1] * scale.y, 0.0f);
    local[2] = glm::vec4(turn[2] * scale.z, 0.0f);
    local[3] = glm::vec4(position, 1.0f);
    return local;
}

// Parent times child where both keep (0, 0, 0, 1) as their last row, summed in the order of the
// full product; the terms left out are the zeros of those rows.
glm::mat4 AffineProduct(const glm::mat4& parent, const glm::mat4& child) {
    glm::mat4 result;
    for (int column = 0; column < 3; ++column) {
        const glm::vec4& c = child[column];
        result[column] = parent[0] * c[0] + parent[1] * c[1] + parent[2] * c[2];
    }
    // Only this column has a w of 1, so the parent's own translation is added here and nowhere
    // else.
    const glm::vec4& c = child[3];
    result[3] = parent[0] * c[0] + parent[1] * c[1] + parent[2] * c[2] + parent[3];
    return result;
}

}  // namespace

void Transform::MarkMoved() {
    // Both flags are needed: Position() can freshen the position while the world matrix stays
    // stale, and a later move must still mark that position stale again.
    if (m_WorldStale && m_PositionStale) return;
    m_PositionStale = true;
    // Counts only the step from fresh to stale, so three moves with no read between them raise the
    // version once. WorldVersion() refreshes before it answers, so the next move after a read is
    // counted.
    if (!m_WorldStale) {
        m_WorldStale = true;
        m_InverseStale = true;
        ++m_WorldVersion;
        ++EngineContext::Current().Changes.World;
    }
    for (Transform* child : m_Children) child->MarkMoved();
}

void Transform::RefreshWorld() const {
    const glm::mat4 local = LocalMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Parent) {
        // WorldMatrix() must come first: it brings the parent up to date, going up as far as
        // needed, and the next two lines read the parent's cached rotation and scale directly.
        m_World = AffineProduct(m_Parent->WorldMatrix(), local);
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
        m_WorldScale = m_Parent->m_WorldScale * m_LocalScale;
    } else {
        m_World = local;
        m_WorldRotation = m_LocalRotation;
        m_WorldScale = m_LocalScale;
    }
    m_WorldStale = false;
}

const glm::mat4& Transform::WorldInverse() const {
    const glm::mat4& world = WorldMatrix();
    // Has its own flag because refreshing the world matrix leaves the inverse stale; the inversion
    // is paid for only when someone asks for it.
    if (m_InverseStale) {
        m_WorldInverse = glm::inverse(world);
        m_InverseStale = false;
    }
    return m_WorldInverse;
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (SameBits(position, m_LocalPosition)) return;
    m_LocalPosition = position;
    MarkMoved();
}

void Transform::AssignLocalRotation(const Quaternion& rotation) {
    if (SameBits(rotation, m_LocalRotation)) return;
    m_LocalRotation = rotation;
    MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (SameBits(scale, m_LocalScale)) return;
    m_LocalScale = scale;
    MarkMoved();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(WorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldInverse() * glm::vec4(world, 1.0f));
}

Vector3 Transform::Position() const {
    if (!m_Parent) return m_LocalPosition;
    // Kept apart from the world matrix: most readers want only the place, many times a frame.
    if (m_PositionStale) {
        // Refreshes the parent's matrix but not this transform's own, which may stay stale.
        m_Position = m_Parent->TransformPoint(m_LocalPosition);
        m_PositionStale = false;
    }
    return m_Position;
}

void Transform::SetPosition(const Vector3& position) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local
    // (2, 0, 0).
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (m_WorldStale) RefreshWorld();
    return m_WorldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from piling up over repeated turns.
    AssignLocalRotation(glm::normalize(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation));
}

Vector3 Transform::LossyScale() const {
    if (m_WorldStale) RefreshWorld();
    return m_WorldScale;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    SetRotation(math::LookRotation(worldPoint - Position(), up));
}

void Transform::Rotate(const Vector3& degrees, bool relativeToSelf) {
    const Quaternion turn = math::Euler(degrees);
    if (relativeToSelf) {
        // A turn multiplied on the right is about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

std::vector<Transform*>& Transform::SiblingList() {
    // The answer depends on m_Parent, so a caller that relinks must ask once before the change and
    // again after it.
    return m_Parent ? m_Parent->m_Children : m_GameObject->scene().m_Roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    // A loop in the tree would keep Root() and IsChildOf() walking forever.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("[Transform] Cannot make '{}' a child of its own descendant '{}'", m_GameObject->Name(),
                   parent->gameObject().Name());
        return;
    }
    // Read while the old parent is still linked, since these values are derived through it.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    auto& oldSiblings = SiblingList();
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());
    m_Parent = parent;
    SiblingList().push_back(this);
    ++EngineContext::Current().Changes.Parents;
    // Needed even though setters follow: they skip values whose bits did not change, and without
    // worldPositionStays they are not called at all.
    MarkMoved();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = m_Parent ? m_Parent->LossyScale() : Vector3(1.0f);
        // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's
        // scale is zero cannot be divided and takes the world value as it is.
        SetLocalScale(Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                              parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                              parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z));
    }
    // Comes last, so that whatever runs from here finds the links and the pose settled.
    m_GameObject->RefreshActive();
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, which therefore counts as its own child.
    for (const Transform* t = this; t; t = t->m_Parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->SiblingList();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index refers to the list without this transform: moving A to 2 in A, B, C, D gives B, C,
    // A, D, and an index of 9 is clamped to 3, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    auto& siblings = SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Takes the first child that matches at each level and never goes back to try a later one of
    // the same name. An empty path returns this transform, and a trailing slash is ignored.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_Children) {
            if (child->gameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : m_Children) {
        // A child is tested before its descendants, and those before the next sibling, so a match
        // deep under the first child wins over the second child itself. This transform's own name
        // is not tested.
        if (child->gameObject().Name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

}  // namespace engine
