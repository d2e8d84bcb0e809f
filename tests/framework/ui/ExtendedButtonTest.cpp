/*
 * Drives a button through simulated pointer input and checks its squash, events, dimming and
 * vibration. The fixture builds the whole chain a press needs: pointer input goes in, a frame step
 * lets it reach the button, and the handlers write what they hear into one shared list. Because
 * all handlers append to the same list, the tests can check the order of events as well as their
 * number. Vibration is read from the log, as there is no game pad to rumble.
 */
#include "framework/ui/ExtendedButton.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/services/HapticManager.h"
#include "framework/storage/StorageManager.h"
#include "tests/framework/core/ConfigAssetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::ExtendedButton;
using engine::Color;
using engine::Vector2;

// One button of 400 x 200 in the middle of a 1080 x 1920 canvas, with a second image and a
// label on it, the default press tuning and a haptics manager.
class ExtendedButtonTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        engine::Resources::Add(std::make_unique<CopperleafSDK::GameConfig>());
        scene().CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        scene().CreateGameObject("HapticManager")->AddComponent<CopperleafSDK::HapticManager>();
        auto* canvas = scene().CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* object = scene().CreateGameObject("Button", &canvas->transform());
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(400.0f, 200.0f));
        m_Own = object->AddComponent<engine::Image>();
        m_Own->SetColor(Color(0.2f, 0.8f, 0.4f, 1.0f));
        m_Button = object->AddComponent<ExtendedButton>();
        m_Button->m_OriginalImage = m_Own;
        // Halves each channel, so a dimmed colour is easy to tell from one dimmed twice.
        m_Button->Colors.DisabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
        engine::GameObject* face = scene().CreateGameObject("Face", &object->transform());
        face->AddComponent<engine::RectTransform>();
        m_Face = face->AddComponent<engine::Image>();
        m_Face->SetColor(Color(1.0f, 0.8f, 0.2f, 1.0f));
        engine::GameObject* label = scene().CreateGameObject("Label", &object->transform());
        label->AddComponent<engine::RectTransform>();
        m_Label = label->AddComponent<engine::Text>();
        m_Label->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
        m_Label->OutlineColor = Color(0.1f, 0.1f, 0.2f, 1.0f);
        // The button's own image is listed on purpose, although it is also m_OriginalImage: the
        // dimming test relies on it being in the list and still keeping its colour.
        m_Button->m_Images = {m_Own, m_Face};
        m_Button->m_TextsTMP = {m_Label};
        // Has to follow the colours and both lists above, since what is stored here is what
        // disabling dims from and enabling restores.
        m_Button->CaptureColors();
        m_Button->OnClick.Add(this, &ExtendedButtonTest::Clicked);
        m_Button->onDown.Add(this, &ExtendedButtonTest::Down);
        m_Button->onUp.Add(this, &ExtendedButtonTest::Up);
        m_Button->OnDownEvent.Add(this, &ExtendedButtonTest::DownWithData);
        m_Button->OnUpEvent.Add(this, &ExtendedButtonTest::UpWithData);
        // Lets the new objects have one frame before a test sends the first press.
        m_Runner.Step(1);
    }

    void TearDown() override { m_Runner.Shutdown(); }

    engine::Scene& scene() { return m_Runner.scene(); }
    float Scale() const { return m_Button->transform().LocalScale().x; }

    void Press() {
        // The canvas centre. The button spans 340 to 740 in x and 860 to 1060 in y, so the press
        // lands well inside it.
        engine::Input::Of(scene()).PressPointer(0, Vector2(540.0f, 960.0f));
        // The pointer change is only acted on during a frame, so a test can check the result as
        // soon as the helper returns.
        m_Runner.Step(1);
    }
    void Release() {
        engine::Input::Of(scene()).ReleasePointer(0);
        m_Runner.Step(1);
    }

public:
    // The handlers are public because the test bodies are classes derived from this fixture, and
    // C++ does not let a derived class form &ExtendedButtonTest::Down for a protected member named
    // through its base.
    void Clicked() { m_Heard.emplace_back("click"); }
    void Down() { m_Heard.emplace_back("onDown"); }
    void Up() { m_Heard.emplace_back("onUp"); }
    void DownWithData(const engine::PointerEventData&) { m_Heard.emplace_back("OnDownEvent"); }
    void UpWithData(const engine::PointerEventData&) { m_Heard.emplace_back("OnUpEvent"); }

protected:

    // Each selection haptic leaves this line in the log, so the count covers the whole test so far
    // and not just the last press.
    int Vibrations() const { return m_Log.Count("[Haptics] Selection: no game pad to rumble"); }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    ExtendedButton* m_Button = nullptr;
    engine::Image* m_Own = nullptr;
    engine::Image* m_Face = nullptr;
    engine::Text* m_Label = nullptr;
    std::vector<std::string> m_Heard;
};

using Heard = std::vector<std::string>;

TEST_F(ExtendedButtonTest, ATapSquashesRaisesItsEventsAndClicksOnlyWhenInteractable) {
    for (const bool interactable : {true, false}) {
        // Both passes use the same button, so the events of the first must not carry over into the
        // second.
        m_Heard.clear();
        m_Button->SetInteractable(interactable);
        Press();
        // With the frame inside Press() this makes 21 frames, enough for the squash to come to
        // rest at 0.85.
        m_Runner.Step(20);
        EXPECT_NEAR(Scale(), 0.85f, 1e-3f) << "squashed, interactable " << interactable;
        Release();
        // The data event comes before the plain one on each edge, and the click comes last. A
        // button that is not interactable loses the click alone.
        const Heard expected = interactable ? Heard{"OnDownEvent", "onDown", "OnUpEvent", "onUp", "click"}
                                            : Heard{"OnDownEvent", "onDown", "OnUpEvent", "onUp"};
        EXPECT_EQ(m_Heard, expected) << "interactable " << interactable;
        // Waiting out the wobble also gives the second pass a button at full size to start from.
        m_Runner.Step(40);
        EXPECT_FLOAT_EQ(Scale(), 1.0f) << "settles at full size";
    }
}

TEST_F(ExtendedButtonTest, PressingDuringTheWobbleStopsItAndSquashesFromFullSize) {
    Press();
    Release();
    m_Runner.Step(3);
    // An assertion rather than an expectation: if the wobble were not running here, the rest of
    // the test would prove nothing.
    ASSERT_NE(Scale(), 1.0f) << "wobbling";
    // Called directly and read back with no frame between, so the full size seen next is set by
    // the call itself and not by an animation step.
    m_Button->OnPointerDownEffect();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // A wobble still running would pull the scale back towards 1.0 and away from 0.85 in this
    // time.
    m_Runner.Step(30);
    EXPECT_NEAR(Scale(), 0.85f, 1e-3f) << "the wobble no longer acts";
}

TEST_F(ExtendedButtonTest, DisablingDimsFromTheStoredColoursAndEnablingRestoresThem) {
    const Color face = m_Face->GetColor();
    const Color label = m_Label->GetColor();
    const Color outline = m_Label->OutlineColor;
    const Color own = m_Own->GetColor();
    m_Button->SetInteractable(false);
    // The repeat is the point: the face's red of 1.0 gives 0.5 both times when dimmed from the
    // stored colour, but would reach 0.25 if dimmed from the current one.
    m_Button->SetInteractable(false);
    EXPECT_EQ(m_Face->GetColor(), face * Color(0.5f, 0.5f, 0.5f, 0.5f)) << "twice is no darker than once";
    EXPECT_EQ(m_Label->OutlineColor, outline * Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(m_Own->GetColor(), own) << "the button's own graphic is the transition's";
    m_Button->SetInteractable(true);
    EXPECT_EQ(m_Face->GetColor(), face);
    EXPECT_EQ(m_Label->GetColor(), label);
    EXPECT_EQ(m_Label->OutlineColor, outline);
    EXPECT_EQ(m_Own->GetColor(), own);
}

TEST_F(ExtendedButtonTest, APressVibratesOnlyWhileThePlayerHasVibrationOn) {
    Press();
    Release();
    EXPECT_EQ(Vibrations(), 1);
    CopperleafSDK::StorageManager::SetIsVibrationOn(false);
    Press();
    Release();
    // Still the count from the first press, so the second added nothing.
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(ExtendedButtonTest, WithItsHandlersRemovedAPressRaisesNothingAndStillSquashes) {
    // Removal names the same object and method that SetUp() added.
    m_Button->onDown.Remove(this, &ExtendedButtonTest::Down);
    m_Button->onUp.Remove(this, &ExtendedButtonTest::Up);
    m_Button->OnDownEvent.Remove(this, &ExtendedButtonTest::DownWithData);
    m_Button->OnUpEvent.Remove(this, &ExtendedButtonTest::UpWithData);
    m_Button->OnClick.Remove(this, &ExtendedButtonTest::Clicked);
    Press();
    m_Runner.Step(20);
    EXPECT_NEAR(Scale(), 0.85f, 1e-3f);
    Release();
    EXPECT_TRUE(m_Heard.empty()) << testing::PrintToString(m_Heard);
    // SetUp() added one handler to onDown and it was removed above, so the one left is not the
    // test's.
    EXPECT_EQ(m_Button->onDown.Count(), 1) << "the do-nothing handler stays";
}

}  // namespace
