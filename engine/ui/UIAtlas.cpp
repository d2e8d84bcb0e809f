/*
 * Packs UI pictures into one RGBA image and keeps a named sprite for each picture's rectangle.
 * Main makes the atlas on first use and paints the generic shapes, then the registered sources.
 * Space comes from Allocate, which only moves forward along rows, so room is regained only when
 * Rebuild resets the shelf cursor. A reload merely sets a flag, and the next call to Main repacks
 * in place. Sprites sit in a deque and are never erased, so pointers to them hold across both
 * growth and repacking.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cstring>

namespace engine {

UIAtlas::UIAtlas() {
    m_Image.Width = kSize;
    m_Image.Height = kSize;
    m_Image.Pixels.assign(static_cast<std::size_t>(kSize) * kSize * 4, 0);
    m_Image.Version = 1;
    Sprite& white = m_Sprites.emplace_back();
    white.Name = "White";
    // Sprites point at the image inside this object, so the atlas must stay at one address for as
    // long as they are used.
    white.Texture = &m_Image;
    PlaceWhite(white);
    m_White = &white;
}

void UIAtlas::PlaceWhite(Sprite& white) {
    const std::optional<Region> region = Allocate(4, 4);  // first in an empty atlas: always room
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) std::memset(Pixel(region->X + x, region->Y + y), 255, 4);
    }
    // Sampled in its middle, so that filtering never reaches the transparent gap around it.
    white.X = region->X + 1;
    white.Y = region->Y + 1;
    white.Width = 2;
    white.Height = 2;
}

namespace {

// The registrations outlive a reload of assets; the atlas is built again from them (the font's
// glyphs in it came from disk).
struct MainAtlas : EngineContext::Part {
    std::unique_ptr<UIAtlas> Atlas;
    std::vector<SpriteSource> Registered;
    // Set by DropAssets and cleared by Main. While it is set, Register only stores its source,
    // since the coming rebuild paints every stored source anyway.
    bool Stale = false;

    void DropAssets() override { Stale = Atlas != nullptr; }

    // Registered sources follow the generic shapes, so one that shares a shape's name is painted
    // later and takes over that sprite.
    std::vector<SpriteSource> Sources() const {
        std::vector<SpriteSource> sources = SpritePainter::GenericShapes();
        sources.insert(sources.end(), Registered.begin(), Registered.end());
        return sources;
    }
};

}  // namespace

UIAtlas& UIAtlas::Main() {
    MainAtlas& part = EngineContext::Current().Get<MainAtlas>();
    if (!part.Atlas) {
        part.Atlas.reset(new UIAtlas());
        for (const SpriteSource& source : part.Sources()) part.Atlas->Paint(source);
        part.Atlas->MarkChanged();
    } else if (part.Stale) {
        part.Atlas->Rebuild(part.Sources());
    }
    part.Stale = false;
    return *part.Atlas;
}

void UIAtlas::Register(SpriteSource source) {
    MainAtlas& part = EngineContext::Current().Get<MainAtlas>();
    const auto same = std::find_if(part.Registered.begin(), part.Registered.end(),
                                   [&source](const SpriteSource& other) { return other.Name == source.Name; });
    // The argument has been moved from by the end of this line, so painting must use the stored
    // copy.
    SpriteSource& kept = same == part.Registered.end() ? part.Registered.emplace_back(std::move(source)) : (*same = std::move(source));
    if (part.Atlas && !part.Stale) part.Atlas->Paint(kept);
}

// A known name of unchanged size is painted where it lies. With a new size it first moves to a
// fresh region, and if there is no room it keeps its former place and picture. An unknown name
// gets a new sprite.
void UIAtlas::Paint(const SpriteSource& source) {
    auto named = std::find_if(m_Sprites.begin(), m_Sprites.end(), [&source](const Sprite& s) { return s.Name == source.Name; });
    Sprite* sprite = named == m_Sprites.end() ? nullptr : &*named;
    if (sprite && (sprite->Width != source.Width || sprite->Height != source.Height)) {
        const std::optional<Region> region = Allocate(source.Width, source.Height);
        if (!region) return;
        sprite->X = region->X;
        sprite->Y = region->Y;
        sprite->Width = region->Width;
        sprite->Height = region->Height;
    }
    if (!sprite) sprite = AddSprite(source.Name, source.Width, source.Height, source.Border);
    if (!sprite) return;
    sprite->Border = source.Border;
    SpritePainter::PaintInto(*this, *sprite, source);
}

void UIAtlas::Rebuild(const std::vector<SpriteSource>& sources) {
    // The old pixels and rectangles are both saved first, because the image is cleared and the
    // sprites are overwritten while the run-time pictures still have to be copied.
    const std::vector<std::uint8_t> before = m_Image.Pixels;
    std::vector<Region> was;
    for (const Sprite& sprite : m_Sprites) was.push_back({sprite.X, sprite.Y, sprite.Width, sprite.Height});
    std::fill(m_Image.Pixels.begin(), m_Image.Pixels.end(), std::uint8_t{0});
    m_ShelfX = 0;
    m_ShelfY = 0;
    m_ShelfHeight = 0;

    // The constructor adds the white sprite before any other, so it is the front one.
    PlaceWhite(m_Sprites.front());
    std::vector<bool> placed(m_Sprites.size(), false);
    placed.front() = true;
    // Registered pictures first, in the order a fresh atlas has them.
    for (const SpriteSource& source : sources) {
        std::size_t index = 0;
        while (index < was.size() && m_Sprites[index].Name != source.Name) ++index;
        if (index < was.size()) {
            Sprite& sprite = m_Sprites[index];
            // Once the sprite has the source's size, Paint finds no difference and does not
            // allocate a second time.
            const std::optional<Region> region = Allocate(source.Width, source.Height);
            // The sprite stays unplaced here, so the last loop still tries to carry over its old
            // picture at its old size.
            if (!region) continue;
            sprite.X = region->X;
            sprite.Y = region->Y;
            sprite.Width = region->Width;
            sprite.Height = region->Height;
            placed[index] = true;
        }
        Paint(source);
    }
    // Then what was drawn at run time, with its pixels.
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (placed[i]) continue;
        // Only sprites are carried over; a region taken through Allocate without a sprite is lost.
        const std::optional<Region> region = Allocate(was[i].Width, was[i].Height);
        if (!region) continue;
        for (int row = 0; row < region->Height; ++row) {
            const std::size_t from = (static_cast<std::size_t>(was[i].Y + row) * kSize + static_cast<std::size_t>(was[i].X)) * 4;
            std::memcpy(Pixel(region->X, region->Y + row), before.data() + from, static_cast<std::size_t>(region->Width) * 4);
        }
        m_Sprites[i].X = region->X;
        m_Sprites[i].Y = region->Y;
    }
    MarkChanged();
}

// Each region takes its size plus kPadding on every side, and a shelf is as tall as its tallest
// entry. In an empty atlas the 4x4 white block uses 8x8 and lands at (2, 2); a 100x50 picture then
// uses 104x54 and lands at (10, 2), leaving the cursor at 112 and the shelf 54 high.
std::optional<UIAtlas::Region> UIAtlas::Allocate(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("UIAtlas: cannot allocate a region of {}x{}", width, height);
        return std::nullopt;
    }
    const int paddedWidth = width + 2 * kPadding;
    const int paddedHeight = height + 2 * kPadding;
    if (m_ShelfX + paddedWidth > kSize) {
        m_ShelfY += m_ShelfHeight;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    if (paddedWidth > kSize || m_ShelfY + paddedHeight > kSize) {
        Log::Error("UIAtlas: no room for a region of {}x{}", width, height);
        return std::nullopt;
    }
    Region region{m_ShelfX + kPadding, m_ShelfY + kPadding, width, height};
    m_ShelfX += paddedWidth;
    m_ShelfHeight = std::max(m_ShelfHeight, paddedHeight);
    return region;
}

Sprite* UIAtlas::AddSprite(std::string name, int width, int height, const Vector4& border) {
    // Checked before allocating, so a duplicate name uses up no room.
    if (FindSprite(name)) {
        Log::Error("UIAtlas: a sprite named \"{}\" exists already", name);
        return nullptr;
    }
    const std::optional<Region> region = Allocate(width, height);
    if (!region) return nullptr;
    Sprite& sprite = m_Sprites.emplace_back();
    sprite.Name = std::move(name);
    sprite.Texture = &m_Image;
    sprite.X = region->X;
    sprite.Y = region->Y;
    sprite.Width = width;
    sprite.Height = height;
    sprite.Border = border;
    return &sprite;
}

const Sprite* UIAtlas::FindSprite(std::string_view name) const {
    for (const Sprite& sprite : m_Sprites) {
        if (sprite.Name == name) return &sprite;
    }
    return nullptr;
}

// There is no bounds check: x and y must lie in 0 to kSize - 1. Pixel (3, 2) is at byte (2 * 2048
// + 3) * 4 = 16396.
std::uint8_t* UIAtlas::Pixel(int x, int y) {
    return m_Image.Pixels.data() + (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
}

void UIAtlas::Write(const Region& region, const std::uint8_t* rgba) {
    for (int row = 0; row < region.Height; ++row) {
        // Source rows are packed tightly while atlas rows lie kSize * 4 bytes apart, so each row
        // is copied separately.
        std::memcpy(Pixel(region.X, region.Y + row), rgba + static_cast<std::size_t>(row) * region.Width * 4,
                    static_cast<std::size_t>(region.Width) * 4);
    }
    MarkChanged();
}

}  // namespace engine
