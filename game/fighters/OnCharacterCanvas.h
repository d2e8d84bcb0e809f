#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

// The small label over a fighter: a text and the colour of its circle and arrow. It keeps what it
// shows as state, turned toward the camera every frame; the UI layer draws it.
class OnCharacterCanvas : public engine::Component {
public:
    void UpdateColor(const engine::Color& i_Color);
    void UpdateText(const std::string& i_Text);

    const std::string& Text() const { return m_Text; }
    const engine::Color& CircleColor() const { return m_CircleImage; }
    const engine::Color& ArrowColor() const { return m_ArrowImage; }

protected:
    void LateUpdate() override;

private:
    std::string m_Text;
    engine::Color m_CircleImage{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_ArrowImage{1.0f, 1.0f, 1.0f, 1.0f};
};
