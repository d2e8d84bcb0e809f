#pragma once

namespace engine {
class Scene;
}

// The first scene: the managers under one "Managers" object, created and activated in their
// start-up order, so each one finds those it depends on already running.
class MainScene {
public:
    static void Build(engine::Scene& scene);
};
