/*
 * Builds the meshes of filled and sliced images and measures the triangles instead of comparing
 * vertex lists. Covered() builds the image's current mesh and Cover() reduces it to area, centroid
 * and bounds, so most tests set the fill and then check how much is covered and where. The sprite
 * tests also look at single vertices to tie local positions to texture coordinates.
 */
#include "engine/ui/Image.h"

#include "UIWorld.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace {

using engine::Image;
using engine::Vector2;

struct Coverage {
    float Area = 0.0f;
    Vector2 Centroid{0.0f};
    // Min starts huge and Max hugely negative so that the first vertex replaces both. With no
    // triangles they keep these values, and Area and Centroid stay zero.
    Vector2 Min{1e9f};
    Vector2 Max{-1e9f};
};

// The area the triangles cover (none overlap), their centroid and bounds, in the rectangle's space.
Coverage Cover(const std::vector<Image::MeshVertex>& mesh) {
    Coverage c;
    Vector2 weighted(0.0f);
    // Written as i + 2 < size so that an empty mesh or an incomplete last triangle is skipped
    // without reading past the end.
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vector2 a = mesh[i].Local, b = mesh[i + 1].Local, d = mesh[i + 2].Local;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // but it also means that overlapping triangles are counted twice.
        const float area = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        c.Area += area;
        // Each triangle's own centroid counts in proportion to its area; dividing by the total
        // comes after the loop.
        weighted += area * (a + b + d) / 3.0f;
        for (const Vector2& p : {a, b, d}) {
            c.Min = glm::min(c.Min, p);
            c.Max = glm::max(c.Max, p);
        }
    }
    // An empty or flat mesh has no area to divide by, so its centroid stays at zero.
    if (c.Area > 0.0f) c.Centroid = weighted / c.Area;
    return c;
}

class ImageFillTest : public UIWorld {
protected:
    Image* image = nullptr;
    void SetUp() override {
        UIWorld::SetUp();
        image = AddImage("Bar", {200, 100});  // local space: x -100..100, y -50..50
        image->ImageType = Image::Type::Filled;
    }
    Coverage Covered() const {
        // A new vector for each call, so that triangles from an earlier setting cannot enter the
        // measurement.
        std::vector<Image::MeshVertex> mesh;
        image->BuildMesh(mesh);
        return Cover(mesh);
    }
};

TEST_F(ImageFillTest, LinearFillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        Image::FillMethod Method;
        int Origin;
        float Fill;
        Vector2 Min, Max;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::kOriginLeft, 0.3f, {-100, -50}, {-40, 50}},
        {Image::FillMethod::Horizontal, Image::kOriginRight, 0.3f, {40, -50}, {100, 50}},
        {Image::FillMethod::Vertical, Image::kOriginBottom, 0.75f, {-100, -50}, {100, 25}},
        {Image::FillMethod::Vertical, Image::kOriginTop, 0.75f, {-100, -25}, {100, 50}},
    };
    // For the first case, 0.3 of the width of 200 is 60, so the fill runs from -100 to -40. For
    // the third, 0.75 of the height of 100 is 75, from -50 up to 25.
    for (const Case& c : cases) {
        image->Method = c.Method;
        image->FillOrigin = c.Origin;
        image->SetFillAmount(c.Fill);
        const Coverage covered = Covered();
        EXPECT_NEAR(covered.Area, c.Fill * 200 * 100, 1e-2f) << c.Fill;
        EXPECT_NEAR(covered.Min.x, c.Min.x, 1e-3f);
        EXPECT_NEAR(covered.Min.y, c.Min.y, 1e-3f);
        EXPECT_NEAR(covered.Max.x, c.Max.x, 1e-3f);
        EXPECT_NEAR(covered.Max.y, c.Max.y, 1e-3f);
    }
}

TEST_F(ImageFillTest, RadialFillSweepsFromItsOriginInItsDirection) {
    // The fixture's 200x100 rectangle will not do here: in it, equal angles cut off unequal areas.
    image->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    image->Method = Image::FillMethod::Radial360;
    // On a square, every eighth of a turn covers an eighth of the area.
    for (float fill : {0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f}) {
        image->SetFillAmount(fill);
        EXPECT_NEAR(Covered().Area, fill * 100 * 100, 1e-2f) << fill;
    }
    // A quarter turn from the bottom: clockwise goes left, counter-clockwise goes right.
    image->SetFillAmount(0.25f);
    image->FillOrigin = Image::kRadialBottom;
    image->FillClockwise = true;
    // The bottom-left quarter spans -50 to 0 on both axes, so its centroid is (-25, -25). The
    // limit of -10 tells the quarters apart without fixing the exact shape.
    EXPECT_LT(Covered().Centroid.x, -10.0f);
    EXPECT_LT(Covered().Centroid.y, -10.0f);
    image->FillClockwise = false;
    EXPECT_GT(Covered().Centroid.x, 10.0f);
    EXPECT_LT(Covered().Centroid.y, -10.0f);
    // From the top, clockwise: the top-right quarter.
    image->FillOrigin = Image::kRadialTop;
    image->FillClockwise = true;
    EXPECT_GT(Covered().Centroid.x, 10.0f);
    EXPECT_GT(Covered().Centroid.y, 10.0f);
}

TEST_F(ImageFillTest, FillAmountIsClampedAndEmptyDrawsNothing) {
    image->SetFillAmount(1.7f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.2f);
    EXPECT_EQ(image->FillAmount(), 0.0f);
    for (auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial360}) {
        image->Method = method;
        // Zero area holds both for a mesh without triangles and for one whose triangles are all
        // flat.
        EXPECT_EQ(Covered().Area, 0.0f);
    }
}

TEST_F(ImageFillTest, AFillTakesTheMatchingPartOfTheSprite) {
    engine::Sprite sprite;
    engine::UIImage atlas;
    atlas.Width = 100;
    atlas.Height = 100;
    sprite.Texture = &atlas;
    sprite.X = 10;
    sprite.Y = 20;
    sprite.Width = 40;
    sprite.Height = 20;
    image->SetSprite(&sprite);
    image->Method = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    std::vector<Image::MeshVertex> mesh;
    image->BuildMesh(mesh);
    for (const Image::MeshVertex& v : mesh) {
        // Local x -100..0 maps to atlas u 0.1..0.3; local y -50 (bottom) to v 0.4 (the region's last row).
        EXPECT_NEAR(v.UV.x, 0.1f + (v.Local.x + 100) / 200 * 0.4f, 1e-5f);
        // The region takes atlas rows 20 to 40 of 100, that is v 0.2 to 0.4. Local y grows upward
        // and v downward, so the lower edge gets the larger v.
        EXPECT_NEAR(v.UV.y, v.Local.y < 0 ? 0.4f : 0.2f, 1e-5f);
    }
}

TEST_F(ImageFillTest, SlicedBordersKeepTheirSizeAndShrinkInASmallRectangle) {
    engine::Sprite sprite;
    engine::UIImage atlas;
    atlas.Width = atlas.Height = 64;
    sprite.Texture = &atlas;
    sprite.Width = sprite.Height = 64;
    sprite.Border = engine::Vector4(16.0f);
    image->SetSprite(&sprite);
    image->ImageType = Image::Type::Sliced;
    std::vector<Image::MeshVertex> mesh;
    image->BuildMesh(mesh);
    // Three columns by three rows of patches, with two triangles of three vertices each.
    ASSERT_EQ(mesh.size(), 9u * 6u);
    // The bottom-left patch is 16x16 units and samples the sprite's 16-pixel corner.
    EXPECT_EQ(mesh[2].Local, Vector2(-84, -34));
    EXPECT_EQ(mesh[2].UV, Vector2(0.25f, 0.75f));
    EXPECT_NEAR(Cover(mesh).Area, 200 * 100, 1e-2f);

    // Two borders of 16 need 32 units but only 20 are there. Borders that kept their size would
    // overlap, and Cover would then add up to more than 20 * 100.
    image->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({20, 100});
    mesh.clear();
    image->BuildMesh(mesh);
    const Coverage narrow = Cover(mesh);
    EXPECT_NEAR(narrow.Area, 20 * 100, 1e-2f);
    EXPECT_EQ(narrow.Min.x, -10.0f);
    EXPECT_EQ(narrow.Max.x, 10.0f);
}

}  // namespace
