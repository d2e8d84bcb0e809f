#pragma once

#include "engine/render/UIDrawList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSource.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one picture every UI triangle samples: a white pixel, the generic shapes (see SpritePainter),
// the pictures the game registers, the font's glyphs, and whatever else is drawn into it at run
// time (shop thumbnails). Regions are handed out in rows ("shelves") with a clear gap round each,
// so sampling at an edge never bleeds into a neighbour.
class UIAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kPadding = 2;

    struct Region {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    UIAtlas();
    UIAtlas(const UIAtlas&) = delete;
    UIAtlas& operator=(const UIAtlas&) = delete;

    // The run's atlas, with the generic shapes and the registered pictures painted on first use.
    // After a reload of assets it is built afresh in place on the next use: the same sprites (a
    // sprite keeps its address, so images keep theirs), registered pictures painted again, pictures
    // drawn at run time carried over, and the font's glyphs gone, so that the font bakes them anew.
    static UIAtlas& Main();
    // A picture of the main atlas from now until EngineContext::Reset: painted at once when the atlas
    // exists, else when it is made. A source of a name registered before takes its place.
    static void Register(SpriteSource source);

    const UIImage& Image() const { return m_Image; }

    // Room for a picture this big; none, with an error line, when the atlas is full or the size is
    // not positive.
    std::optional<Region> Allocate(int width, int height);
    // A named sprite over a new region; the caller draws into it with Pixel or Write. None when
    // there is no room or the name is taken (with an error line).
    Sprite* AddSprite(std::string name, int width, int height, const Vector4& border = Vector4(0.0f));
    const Sprite* FindSprite(std::string_view name) const;
    // A white sprite, for images without one of their own.
    const Sprite& White() const { return *m_White; }

    // The RGBA bytes of a pixel (x, y from the atlas's top-left); changes count once MarkChanged runs.
    std::uint8_t* Pixel(int x, int y);
    // Copies RGBA rows (width * 4 bytes each, top first) into a region, and marks the change.
    void Write(const Region& region, const std::uint8_t* rgba);
    // Copies RGBA rows into a sprite's region (a thumbnail drawn again), and marks the change.
    void Write(const Sprite& sprite, const std::uint8_t* rgba) { Write(Region{sprite.X, sprite.Y, sprite.Width, sprite.Height}, rgba); }
    // Tells the renderer to upload the picture again.
    void MarkChanged() { ++m_Image.Version; }

private:
    // Paints a source into the sprite of its name (moved to a region of the source's size when it
    // had another), or into a new one.
    void Paint(const SpriteSource& source);
    void PlaceWhite(Sprite& white);
    void Rebuild(const std::vector<SpriteSource>& sources);

    UIImage m_Image;
    std::deque<Sprite> m_Sprites;  // stable addresses
    const Sprite* m_White = nullptr;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
};

}  // namespace engine
