#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

struct Sprite;

// A sprite (or, without one, a plain colour) drawn into the rectangle: stretched whole (Simple),
// with its borders kept at their size (Sliced: rounded panels), or only a part of it (Filled):
// FillAmount of the rectangle from one edge (Horizontal, Vertical) or swept round its centre
// (Radial360), starting at FillOrigin.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // FillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
    // 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    // A corner of a triangle in the rectangle's own space, with its atlas coordinates.
    struct MeshVertex {
        Vector2 Local;
        Vector2 UV;
    };

    const engine::Sprite* GetSprite() const { return m_Sprite; }
    void SetSprite(const engine::Sprite* sprite) { m_Sprite = sprite; }

    Type ImageType = Type::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int FillOrigin = 0;
    bool FillClockwise = true;
    // Sliced borders are the sprite's border pixels divided by this, in canvas units.
    float PixelsPerUnitMultiplier = 1.0f;

    float FillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Triangles in threes covering what the image shows.
    void BuildMesh(std::vector<MeshVertex>& out) const;

    void Draw(UIDrawList& list, float screenHeight) const override;

protected:
    const char* TypeLabel() const override { return "Image"; }

private:
    // The sprite drawn: the image's own, or the atlas's white one.
    const engine::Sprite& DrawnSprite() const;
    void BuildSimple(std::vector<MeshVertex>& out) const;
    void BuildSliced(std::vector<MeshVertex>& out) const;
    void BuildFilled(std::vector<MeshVertex>& out) const;

    const engine::Sprite* m_Sprite = nullptr;
    float m_FillAmount = 1.0f;
};

}  // namespace engine
