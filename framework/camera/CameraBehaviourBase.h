#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "framework/core/CameraMouvementsData.h"
#include "framework/core/CameraPositions.h"
#include "framework/core/CameraPositionsData.h"
#include "framework/core/CameraShakeData.h"
#include "framework/core/CameraZoomData.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/flow/eGameState.h"

namespace CopperleafSDK {

class CameraBehaviour;

// The game camera's rig, outermost first: this object (follows the target), RotatorNode (the
// pose's rotation), HandNode (the pose's position), ZoomNode (backs away along its depth) and the
// camera, which eases back to rest, can look at a target and can be shaken. A pose per game state
// comes from the configuration and is tweened to when the state changes.
class CameraBehaviourBase : public Singleton<CameraBehaviour> {
public:
    bool IsShakeAllowed = true;

protected:
    engine::Ref<engine::Camera> m_Camera;

public:
    // Set by the rig (CameraRig). An empty node is skipped without a word: a camera made on
    // demand, for a fighter in a world without a rig, has none.
    engine::Ref<engine::GameObject> RotatorNode;
    engine::Ref<engine::GameObject> HandNode;
    engine::Ref<engine::GameObject> ZoomNode;
    // The last tweened pose has been reached.
    bool CameraInPosition = false;

    const CameraMouvementsData& CameraSettings() const;
    const CameraZoomData& CameraZoom() const;
    const CameraPositionsData& Positions() const;
    engine::Camera* MainCamera() const { return m_Camera.Get(); }
    void SetMainCamera(engine::Camera* i_Camera) { m_Camera = i_Camera; }

    // The state's pose, tweened or at once; a state without a pose leaves the rig as it is.
    void SetPosition(eGameState i_State);
    void SetPositionInstantly(eGameState i_State);
    void resetCamera();
    void resetCameraInstantly();
    void gameStateChangeCallback();

    void ApplyPosition(const CameraPositions& i_Position);
    void ApplyPositionInstantly(const CameraPositions& i_Position);
    void OnCompleteTween();

    // The per-step moves; the physics step is their time step.
    void FollowTarget(const engine::Transform& i_Target);
    void LookAt(const engine::Transform& i_Target);
    void RotateWithTarget(const engine::Transform& i_Target);
    void ResetCameraLocal();

    // Inside the screen, edges excluded; the depth is not tested.
    bool IsOnScreen(const engine::Vector3& i_Position);

    // Replaces a running shake; ignored while shakes are not allowed.
    void DoShakeRoutine(const CameraShakeData& i_Shake);

    int ExecutionOrder() const override { return eExecutionOrderBase::CameraBehaviour; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Routine ShakeRoutine(CameraShakeData i_Shake);

    float m_DummyPosX = 0.0f;
    float m_DummyPosY = 0.0f;
    float m_DummyPosZ = 0.0f;
    engine::Quaternion m_DummyLookRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector2 m_DummyScreenPoint{0.0f};
    engine::RoutineHandle m_ShakeRoutine;
    float m_TimeLeft = 0.0f;
    float m_PositionShakeMagnitude = 0.0f;
    float m_RotationShakeMagnitude = 0.0f;
    float m_ShakeX = 0.0f;
    float m_ShakeY = 0.0f;
    float m_ShakeZ = 0.0f;
};

}  // namespace CopperleafSDK
