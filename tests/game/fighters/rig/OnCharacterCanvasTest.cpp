/*
 * Checks a fighter's label in both of its roles: a transform that turns with the camera, and UI
 * placed where the camera sees that transform. Both need a window, so the tests that expect them
 * switch off the application's headless flag first. The runner then steps so that the label can
 * update, and the tests read its heading, the corners of its rectangle or the resulting draw list.
 * Tests that stay headless, or have no camera, check that the label is left alone.
 */
#include "RigWorld.h"

#include "engine/app/Application.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIAtlas.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/ui/GameLook.h"

namespace rig_tests {
namespace {

class OnCharacterCanvasTest : public RigWorld {
protected:
    // No fighter is involved: the label's own transform supplies the position it is drawn at and
    // the heading the tests read.
    OnCharacterCanvas& Label(const Vector3& i_Position) {
        GameObject* object = scene().CreateGameObject("Label");
        object->transform().SetPosition(i_Position);
        return *object->AddComponent<OnCharacterCanvas>();
    }
};

TEST_F(OnCharacterCanvasTest, WithAWindowItFacesAwayFromTheCameraEveryFrame) {
    engine::Application::SetHeadless(false);
    GameObject* eye = scene().CreateGameObject("Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    OnCharacterCanvas& label = Label(Vector3(4.0f, 2.0f, 0.0f));
    m_Runner.Step(1);
    // The label looks along the line from the camera to itself, here (4, -8, 10) before it is
    // normalised.
    const Vector3 expected = glm::normalize(Vector3(4.0f, 2.0f, 0.0f) - Vector3(0.0f, 10.0f, -10.0f));
    EXPECT_NEAR(glm::distance(label.transform().Forward(), expected), 0.0f, 1e-5f);

    // The camera moves to the other side, level with the label: (4, 2, 0) - (4, 2, 10) = (0, 0,
    // -10), so forward becomes (0, 0, -1). A label that turned only once, at its start, would fail
    // here.
    eye->transform().SetPosition(Vector3(4.0f, 2.0f, 10.0f));
    m_Runner.Step(1);
    EXPECT_NEAR(glm::distance(label.transform().Forward(), Vector3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-5f);
}

TEST_F(OnCharacterCanvasTest, HeadlessItKeepsItsHeading) {
    GameObject* eye = scene().CreateGameObject("Camera");
    eye->AddComponent<engine::Camera>();
    // The camera and the label stand as in the test above, so the headless flag alone keeps the
    // heading at forward.
    eye->transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    OnCharacterCanvas& label = Label(Vector3(4.0f, 2.0f, 0.0f));
    m_Runner.Step(2);
    EXPECT_NEAR(glm::distance(label.transform().Forward(), engine::kForward), 0.0f, 1e-5f);
}

TEST_F(OnCharacterCanvasTest, WithoutACameraItKeepsItsHeading) {
    engine::Application::SetHeadless(false);
    OnCharacterCanvas& label = Label(Vector3(1.0f, 2.0f, 3.0f));
    // A yaw of 90 degrees turns forward into right. With a heading other than the default, a label
    // that fell back to it would be noticed.
    label.transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    m_Runner.Step(2);
    EXPECT_NEAR(glm::distance(label.transform().Forward(), engine::kRight), 0.0f, 1e-5f);
}

TEST_F(OnCharacterCanvasTest, KeepsItsTextAndColour) {
    OnCharacterCanvas& label = Label(Vector3(0.0f));
    label.UpdateText("42");
    // One call has to colour both the circle and the arrow, so both are read back.
    label.UpdateColor({0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_EQ(label.Text(), "42");
    EXPECT_EQ(label.CircleColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(label.ArrowColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

// In a window the label shows as UI where the camera sees it; headless it builds nothing.
TEST_F(OnCharacterCanvasTest, InAWindowItIsDrawnAsUIWhereTheCameraSeesIt) {
    GameLook::Register();
    GameObject* eye = scene().CreateGameObject("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    eye->transform().LookAt(Vector3(0.0f));
    OnCharacterCanvas& label = Label(Vector3(1.5f, 2.0f, 0.5f));
    label.UpdateText("22");
    label.UpdateColor({0.92f, 0.34f, 0.34f, 1.0f});
    m_Runner.Step(1);
    EXPECT_EQ(label.LabelObject(), nullptr);

    engine::Application::SetHeadless(false);
    // One step with a window is enough to build the label. The flag goes back straight after, and
    // the UI already built stays there for the checks.
    m_Runner.Step(1);
    engine::Application::SetHeadless(true);
    GameObject* ui = label.LabelObject();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->transform().Parent()->gameObject().Name(), OnCharacterCanvas::k_CanvasName);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre of the rectangle, which
    // must fall on the projected position of the label.
    const auto corners = ui->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const Vector3 screen = camera->WorldToScreenPoint(Vector3(1.5f, 2.0f, 0.5f));
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, screen.x, 0.05f);
    EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, screen.y, 0.05f);
    EXPECT_EQ(ui->GetComponentInChildren<engine::Text>()->GetText(), "22");

    // Its circle, arrow and text reach the draw list in the fighter's colour.
    engine::UIDrawList list;
    engine::BuildUIDrawList(scene(), list);
    int coloured = 0;
    // Each comparison adds 0 or 1. A quad takes six vertices, two triangles of three, so circle
    // and arrow give 2 * 6 = 12.
    for (const engine::UIVertex& v : list.Vertices) coloured += v.Tint == engine::Color(0.92f, 0.34f, 0.34f, 1.0f);
    EXPECT_EQ(coloured, 12);  // two quads: the circle and the arrow
    ASSERT_NE(engine::UIAtlas::Main().FindSprite("JoystickArrow"), nullptr);
    EXPECT_EQ(ui->transform().Find("Arrow")->gameObject().GetComponent<engine::Image>()->GetSprite(),
              engine::UIAtlas::Main().FindSprite("JoystickArrow"));
    // Vertices beyond the twelve show that more than the circle and the arrow reached the list, in
    // another tint.
    EXPECT_GT(list.Vertices.size(), 12u);

    // A fighter put away shows no label.
    label.gameObject().SetActive(false);
    // The list still holds the earlier vertices, so it can only come out empty if the builder
    // starts afresh instead of appending. No further step is needed for the label to vanish.
    engine::BuildUIDrawList(scene(), list);
    EXPECT_TRUE(list.Vertices.empty());
}

// A fighter far up the screen keeps its label under the level title and the money.
TEST_F(OnCharacterCanvasTest, ALabelNeverRisesIntoTheTopOfTheScreen) {
    engine::Application::SetHeadless(false);
    GameObject* eye = scene().CreateGameObject("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    eye->transform().LookAt(Vector3(0.0f));
    OnCharacterCanvas& near = Label(Vector3(0.0f, 2.0f, 0.0f));
    OnCharacterCanvas& far = Label(Vector3(0.0f, 2.0f, 14.0f));
    m_Runner.Step(1);
    const auto* canvas = near.LabelObject()->GetComponentInParent<engine::Canvas>();
    // The highest centre allowed, in pixels with y growing upwards. The clearance and the 42 are
    // in canvas units, so the scale factor converts them: at a scale of 2 the 42 alone takes 84
    // pixels off the height.
    const float highest = static_cast<float>(engine::Screen::Height()) -
                          (OnCharacterCanvas::k_TopClearance + 42.0f) * canvas->ScaleFactor();
    auto centre = [](const OnCharacterCanvas& i_Label) {
        const auto corners = i_Label.LabelObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    const Vector3 nearPoint = camera->WorldToScreenPoint(near.transform().Position());
    const Vector3 farPoint = camera->WorldToScreenPoint(far.transform().Position());
    // These two assertions make sure that the scene covers both cases, one label below the limit
    // and one above it. If the camera or the positions change, they fail before the real checks
    // can mislead.
    ASSERT_LT(nearPoint.y, highest);
    ASSERT_GT(farPoint.y, highest) << "the far fighter stands in the top band";
    EXPECT_NEAR(centre(near).y, nearPoint.y, 0.05f) << "elsewhere it stays on its fighter";
    // Only the height is held back; the x checked next still follows the far fighter.
    EXPECT_NEAR(centre(far).y, highest, 0.05f);
    EXPECT_NEAR(centre(far).x, farPoint.x, 0.05f);
    engine::Application::SetHeadless(true);
}

}  // namespace
}  // namespace rig_tests
