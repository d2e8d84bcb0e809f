/*
 * Gives the tween tests a common base: a linear tween on a plain float and a way to advance by
 * seconds, so expected values can be worked out by hand.
 */
#pragma once

#include "platform/tween/TweenManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

// A scene with one object and its tween manager; frames of 1/60 s.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;

    // Stays the first of these members, since the ones below are initialised from its scene.
    engine::HeadlessRunner runner{7};
    engine::GameObject* object = runner.scene().CreateGameObject("Box");
    engine::Transform& box = object->transform();
    platform::TweenManager& tweens = platform::TweenManager::Of(runner.scene());
    float value = 0.0f;

    platform::Tween ValueTo(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(platform::Ease::Linear);
    }
    // Adding 0.5 rounds to the nearest whole frame, so 0.45 s is 27 frames despite float error.
    void StepSeconds(float seconds) { runner.Step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
};
