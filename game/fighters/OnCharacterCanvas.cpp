#include "game/fighters/OnCharacterCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void OnCharacterCanvas::UpdateColor(const engine::Color& i_Color) {
    m_CircleImage = i_Color;
    m_ArrowImage = i_Color;
}

void OnCharacterCanvas::UpdateText(const std::string& i_Text) { m_Text = i_Text; }

void OnCharacterCanvas::LateUpdate() {
    // The main camera stands in for the game camera's rig until that rig exists.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 away = transform().Position() - camera->transform().Position();
    if (engine::math::SqrMagnitude(away) < 1e-10f) return;
    transform().SetForward(engine::math::Normalized(away));
}
