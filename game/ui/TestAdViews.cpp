/*
 * Each frame LateUpdate has Place carry the network's state for the banner and the medium
 * rectangle over to their rectangles. Place matches visibility first and stops there for a hidden
 * view. For a shown one it redoes anchors and sizes only when the position has changed, and then
 * matches the background colour.
 */
#include "game/ui/TestAdViews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/SimulatedAdNetwork.h"

engine::Vector2 TestAdViews::AnchorOf(platform::AdScreenPosition i_Position) {
    using P = platform::AdScreenPosition;
    switch (i_Position) {
        case P::TopLeft: return {0.0f, 1.0f};
        case P::TopCenter: return {0.5f, 1.0f};
        case P::TopRight: return {1.0f, 1.0f};
        case P::Centered: return {0.5f, 0.5f};
        case P::CenterLeft: return {0.0f, 0.5f};
        case P::CenterRight: return {1.0f, 0.5f};
        case P::BottomLeft: return {0.0f, 0.0f};
        case P::BottomCenter: return {0.5f, 0.0f};
        case P::BottomRight: return {1.0f, 0.0f};
    }
    // Reached only by a value outside the cases above, which then sits at the bottom centre.
    return {0.5f, 0.0f};
}

void TestAdViews::LateUpdate() {
    Place(m_Banner, true);
    Place(m_MRec, false);
}

void TestAdViews::Place(View& i_View, bool i_Banner) {
    engine::RectTransform* rect = i_View.m_Rect.Get();
    if (!rect) return;
    const platform::SimulatedAdNetwork* network = platform::SimulatedAdNetwork::Of(scene());
    const platform::AdView* view = nullptr;
    if (network) view = i_Banner ? network->Banner(i_View.m_AdUnitId) : network->MRec(i_View.m_AdUnitId);
    const bool shown = view && view->Visible;
    engine::GameObject& object = rect->gameObject();
    if (object.ActiveSelf() != shown) object.SetActive(shown);
    if (!shown) return;
    const engine::Vector2 anchor = AnchorOf(view->Position);
    // The pivot doubles as the record of the position last laid out; while it equals the anchor,
    // the sizes and the card are left alone.
    if (rect->Pivot() != anchor) {
        if (i_Banner) {
            rect->SetAnchors({0.0f, anchor.y}, {1.0f, anchor.y});
            // The anchors span 0 to 1 across, so a width delta of 0 means the parent's full width;
            // only the height is fixed.
            rect->SetSizeDelta({0.0f, k_BannerSize.y});
        } else {
            rect->SetAnchors(anchor, anchor);
            rect->SetSizeDelta(k_MRecSize);
        }
        rect->SetPivot(anchor);
        rect->SetAnchoredPosition(engine::Vector2(0.0f));
        if (engine::RectTransform* card = i_View.m_Card.Get()) {
            // A banner at BottomRight gives its card (1, 0.5): the right end of the strip, centred
            // in its height.
            const engine::Vector2 side = i_Banner ? engine::Vector2(anchor.x, 0.5f) : engine::Vector2(0.5f);
            card->SetAnchors(side, side);
            card->SetPivot(side);
            card->SetSizeDelta(i_Banner ? k_BannerSize : k_MRecSize);
            card->SetAnchoredPosition(engine::Vector2(0.0f));
        }
    }
    // A banner's background fills the width of the screen behind it; a clear one shows the game.
    if (engine::Image* background = i_View.m_Background.Get(); background && background->GetColor() != view->BackgroundColor) {
        background->SetColor(view->BackgroundColor);
    }
}
