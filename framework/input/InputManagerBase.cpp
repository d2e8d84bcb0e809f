/*
 * Turns pointer presses and positions into a drag vector and a per-frame movement. InputDown
 * stores the start point, Update measures from it until InputUp or ResetValues clears the press,
 * and Drag and DeltaDrag scale the raw pixels when they are read. The scale comes from the
 * screen's size and density, worked out once and cached in the object.
 */
#include "framework/input/InputManagerBase.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/core/GameConfig.h"
#include "framework/core/InputVariablesEditor.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/input/InputManager.h"

namespace CopperleafSDK {

namespace {
constexpr float kAssumedPixelsPerInch = 350.0f;
}  // namespace

const InputVariablesEditor& InputManagerBase::InputSettings() { return GameConfig::OrDefaults().Input; }

void InputManagerBase::OnEnable() {
    GameManagerBase::OnLevelStarted.Add(this, &InputManagerBase::ResetValues);
    GameManagerBase::OnLevelContinue.Add(this, &InputManagerBase::ResetValues);
    IsUsingGamePad = false;
}

void InputManagerBase::OnDisable() {
    Singleton<InputManager>::OnDisable();
    GameManagerBase::OnLevelStarted.Remove(this, &InputManagerBase::ResetValues);
    GameManagerBase::OnLevelContinue.Remove(this, &InputManagerBase::ResetValues);
}

engine::Vector3 InputManagerBase::TouchPosition() const {
    const engine::Vector2 position = engine::Input::Of(scene()).PointerPosition();
    return engine::Vector3(position.x, position.y, 0.0f);
}

engine::Vector2 InputManagerBase::Drag() {
    const engine::Vector2 sensitivity = InputSettings().DragSensitivity;
    const engine::Vector2 ratio = GetScreenRatio();
    return engine::Vector2(m_Drag.x * sensitivity.x * ratio.x, m_Drag.y * sensitivity.y * ratio.y);
}

engine::Vector3 InputManagerBase::Drag3D() {
    const engine::Vector2 drag = Drag();
    return engine::Vector3(drag.x, 0.0f, drag.y);
}

engine::Vector2 InputManagerBase::Drag2D() const { return m_Drag; }

engine::Vector2 InputManagerBase::DeltaDrag() {
    const engine::Vector2 sensitivity = InputSettings().DragSensitivity;
    const engine::Vector2 ratio = GetScreenRatio();
    return engine::Vector2(m_DeltaDrag.x * sensitivity.x * ratio.x, m_DeltaDrag.y * sensitivity.y * ratio.y);
}

bool InputManagerBase::IsInputDown() const { return m_IsInputDown; }

void InputManagerBase::InputDown() {
    m_IsInputDown = false;
    m_Drag = engine::Vector2(0.0f);
    m_DeltaDrag = engine::Vector2(0.0f);
    m_PointerDownTime = engine::Time::GameTime();
    m_IsInputDown = true;
    // Both positions start at the touch point, so the first Update measures from here and not from
    // where the previous press ended.
    m_InputDownPos = m_LastInputPos = TouchPosition();
    // Raised last, so listeners find the new press fully set up.
    OnPointerDown.Raise();
}

void InputManagerBase::InputUp() {
    m_IsInputDown = false;
    m_Drag = engine::Vector2(0.0f);
    m_DeltaDrag = engine::Vector2(0.0f);
    // The drag is already zero when listeners run; the start point is kept, so TapStartPosition
    // still answers.
    OnPointerUp.Raise();
}

// With the flag cleared Update returns at once, so a finger still down produces no drag until the
// next InputDown.
void InputManagerBase::ResetValues() {
    m_IsInputDown = false;
    m_Drag = engine::Vector2(0.0f);
    m_DeltaDrag = engine::Vector2(0.0f);
}

void InputManagerBase::Update() {
    if (!m_IsInputDown) return;
    const engine::Vector3 touch = TouchPosition();
    m_Drag = engine::Vector2(touch.x - m_InputDownPos.x, touch.y - m_InputDownPos.y);
    // The squared length is compared: with a product of 25 on the right, a drag of 4 pixels (16)
    // becomes zero and one of 5 pixels (25) passes.
    if (glm::dot(m_Drag, m_Drag) < InputSettings().InputThreshold * GetScreenRatio().x) m_Drag = engine::Vector2(0.0f);
    m_DeltaDrag = engine::Vector2(touch.x - m_LastInputPos.x, touch.y - m_LastInputPos.y);
    m_LastInputPos = touch;
}

float InputManagerBase::GetScreenPhysicalSize() {
    if (ScreenPhysicalSize == 0.0f) {
        ScreenPhysicalSize = (1.0f / engine::Screen::Dpi()) * static_cast<float>(engine::Screen::Width());
    }
    return ScreenPhysicalSize;
}

// For example, 1080 by 2160 pixels at 400 dots per inch is 2.7 inches wide, so the ratios are 400
// and 800 and the result is (0.4, 0.8).
engine::Vector2 InputManagerBase::GetScreenRatio() {
    if (glm::dot(ScreenRatio, ScreenRatio) >= 1e-10f) return ScreenRatio;
    ScreenXRatio = static_cast<float>(engine::Screen::Width()) / GetScreenPhysicalSize();
    ScreenYRatio = static_cast<float>(engine::Screen::Height()) / GetScreenPhysicalSize();
    // A density of 0 makes the physical size infinite, and pixels divided by infinity give 0,
    // which is how the case is caught here.
    if (ScreenXRatio == 0.0f || ScreenYRatio == 0.0f) {
        // The platform reported no density.
        ScreenXRatio = ScreenYRatio = kAssumedPixelsPerInch;
    }
    ScreenRatio = engine::Vector2(ScreenXRatio * 0.001f, ScreenYRatio * 0.001f);
    return ScreenRatio;
}

}  // namespace CopperleafSDK
