/*
 * Checks that a directional light's direction comes from its object's rotation, and that a light's
 * setters refuse bad values with an error naming the object.
 */
#include "engine/render/Light.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LightTest, ASunShinesAlongItsForward) {
    engine::HeadlessRunner runner;
    engine::GameObject* object = runner.scene().CreateGameObject("sun");
    auto* sun = object->AddComponent<engine::Light>(engine::LightType::Directional);
    object->transform().SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    // Pitched down a quarter turn: straight down.
    EXPECT_NEAR(glm::length(sun->Direction() - engine::Vector3(0.0f, -1.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST(LightTest, NegativeIntensityAndEmptyRangeAreRefused) {
    engine::HeadlessRunner runner;
    auto* lamp = runner.scene().CreateGameObject("lamp")->AddComponent<engine::Light>(engine::LightType::Point);
    // Opened before the setters so that it catches both messages, which are then compared in the
    // order of the calls.
    engine::LogCapture log;
    lamp->SetIntensity(-0.5f);
    lamp->SetRange(0.0f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Light 'lamp': intensity -0.5 must not be negative",
                                        "Light 'lamp': range 0 must be positive"}));
    // A refused value leaves the earlier one in place, here the defaults 1 and 10. Zero is refused
    // for the range, while the intensity message rules out only negative values.
    EXPECT_EQ(lamp->Intensity(), 1.0f);
    EXPECT_EQ(lamp->Range(), 10.0f);
}

}  // namespace
