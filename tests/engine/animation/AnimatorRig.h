#pragma once

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brawl_tests {

// Writes down every animation event that reaches its object, with the frame it came in (from 1).
class EventRecorder : public engine::Component, public engine::AnimationEventListener {
public:
    struct Call {
        std::string Function;
        int Int = 0;
        float Float = 0.0f;
        std::string String;
        int Frame = 0;
    };

    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override {
        Calls.push_back({animationEvent.FunctionName, animationEvent.IntParameter, animationEvent.FloatParameter,
                         animationEvent.StringParameter, engine::Time::FrameCount() + 1});
        if (OnEvent) OnEvent(animationEvent);
    }

    std::vector<std::string> Functions() const {
        std::vector<std::string> names;
        for (const Call& call : Calls) names.push_back(call.Function);
        return names;
    }

    std::vector<Call> Calls;
    std::function<void(const engine::AnimationEvent&)> OnEvent;
};

// A model with two bones, Body/Arm and Head, an animator on it and an event recorder beside it.
// Arm rests turned 10 degrees about x, so its bind pose is not the identity.
class AnimatorRig : public testing::Test {
protected:
    static constexpr float kFrame = engine::Time::kFrameTime;

    void SetUp() override {
        m_Model = m_Runner.scene().CreateGameObject("Model");
        engine::GameObject* body = m_Runner.scene().CreateGameObject("Body", &m_Model->transform());
        m_Arm = m_Runner.scene().CreateGameObject("Arm", &body->transform());
        m_Head = m_Runner.scene().CreateGameObject("Head", &m_Model->transform());
        m_Arm->transform().SetLocalRotation(k_ArmRest);
        m_Recorder = m_Model->AddComponent<EventRecorder>();
    }

    // Builds the controller from `json`, which must load without a single message.
    engine::Animator* MakeAnimator(const std::string& json) {
        const std::size_t linesBefore = m_Log.Lines().size();
        auto controller = engine::AnimatorController::FromJson(json, "test.controller.json");
        EXPECT_TRUE(controller);
        EXPECT_EQ(m_Log.Lines().size(), linesBefore) << m_Log.Lines().back().Text;
        m_Animator = m_Model->AddComponent<engine::Animator>(controller);
        return m_Animator;
    }

    // Degrees between a bone's local rotation and a turn of `degrees` about y.
    static float OffYaw(const engine::GameObject* bone, float degrees) {
        return engine::math::Angle(bone->transform().LocalRotation(), engine::math::Euler(0.0f, degrees, 0.0f));
    }

    static inline const engine::Quaternion k_ArmRest = engine::math::Euler(10.0f, 0.0f, 0.0f);

    engine::LogCapture m_Log;
    engine::HeadlessRunner m_Runner;
    engine::GameObject* m_Model = nullptr;
    engine::GameObject* m_Arm = nullptr;
    engine::GameObject* m_Head = nullptr;
    EventRecorder* m_Recorder = nullptr;
    engine::Animator* m_Animator = nullptr;
};

}  // namespace brawl_tests
