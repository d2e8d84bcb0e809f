#pragma once

#include "engine/core/Component.h"
#include "engine/core/HierarchyCache.h"
#include "engine/core/Math.h"

#include <array>

namespace engine {

// A rectangle of the UI, laid out inside its parent's rectangle. It sits beside the object's
// Transform and drives that Transform's local x and y; rotation, scale and z stay the Transform's,
// so a tween of the Transform (a button squashing, a coin flying) moves the rectangle too.
//
// The rectangle's size is the parent's size times (AnchorMax - AnchorMin) plus SizeDelta. Its
// pivot (0..1 of its own size) sits at AnchoredPosition from the anchor reference point: the point
// of the parent's rectangle at Lerp(AnchorMin, AnchorMax, Pivot). A rectangle whose parent has none
// (a canvas) takes its size from SizeDelta alone.
//
// Positions are in the parent's units; under a screen-overlay canvas, world space is screen pixels
// from the bottom-left corner, y up.
class RectTransform : public Component {
public:
    // Left-bottom corner and size, in the rectangle's own space (the pivot is the origin).
    struct LocalRect {
        Vector2 Min{0.0f};
        Vector2 Size{0.0f};
        Vector2 Max() const { return Min + Size; }
        Vector2 Center() const { return Min + Size * 0.5f; }
        bool Contains(const Vector2& point) const {
            return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
        }
    };

    const Vector2& AnchorMin() const { return m_AnchorMin; }
    const Vector2& AnchorMax() const { return m_AnchorMax; }
    const Vector2& Pivot() const { return m_Pivot; }
    const Vector2& SizeDelta() const { return m_SizeDelta; }
    Vector2 AnchoredPosition() const;

    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& anchorMin, const Vector2& anchorMax);
    // Keeps the anchored position: the rectangle turns about its new pivot's place.
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& sizeDelta);
    void SetAnchoredPosition(const Vector2& position);
    // Stretches over the whole parent (anchors 0..1, no size delta, centred).
    void StretchToParent();
    // Sets SizeDelta so that the rectangle is this big along each axis.
    void SetSize(const Vector2& size);

    LocalRect Rect() const;
    Vector2 Size() const { return Rect().Size; }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world-space point (a screen point under an overlay canvas) falls inside.
    bool ContainsWorldPoint(const Vector2& worldPoint) const;
    // The world point as a point of this rectangle's own space.
    Vector2 WorldToLocal(const Vector2& worldPoint) const;

    // Lays out this rectangle and every rectangle below it again from their parents' current
    // sizes. Setters do this by themselves; a rectangle moved to another parent needs it (a canvas
    // does it every frame before drawing and hit testing).
    void ForceUpdate();

    RectTransform* ParentRect() const;

protected:
    void Awake() override;
    const char* TypeLabel() const override { return "RectTransform"; }

private:
    friend class Canvas;
    // The parent's point the anchored position counts from, in the parent's space.
    Vector2 AnchorReference() const;
    // Moves the Transform so that the anchored position stays, after the anchor reference moved.
    void ApplyLayout();
    void ApplyLayoutBelow();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    // The reference last applied: AnchoredPosition is the Transform's local x, y less this.
    Vector2 m_AppliedReference{0.0f};
    // Every size and corner asks it, all the way up.
    mutable HierarchyCache<RectTransform*> m_ParentRect;
};

}  // namespace engine
