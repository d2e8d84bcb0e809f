#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"

namespace CopperleafSDK {

class InputManager;
class InputVariablesEditor;

// Tracks one press, from InputDown to InputUp, and the drag of the primary pointer since it began,
// in screen pixels; scaled reads go through the screen's size in inches. A press is forgotten at a
// level start or continue.
class InputManagerBase : public Singleton<InputManager> {
public:
    using InputEvent = engine::Event<>;

    static inline InputEvent OnPointerDown;
    static inline InputEvent OnPointerUp;
    // Set once a game-pad action button has been used, until the manager is activated again.
    bool IsUsingGamePad = false;

protected:
    bool m_IsInputDown = false;
    engine::Vector3 m_InputDownPos{0.0f};
    engine::Vector3 m_LastInputPos{0.0f};
    engine::Vector2 m_DeltaDrag{0.0f};
    engine::Vector2 m_Drag{0.0f};

public:
    float ScreenXRatio = 0.0f;        // horizontal pixels per inch of screen width
    float ScreenYRatio = 0.0f;        // vertical pixels per inch of screen width
    float ScreenPhysicalSize = 0.0f;  // screen width in inches; 0 until first computed
    engine::Vector2 ScreenRatio{0.0f};

protected:
    float m_PointerDownTime = 0.0f;
    bool m_IsTap = false;

public:
    static inline bool WasDebugKeyPressed = false;

    // The primary pointer's position in pixels; z is 0.
    virtual engine::Vector3 TouchPosition() const;
    virtual engine::Vector3 Drag3D();
    // The drag since the press in pixels, unscaled.
    virtual engine::Vector2 Drag2D() const;
    virtual bool IsInputDown() const;
    virtual void InputDown();
    virtual void InputUp();

    // The drag scaled per axis by DragSensitivity and the screen ratio.
    engine::Vector2 Drag();
    // The last frame's pointer movement, scaled like Drag and never thresholded.
    engine::Vector2 DeltaDrag();
    engine::Vector3 TapStartPosition() const { return m_InputDownPos; }
    // Forgets the press, silently.
    void ResetValues();

    // Both are computed on first use and kept for the manager's life.
    float GetScreenPhysicalSize();
    engine::Vector2 GetScreenRatio();

    int ExecutionOrder() const override { return eExecutionOrderBase::InputManager; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Every frame, in every game state.
    void Update() override;

    // The configuration's Input group; its defaults when there is no configuration.
    static const InputVariablesEditor& InputSettings();
};

}  // namespace CopperleafSDK
