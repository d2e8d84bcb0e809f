#include "RigWorld.h"

#include "engine/render/Camera.h"
#include "game/fighters/OnCharacterCanvas.h"

namespace rig_tests {
namespace {

class OnCharacterCanvasTest : public RigWorld {
protected:
    OnCharacterCanvas& Label(const Vector3& i_Position) {
        GameObject* object = scene().CreateGameObject("Label");
        object->transform().SetPosition(i_Position);
        return *object->AddComponent<OnCharacterCanvas>();
    }
};

TEST_F(OnCharacterCanvasTest, FacesAwayFromTheCameraEveryFrame) {
    GameObject* eye = scene().CreateGameObject("Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    OnCharacterCanvas& label = Label(Vector3(4.0f, 2.0f, 0.0f));
    m_Runner.Step(1);
    const Vector3 expected = glm::normalize(Vector3(4.0f, 2.0f, 0.0f) - Vector3(0.0f, 10.0f, -10.0f));
    EXPECT_NEAR(glm::distance(label.transform().Forward(), expected), 0.0f, 1e-5f);

    eye->transform().SetPosition(Vector3(4.0f, 2.0f, 10.0f));
    m_Runner.Step(1);
    EXPECT_NEAR(glm::distance(label.transform().Forward(), Vector3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-5f);
}

TEST_F(OnCharacterCanvasTest, WithoutACameraItKeepsItsHeading) {
    OnCharacterCanvas& label = Label(Vector3(1.0f, 2.0f, 3.0f));
    label.transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    m_Runner.Step(2);
    EXPECT_NEAR(glm::distance(label.transform().Forward(), engine::kRight), 0.0f, 1e-5f);
}

TEST_F(OnCharacterCanvasTest, KeepsItsTextAndColour) {
    OnCharacterCanvas& label = Label(Vector3(0.0f));
    label.UpdateText("42");
    label.UpdateColor({0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_EQ(label.Text(), "42");
    EXPECT_EQ(label.CircleColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(label.ArrowColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

}  // namespace
}  // namespace rig_tests
