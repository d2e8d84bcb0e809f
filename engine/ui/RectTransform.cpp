/*
 * Computes UI rectangles from their parents and writes the result into the Transform's local x and
 * y. Sizes are worked out on demand by climbing the parent chain, while a position is kept in the
 * Transform as the anchored position plus m_AppliedReference. The setters change their fields and
 * end in SetAnchoredPosition, which refreshes that reference and lays out the rectangles below.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    return m_ParentRect.Get([this](RectTransform*& found) {
        // Only the direct parent counts: a parent object without a RectTransform gives null, even
        // if one sits higher up.
        const Transform* parent = transform().Parent();
        found = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    });
}

RectTransform::LocalRect RectTransform::Rect() const {
    Vector2 size = m_SizeDelta;
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 420; a
    // pivot of 0.5 then puts Min.x at -210.
    if (const RectTransform* parent = ParentRect()) size += parent->Rect().Size * (m_AnchorMax - m_AnchorMin);
    return LocalRect{-m_Pivot * size, size};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vector2(0.0f);
    const LocalRect parentRect = parent->Rect();
    const Vector2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return parentRect.Min + parentRect.Size * anchor;
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3& local = transform().LocalPosition();
    return Vector2(local.x, local.y) - m_AppliedReference;
}

void RectTransform::ApplyLayout() {
    // Read before m_AppliedReference changes, since it is computed from it. With local x at 30, an
    // old reference of 20 and a new one of 50, the anchored 10 is kept and local x becomes 60.
    const Vector2 anchored = AnchoredPosition();
    const Vector2 reference = AnchorReference();
    m_AppliedReference = reference;
    const Vector3& local = transform().LocalPosition();
    const Vector3 wanted(anchored + reference, local.z);
    if (wanted != local) transform().SetLocalPosition(wanted);
}

void RectTransform::ApplyLayoutBelow() {
    for (Transform* child : transform().Children()) {
        if (RectTransform* rect = child->gameObject().GetComponent<RectTransform>()) rect->ForceUpdate();
    }
}

void RectTransform::ForceUpdate() {
    ApplyLayout();
    ApplyLayoutBelow();
}

void RectTransform::Awake() { ForceUpdate(); }

void RectTransform::SetAnchorMin(const Vector2& anchor) { SetAnchors(anchor, m_AnchorMax); }

void RectTransform::SetAnchorMax(const Vector2& anchor) { SetAnchors(m_AnchorMin, anchor); }

void RectTransform::SetAnchors(const Vector2& anchorMin, const Vector2& anchorMax) {
    // The offset is taken under the old reference and applied again under the new one, so the
    // rectangle moves with its anchors.
    const Vector2 anchored = AnchoredPosition();
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(const Vector2& pivot) {
    const Vector2 anchored = AnchoredPosition();
    m_Pivot = pivot;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    const Vector2 anchored = AnchoredPosition();
    m_SizeDelta = sizeDelta;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    const Vector3& local = transform().LocalPosition();
    m_AppliedReference = AnchorReference();
    const Vector3 wanted(position + m_AppliedReference, local.z);
    if (wanted != local) transform().SetLocalPosition(wanted);
    // Runs even if this rectangle stayed put, because the size setters come through here and
    // children depend on the size.
    ApplyLayoutBelow();
}

void RectTransform::StretchToParent() {
    m_AnchorMin = Vector2(0.0f);
    m_AnchorMax = Vector2(1.0f);
    m_Pivot = Vector2(0.5f);
    m_SizeDelta = Vector2(0.0f);
    SetAnchoredPosition(Vector2(0.0f));
}

void RectTransform::SetSize(const Vector2& size) {
    Vector2 parentSize(0.0f);
    if (const RectTransform* parent = ParentRect()) parentSize = parent->Rect().Size;
    // Undoes the sum in Rect: for 300 in a parent 800 wide with an anchor span of 0.5, SizeDelta
    // becomes -100.
    SetSizeDelta(size - parentSize * (m_AnchorMax - m_AnchorMin));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const LocalRect rect = Rect();
    const Vector2 min = rect.Min;
    const Vector2 max = rect.Max();
    const Transform& t = transform();
    return {t.TransformPoint(Vector3(min.x, min.y, 0.0f)), t.TransformPoint(Vector3(min.x, max.y, 0.0f)),
            t.TransformPoint(Vector3(max.x, max.y, 0.0f)), t.TransformPoint(Vector3(max.x, min.y, 0.0f))};
}

Vector2 RectTransform::WorldToLocal(const Vector2& worldPoint) const {
    const Vector3 local = transform().InverseTransformPoint(Vector3(worldPoint, 0.0f));
    return Vector2(local.x, local.y);
}

bool RectTransform::ContainsWorldPoint(const Vector2& worldPoint) const {
    return Rect().Contains(WorldToLocal(worldPoint));
}

}  // namespace engine
