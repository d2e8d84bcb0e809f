/*
 * Fits a UI root to the screen and lists a scene's enabled canvases in drawing order. Awake finds
 * or adds the RectTransform and does the first layout; later, Refresh calls ForceRefresh only when
 * the screen or scale differs from the last one laid out.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform& Canvas::rectTransform() const { return *m_Rect; }

float Canvas::ScaleFactor() const {
    if (!ScaleWithScreenSize || ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(Screen::Width()) / ReferenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::Height()) / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving evenly: ratios of 2 and 0.5 at match 0.5
    // give a scale of 1, where a plain average gives 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Awake() {
    m_Rect = gameObject().GetComponent<RectTransform>();
    if (!m_Rect) m_Rect = gameObject().AddComponent<RectTransform>();
    ForceRefresh();
}

void Canvas::Refresh() {
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // The scale is compared too, because a new reference resolution or match can change it on the
    // same screen.
    if (screen == m_LaidOutScreen && ScaleFactor() == m_LaidOutScale) return;
    ForceRefresh();
}

void Canvas::ForceRefresh() {
    const float scale = ScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    m_LaidOutScreen = screen;
    m_LaidOutScale = scale;
    Transform& t = transform();
    t.SetRotation(math::Identity());
    t.SetLocalScale(Vector3(scale, scale, 1.0f));
    // With the pivot at the centre, half the screen puts the bottom-left corner at the world
    // origin.
    t.SetPosition(Vector3(screen * 0.5f, 0.0f));
    m_Rect->m_AnchorMin = Vector2(0.5f);
    m_Rect->m_AnchorMax = Vector2(0.5f);
    m_Rect->m_Pivot = Vector2(0.5f);
    // The size is in canvas units: a 540 x 960 screen at scale 0.5 gives 1080 x 1920. These fields
    // are written directly, and one ApplyLayoutBelow call follows once they all agree.
    m_Rect->m_SizeDelta = screen / scale;
    m_Rect->m_AppliedReference = Vector2(t.LocalPosition());
    m_Rect->ApplyLayoutBelow();
}

void Canvas::OnEnable() { EnabledComponents<Canvas>::Of(scene()).Add(this); }

void Canvas::OnDisable() {
    if (auto* canvases = EnabledComponents<Canvas>::Find(scene())) canvases->Remove(this);
}

std::vector<Canvas*> Canvas::ActiveCanvases(const Scene& scene) {
    std::vector<Canvas*> result;
    const EnabledComponents<Canvas>* canvases = EnabledComponents<Canvas>::Find(scene);
    if (!canvases) return result;
    for (Canvas* canvas : canvases->All()) {
        if (canvas->IsActiveAndEnabled()) result.push_back(canvas);
    }
    // A stable sort keeps canvases of equal SortingOrder in the order of the list.
    std::stable_sort(result.begin(), result.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
    return result;
}

}  // namespace engine
