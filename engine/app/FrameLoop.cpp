#include "engine/app/FrameLoop.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// By index: a hook may add a system (one made on first use), which can move the list.
template <typename Hook>
void ForEachSystem(Scene& scene, Hook hook) {
    for (std::size_t i = 0; i < scene.Systems().size(); ++i) hook(*scene.Systems()[i]);
}
}  // namespace

void RunFrame(Scene& scene, float unscaledDeltaTime) {
    ForEachSystem(scene, [](SceneSystem& system) { system.PollInput(); });

    Time::BeginFrame(unscaledDeltaTime);
    while (Time::BeginFixedStepIfDue()) {
        // The length the clock just advanced by, even if a FixedUpdate changes it for later steps.
        const float step = Time::FixedDeltaTime();
        scene.RunFixedUpdate();
        ForEachSystem(scene, [step](SceneSystem& system) { system.FixedStep(step); });
        Time::EndFixedStep();
    }

    scene.RunStarts();
    scene.RunUpdate();
    scene.Routines().ResumeAfterUpdate();
    const float deltaTime = Time::DeltaTime();
    const float unscaledDelta = Time::UnscaledDeltaTime();
    ForEachSystem(scene, [&](SceneSystem& system) { system.AfterUpdate(deltaTime, unscaledDelta); });
    scene.RunLateUpdate();
    scene.Routines().ResumeAtEndOfFrame();
    scene.FlushDestroyed();
    Time::EndFrame();
}

}  // namespace engine
