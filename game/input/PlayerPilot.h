#pragma once

#include <memory>

namespace engine {
class InputSource;
class Scene;
}  // namespace engine

// Who plays the player when the autopilot does: the full autopilot, or a new player when the
// "Autopilot" asset says NewPlayer (`--set Autopilot.NewPlayer=true`).
class PlayerPilot {
public:
    static std::unique_ptr<engine::InputSource> Make(engine::Scene& i_Scene);
};
