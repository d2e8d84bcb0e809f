/*
 * Checks where rectangles end up on a canvas: each test builds rectangles through the UIWorld
 * helpers, sets anchors, pivot, size and position, and compares the world corners with a box
 * worked out by hand or from the parent's box. WorldBox and ExpectBox do the comparing, and the
 * Layouts table drives the first test through parents of several sizes. Later tests change one
 * thing after the layout exists, such as the parent, the screen, the transform or the pivot, and
 * measure again.
 */
#include "engine/ui/RectTransform.h"

#include "UIWorld.h"
#include "engine/core/Screen.h"

#include <functional>

namespace {

using engine::Vector2;
using engine::Vector3;

struct Box {
    Vector2 Min;
    Vector2 Max;
};

// The world corners as a box (bottom-left and top-right).
Box WorldBox(const engine::RectTransform& rect) {
    // Two opposite corners describe the whole box only while the rectangle is not rotated, and no
    // test here rotates one.
    const auto corners = rect.GetWorldCorners();
    return {Vector2(corners[0]), Vector2(corners[2])};
}

// The tolerance of a thousandth of a unit absorbs float rounding in halves and scales; the label
// tells which table row failed.
void ExpectBox(const Box& actual, const Box& expected, const std::string& what) {
    EXPECT_NEAR(actual.Min.x, expected.Min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.Min.y, expected.Min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.Max.x, expected.Max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.Max.y, expected.Max.y, 1e-3f) << what;
}

// One way of placing a child, with its result given as a function of the parent's box so that the
// same row can be tried in a parent of any size.
struct Layout {
    std::string Name;
    Vector2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta;
    // The child's box from the parent's box.
    std::function<Box(const Box&)> Expected;
};

const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = {
        {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40},
         [](const Box& p) { return Box{p.Min + Vector2(10, 20), p.Min + Vector2(60, 60)}; }},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30},
         [](const Box& p) { return Box{p.Max - Vector2(35, 35), p.Max - Vector2(5, 5)}; }},
        {"centre, pivot centre, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {7, -3}, {20, 10},
         [](const Box& p) {
             // The pivot point, from which the box extends half the size each way. In a 400x300
             // parent centred on (440, 1010) it is (447, 1007), and the box runs from (437, 1002)
             // to (457, 1012).
             const Vector2 c = (p.Min + p.Max) * 0.5f + Vector2(7, -3);
             return Box{c - Vector2(10, 5), c + Vector2(10, 5)};
         }},
        {"stretched with a 10 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
         [](const Box& p) { return Box{p.Min + Vector2(10), p.Max - Vector2(10)}; }},
        {"bottom band, pivot bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 15}, {0, 60},
         [](const Box& p) { return Box{{p.Min.x, p.Min.y + 15}, {p.Max.x, p.Min.y + 75}}; }},
        {"right half, pivot left", {0.5f, 0}, {1, 1}, {0, 0.5f}, {4, 0}, {-4, 0},
         [](const Box& p) {
             // The anchors span the parent's right half. The pivot on the left edge moves that
             // edge in by 4, and the size delta of -4 takes the same 4 off the width, so the right
             // edge stays on the parent's.
             return Box{{(p.Min.x + p.Max.x) * 0.5f + 4, p.Min.y}, {p.Max.x, p.Max.y}};
         }},
    };
    return layouts;
}

class RectTransformTest : public UIWorld {};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheChildInParentsOfEverySize) {
    // In the empty parent all anchors fall on one point. The stretched row then expects a width of
    // -20, its Min lying above its Max, so a negative size must not be clamped to zero.
    const Vector2 parentSizes[] = {{400, 300}, {1000, 200}, {90, 1500}, {0, 0}};
    for (const Vector2& parentSize : parentSizes) {
        engine::RectTransform* parent = AddRect("Parent", parentSize);
        parent->SetAnchoredPosition({-100, 50});
        const Box parentBox = WorldBox(*parent);
        // Centred on the 1080x1920 canvas, moved by (-100, 50).
        ExpectBox(parentBox, {Vector2(440, 1010) - parentSize * 0.5f, Vector2(440, 1010) + parentSize * 0.5f},
                  "parent");
        for (const Layout& layout : Layouts()) {
            engine::RectTransform* child = AddRect(layout.Name, {0, 0}, &parent->gameObject());
            child->SetAnchors(layout.AnchorMin, layout.AnchorMax);
            child->SetPivot(layout.Pivot);
            child->SetSizeDelta(layout.SizeDelta);
            child->SetAnchoredPosition(layout.AnchoredPosition);
            ExpectBox(WorldBox(*child), layout.Expected(parentBox),
                      layout.Name + " in " + std::to_string(parentSize.x) + "x" + std::to_string(parentSize.y));
            // Reading the value back exactly shows that measuring the box did not rewrite the
            // position that was set.
            EXPECT_EQ(child->AnchoredPosition(), layout.AnchoredPosition) << layout.Name;
        }
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentIsResized) {
    engine::RectTransform* parent = AddRect("Parent", {400, 300});
    engine::RectTransform* stretched = AddRect("Stretched", {0, 0}, &parent->gameObject());
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-20, -20});
    engine::RectTransform* corner = AddRect("Corner", {30, 30}, &parent->gameObject());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-5, -5});

    // Both children are set up before this, so they must follow without being touched. The parent
    // grows about its centre to (240, 910)-(840, 1010), which puts the corner child at (805,
    // 975)-(835, 1005).
    parent->SetSizeDelta({600, 100});

    const Box p = WorldBox(*parent);
    ExpectBox(WorldBox(*stretched), {p.Min + Vector2(10), p.Max - Vector2(10)}, "stretched");
    ExpectBox(WorldBox(*corner), {p.Max - Vector2(35), p.Max - Vector2(5)}, "corner");
}

TEST_F(RectTransformTest, TheCanvasScalesWithTheScreenHeightAndRelaysOutOnResize) {
    engine::RectTransform* band = AddRect("Band", {0, 0});
    band->SetAnchors({0, 0}, {1, 0});
    band->SetPivot({0.5f, 0});
    band->SetSizeDelta({-80, 200});
    band->SetAnchoredPosition({0, 100});
    ExpectBox(WorldBox(*band), {{40, 100}, {1040, 300}}, "at the reference size");

    // Half the reference height: canvas units are half a pixel. The canvas is 1920 units tall
    // and 1280 wide, so the band keeps its 40-unit margins.
    engine::Screen::SetResolution(640, 960);
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // In canvas units the band is 1280 - 80 = 1200 wide, from 40 to 1240, and from 100 to 300
    // high; halved, that gives these pixels.
    ExpectBox(WorldBox(*band), {{20, 50}, {620, 150}}, "at 640x960");

    canvas->MatchWidthOrHeight = 0.0f;  // by width: 640 / 1080
    canvas->Refresh();
    EXPECT_NEAR(canvas->ScaleFactor(), 640.0f / 1080.0f, 1e-6f);
}

TEST_F(RectTransformTest, ATweenedTransformMovesTheRectangleAndSurvivesLayout) {
    engine::RectTransform* rect = AddRect("Coin", {50, 50});
    rect->transform().SetPosition({100, 200, 0});  // as a move tween does
    // The anchor is the canvas centre, (540, 960), so a world position of (100, 200) reads back as
    // (-440, -760).
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(100 - 540, 200 - 960));
    runner.Step();  // the event system refreshes the canvas
    // A layout pass that worked from a stale anchored position would put the rectangle back at the
    // centre here.
    EXPECT_EQ(rect->transform().Position(), Vector3(100, 200, 0));

    rect->transform().SetLocalScale(Vector3(0.5f));  // a squash scales about the pivot
    // Half of 50 is 25, so the box reaches 12.5 to each side of the pivot at (100, 200).
    ExpectBox(WorldBox(*rect), {{87.5f, 187.5f}, {112.5f, 212.5f}}, "squashed");
}

TEST_F(RectTransformTest, AStretchedRectangleTakesTheSizeOfEachNewParent) {
    engine::RectTransform* small = AddRect("Small", {200, 100});
    engine::RectTransform* large = AddRect("Large", {600, 400});
    engine::RectTransform* fill = AddRect("Fill", {0, 0}, &small->gameObject());
    fill->StretchToParent();
    EXPECT_EQ(fill->Size(), Vector2(200, 100));

    // No frame is stepped and nothing is refreshed between a change of parent and the check, so
    // the size must be right at once.
    fill->transform().SetParent(&large->transform());
    EXPECT_EQ(fill->Size(), Vector2(600, 400));
    fill->transform().SetParent(&canvas->transform());
    EXPECT_EQ(fill->Size(), Vector2(1080, 1920));
    fill->transform().SetParent(nullptr);
    EXPECT_EQ(fill->Size(), Vector2(0, 0)) << "no parent rectangle: its size delta alone";
}

TEST_F(RectTransformTest, ChangingThePivotKeepsTheAnchoredPosition) {
    engine::RectTransform* rect = AddRect("Panel", {100, 40});
    rect->SetAnchoredPosition({0, 0});
    // The anchored position stays (0, 0) while the pivot changes, so it is the rectangle that
    // moves, from (490, 940)-(590, 980) to the box below.
    rect->SetPivot({0, 0});
    // The pivot (now the bottom-left corner) sits on the anchor: the canvas centre.
    ExpectBox(WorldBox(*rect), {{540, 960}, {640, 1000}}, "pivot at the corner");
    EXPECT_TRUE(rect->ContainsWorldPoint({600, 990}));
    EXPECT_FALSE(rect->ContainsWorldPoint({530, 990}));
}

}  // namespace
