#pragma once

namespace engine {
class Scene;
}

namespace brawl {

// The window's sound: the game's effects made at start-up and the desktop's output. Start before
// the scene is built, so the scene's sounds find their clips. Without an output the game is silent.
class WindowSound {
public:
    void Start(engine::Scene& scene);
};

}  // namespace brawl
