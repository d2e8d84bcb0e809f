#include "platform/joystick/OnScreenJoystick.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/joystick/Joystick.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Vector2;

// A touch area over the lower half of the screen with the joystick resting 360 units up, 320
// units across, its base and handle drawn.
class OnScreenJoystickTest : public testing::Test {
protected:
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::Input& input = engine::Input::Of(scene);
    platform::Joystick* joystick = nullptr;
    platform::OnScreenJoystick* view = nullptr;
    engine::Image* handle = nullptr;
    engine::Image* base = nullptr;

    engine::RectTransform* Rect(const char* name, engine::GameObject& parent) {
        return scene.CreateGameObject(name, &parent.transform())->AddComponent<engine::RectTransform>();
    }

    void SetUp() override {
        engine::Application::SetHeadless(false);  // the drawing follows only where it is shown
        scene.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
        engine::RectTransform* area = Rect("Area", canvas->gameObject());
        area->SetAnchors({0, 0}, {1, 0.5f});
        area->SetSizeDelta({0, 0});
        area->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color(0.0f));
        joystick = area->gameObject().AddComponent<platform::Joystick>();
        view = area->gameObject().AddComponent<platform::OnScreenJoystick>();
        engine::RectTransform* rest = Rect("Rest", area->gameObject());
        rest->SetAnchors({0.5f, 0}, {0.5f, 0});
        rest->SetSizeDelta({320, 320});
        rest->SetAnchoredPosition({0, 360});
        base = Rect("Base", area->gameObject())->gameObject().AddComponent<engine::Image>();
        handle = Rect("Handle", area->gameObject())->gameObject().AddComponent<engine::Image>();
        base->SetRaycastTarget(false);
        handle->SetRaycastTarget(false);
        view->m_Joystick = joystick;
        view->m_Rest = rest;
        view->m_Base = base;
        view->m_Handle = handle;
    }
    static Vector2 Centre(const engine::Image& image) {
        const auto corners = image.rectTransform()->GetWorldCorners();
        return Vector2((corners[0] + corners[2]) * 0.5f);
    }
};

TEST_F(OnScreenJoystickTest, AFingerOnTheAreaSteersAndTheDrawingFollowsIt) {
    runner.Step();
    EXPECT_EQ(joystick->RestCenter, Vector2(540, 360));
    EXPECT_EQ(joystick->Radius, 160.0f);

    input.PressPointer(0, {620, 360});  // half a radius right of the centre
    runner.Step();
    EXPECT_TRUE(joystick->IsPointerDown());
    EXPECT_NEAR(joystick->Direction().x, 0.5f, 1e-5f);
    EXPECT_NEAR(joystick->Direction().y, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Centre(*handle), Vector2(620, 360)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Centre(*base), Vector2(540, 360)), 0.0f, 1e-3f);

    input.MovePointer(0, {543, 440});  // a small move follows at once: no drag threshold
    runner.Step();
    EXPECT_NEAR(joystick->Direction().x, 3.0f / 160.0f, 1e-5f);
    EXPECT_NEAR(joystick->Direction().y, 0.5f, 1e-5f);

    // A second finger on the area does not take the joystick over, nor does its release end it.
    input.PressPointer(1, {100, 100});
    runner.Step();
    input.ReleasePointer(1);
    runner.Step();
    EXPECT_TRUE(joystick->IsPointerDown());
    EXPECT_NEAR(joystick->Direction().y, 0.5f, 1e-5f);

    input.ReleasePointer(0);
    runner.Step();
    EXPECT_FALSE(joystick->IsPointerDown());
    EXPECT_EQ(joystick->Direction(), Vector2(0.0f));
    EXPECT_NEAR(glm::distance(Centre(*handle), Vector2(540, 360)), 0.0f, 1e-3f);
}

TEST_F(OnScreenJoystickTest, TheRestPlaceAndRadiusScaleWithTheScreen) {
    engine::Screen::SetResolution(540, 960);
    runner.Step();
    EXPECT_EQ(joystick->RestCenter, Vector2(270, 180));
    EXPECT_EQ(joystick->Radius, 80.0f);
    // A floating joystick jumps to the finger; released, it dims at its rest place.
    joystick->Type = platform::JoystickType::Floating;
    input.PressPointer(0, {100, 300});
    runner.Step();
    EXPECT_NEAR(glm::distance(Centre(*base), Vector2(100, 300)), 0.0f, 1e-3f);
    EXPECT_EQ(base->GetColor().w, 1.0f);
    input.ReleasePointer(0);
    runner.Step();
    EXPECT_NEAR(glm::distance(Centre(*base), Vector2(270, 180)), 0.0f, 1e-3f);
    EXPECT_EQ(base->GetColor().w, view->RestAlpha);
    // A press above the area is not the joystick's.
    input.PressPointer(0, {270, 700});
    runner.Step();
    EXPECT_FALSE(joystick->IsPointerDown());
}

// Headless the rest place is taken again only when what it comes from changed, and then it is.
TEST_F(OnScreenJoystickTest, HeadlessTheRestPlaceFollowsEveryChangeOfItsLayout) {
    engine::Application::SetHeadless(true);
    engine::RectTransform* rest = view->m_Rest.Get();
    struct Case {
        const char* What;
        std::function<void()> Change;
        Vector2 Centre;
        float Radius;
    };
    const Case cases[] = {
        {"nothing", [] {}, Vector2(540, 360), 160.0f},
        {"the screen", [] { engine::Screen::SetResolution(540, 960); }, Vector2(270, 180), 80.0f},
        {"the rest moved", [rest] { rest->SetAnchoredPosition({100, 200}); }, Vector2(320, 100), 80.0f},
        {"the rest resized", [rest] { rest->SetSizeDelta({200, 200}); }, Vector2(320, 100), 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Change();
        runner.Step();
        EXPECT_EQ(joystick->RestCenter, c.Centre);
        EXPECT_EQ(joystick->Radius, c.Radius);
    }
    engine::Application::SetHeadless(false);
}

}  // namespace
