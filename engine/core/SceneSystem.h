#pragma once

namespace engine {

// A service the frame loop drives beside the components (physics, tweens, input).
// Each hook has a fixed place in the frame; see FrameLoop.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void PollInput() {}
    // After every FixedUpdate of one physics step.
    virtual void FixedStep(float stepSeconds) { (void)stepSeconds; }
    // After the updates and the routines: tweens and delayed calls.
    virtual void AfterUpdate(float deltaTime, float unscaledDeltaTime) {
        (void)deltaTime;
        (void)unscaledDeltaTime;
    }
};

}  // namespace engine
