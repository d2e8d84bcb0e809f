#include "engine/ui/UIAtlas.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/ui/ProceduralSprites.h"

#include <algorithm>
#include <cstring>

namespace engine {

UIAtlas::UIAtlas() {
    m_Image.Width = kSize;
    m_Image.Height = kSize;
    m_Image.Pixels.assign(static_cast<std::size_t>(kSize) * kSize * 4, 0);
    m_Image.Version = 1;
    Sprite* white = AddSprite("White", 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) std::memset(Pixel(white->X + x, white->Y + y), 255, 4);
    }
    // Sampled in its middle, so that filtering never reaches the transparent gap around it.
    white->X += 1;
    white->Y += 1;
    white->Width = 2;
    white->Height = 2;
    m_White = white;
}

namespace {
struct MainAtlas : EngineContext::Part {
    std::unique_ptr<UIAtlas> Atlas;
};
}  // namespace

UIAtlas& UIAtlas::Main() {
    std::unique_ptr<UIAtlas>& atlas = EngineContext::Current().Get<MainAtlas>().Atlas;
    if (!atlas) {
        atlas.reset(new UIAtlas());
        ProceduralSprites::Draw(*atlas);
        atlas->MarkChanged();
    }
    return *atlas;
}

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

std::uint8_t* UIAtlas::Pixel(int x, int y) {
    return m_Image.Pixels.data() + (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
}

void UIAtlas::Write(const Region& region, const std::uint8_t* rgba) {
    for (int row = 0; row < region.Height; ++row) {
        std::memcpy(Pixel(region.X, region.Y + row), rgba + static_cast<std::size_t>(row) * region.Width * 4,
                    static_cast<std::size_t>(region.Width) * 4);
    }
    MarkChanged();
}

}  // namespace engine
