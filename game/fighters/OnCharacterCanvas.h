#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

// The small label over a fighter: a text and the colour of its circle and arrow. It keeps what it
// shows as state and turns toward the camera every frame. In a window it also shows itself as UI:
// a coloured circle with the text and an arrow down to the fighter, on the shared
// "CharacterLabels" canvas under every other one, placed where the camera sees the label's point.
class OnCharacterCanvas : public engine::Component {
public:
    static constexpr const char* k_CanvasName = "CharacterLabels";
    static constexpr int k_SortingOrder = -100;
    // The top of the screen, in canvas units, is the level title's, the money's and, in play, the
    // growth bar's: a label never rises into it.
    static constexpr float k_TopClearance = 350.0f;

    void UpdateColor(const engine::Color& i_Color);
    void UpdateText(const std::string& i_Text);
    // A hidden label shows nothing, wherever the camera is, until it is shown again.
    void SetShown(bool i_Shown);
    bool Shown() const { return m_Shown; }

    const std::string& Text() const { return m_Text; }
    const engine::Color& CircleColor() const { return m_CircleImage; }
    const engine::Color& ArrowColor() const { return m_ArrowImage; }

    // The label's UI, once shown (none headless).
    engine::GameObject* LabelObject() const { return m_Label.Get(); }

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::Canvas* SharedCanvas(engine::Scene& i_Scene);
    void BuildLabel(engine::Canvas& i_Canvas);
    void PlaceLabel(const engine::Camera& i_Camera);

    std::string m_Text;
    bool m_Shown = true;
    engine::Color m_CircleImage{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_ArrowImage{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> m_Label;
    engine::Ref<engine::Image> m_Circle;
    engine::Ref<engine::Image> m_Arrow;
    engine::Ref<engine::Text> m_LabelText;
};
