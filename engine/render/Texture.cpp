/*
 * Keeps textures by name in a map held by the current EngineContext, apart from the white one,
 * which is a single static. Register checks a texture before storing it, and Find hands out shared
 * pointers, so a texture in use survives its replacement or a Clear.
 */
#include "engine/render/Texture.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Made in code, never read from disk, so a reload of assets keeps them.
struct RegisteredTextures : EngineContext::Part {
    std::unordered_map<std::string, std::shared_ptr<const Texture>> ByName;
};

std::unordered_map<std::string, std::shared_ptr<const Texture>>& Library() {
    return EngineContext::Current().Get<RegisteredTextures>().ByName;
}

}  // namespace

bool TextureLibrary::Register(Texture texture) {
    // Both sides are widened before multiplying, so a large picture does not overflow int. A 2 x 3
    // picture needs 24 bytes; 0 marks a size that is not positive.
    const std::size_t expected =
        texture.Width > 0 && texture.Height > 0 ? static_cast<std::size_t>(texture.Width) * static_cast<std::size_t>(texture.Height) * 4 : 0;
    if (expected == 0 || texture.Pixels.size() != expected) {
        Log::Error("Texture '{}': {} bytes do not make {} x {} RGBA pixels", texture.Name, texture.Pixels.size(),
                   texture.Width, texture.Height);
        return false;
    }
    if (texture.Name.empty()) {
        Log::Error("A texture needs a name");
        return false;
    }
    // Copied out first, because the texture, name included, is moved from in the next statement.
    std::string name = texture.Name;
    Library()[std::move(name)] = std::make_shared<const Texture>(std::move(texture));
    return true;
}

std::shared_ptr<const Texture> TextureLibrary::Find(const std::string& name) {
    if (name == kWhite) return White();
    const auto it = Library().find(name);
    return it == Library().end() ? nullptr : it->second;
}

std::shared_ptr<const Texture> TextureLibrary::White() {
    static const std::shared_ptr<const Texture> white =
        std::make_shared<const Texture>(Texture{kWhite, 1, 1, {255, 255, 255, 255}});
    return white;
}

void TextureLibrary::Clear() { Library().clear(); }

}  // namespace engine
