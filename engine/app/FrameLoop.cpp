#include "engine/app/FrameLoop.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"

namespace engine {

void RunFrame(Scene& scene, float unscaledDeltaTime) {
    for (SceneSystem* system : scene.Systems()) system->PollInput();

    Time::BeginFrame(unscaledDeltaTime);
    while (Time::BeginFixedStepIfDue()) {
        scene.RunFixedUpdate();
        const float step = Time::FixedDeltaTime();
        for (SceneSystem* system : scene.Systems()) system->FixedStep(step);
        Time::EndFixedStep();
    }

    scene.RunStarts();
    scene.RunUpdate();
    scene.Routines().ResumeAfterUpdate();
    for (SceneSystem* system : scene.Systems()) system->AfterUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
    scene.RunLateUpdate();
    for (SceneSystem* system : scene.Systems()) system->Render();
    scene.Routines().ResumeAtEndOfFrame();
    scene.FlushDestroyed();
    Time::EndFrame();
}

}  // namespace engine
