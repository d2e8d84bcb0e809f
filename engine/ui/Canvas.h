#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class RectTransform;
class Scene;

// The root of a piece of UI drawn over the whole screen. Its rectangle covers the screen, and its
// world space is screen pixels from the bottom-left corner, y up. With ScaleWithScreenSize, one
// canvas unit is ScaleFactor() pixels: the screen measured against ReferenceResolution, by width
// (MatchWidthOrHeight 0), by height (1) or between (the geometric blend). Canvases draw in
// SortingOrder, lower first, ties in the order they were enabled; a higher one takes a pointer first.
// A canvas sits at the root of the scene or under plain objects that neither move, turn nor scale.
class Canvas : public Component {
public:
    int SortingOrder = 0;
    bool ScaleWithScreenSize = true;
    Vector2 ReferenceResolution{1080.0f, 1920.0f};
    float MatchWidthOrHeight = 1.0f;

    RectTransform& rectTransform() const;
    float ScaleFactor() const;

    // Fits the rectangle to the screen as it is now, and lays out everything below, when the
    // screen or the scale changed since the last time (rectangles lay themselves out when set).
    void Refresh();
    // The same, whether or not anything changed.
    void ForceRefresh();

    // The enabled canvases of a scene, in drawing order (bottom first).
    static std::vector<Canvas*> ActiveCanvases(const Scene& scene);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeLabel() const override { return "Canvas"; }

private:
    RectTransform* m_Rect = nullptr;
    Vector2 m_LaidOutScreen{0.0f};
    float m_LaidOutScale = 0.0f;
};

}  // namespace engine
