/*
 * Moves the camera rig in separate layers: tweened poses on the rotator and hand nodes, following
 * and turning on the rig's own object, and easing, looking and shaking on the camera itself. Level
 * loads and state changes arrive as flow events and end in ApplyPosition, while the per-step moves
 * are there for the subclass to call. Shaking, looking and easing back all write the camera's own
 * transform, so IsShakeAllowed decides when a shake may take part.
 */
#include "framework/camera/CameraBehaviourBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "platform/tween/TransformTweens.h"

namespace CopperleafSDK {
namespace {

using engine::Transform;
using engine::Vector3;

const CameraVariablesEditor& CameraConfig() { return GameConfig::OrDefaults().Camera; }

Transform* NodeOf(const engine::Ref<engine::GameObject>& i_Node) {
    engine::GameObject* node = i_Node.Get();
    return node ? &node->transform() : nullptr;
}

}  // namespace

const CameraMouvementsData& CameraBehaviourBase::CameraSettings() const { return CameraConfig().CameraMouvements; }
const CameraZoomData& CameraBehaviourBase::CameraZoom() const { return CameraConfig().ZoomData; }
const CameraPositionsData& CameraBehaviourBase::Positions() const { return CameraConfig().CameraPositions; }

void CameraBehaviourBase::OnEnable() {
    // The nodes must be wired before this runs: with empty nodes the pose moves nothing, and it is
    // not tried again until the next level load or state change.
    SetPosition(eGameState::Idle);
    GameManagerBase::OnLevelLoaded.Add(this, &CameraBehaviourBase::resetCamera);
    GameManagerBase::OnGameStateChange.Add(this, &CameraBehaviourBase::gameStateChangeCallback);
}

void CameraBehaviourBase::OnDisable() {
    GameManagerBase::OnLevelLoaded.Remove(this, &CameraBehaviourBase::resetCamera);
    GameManagerBase::OnGameStateChange.Remove(this, &CameraBehaviourBase::gameStateChangeCallback);
}

void CameraBehaviourBase::Start() {
    // Searched for only when none was wired, so a camera given through SetMainCamera is kept.
    if (!m_Camera) m_Camera = gameObject().GetComponentInChildren<engine::Camera>();
}

void CameraBehaviourBase::SetPosition(eGameState i_State) {
    // Cleared before the lookup, so it turns false even for a state without a pose; a finished
    // hand tween sets it again.
    CameraInPosition = false;
    if (const CameraPositions* position = Positions().GetCameraPosition(i_State)) ApplyPosition(*position);
}

void CameraBehaviourBase::SetPositionInstantly(eGameState i_State) {
    if (const CameraPositions* position = Positions().GetCameraPosition(i_State)) ApplyPositionInstantly(*position);
}

void CameraBehaviourBase::resetCamera() { SetPosition(eGameState::Idle); }

void CameraBehaviourBase::resetCameraInstantly() { SetPositionInstantly(eGameState::Idle); }

void CameraBehaviourBase::gameStateChangeCallback() {
    // Looked up, never created: the flow manager is the one raising this event.
    if (const GameManagerBase* flow = scene().FindFirstObjectOfType<GameManagerBase>()) SetPosition(flow->GameState());
}

void CameraBehaviourBase::ApplyPosition(const CameraPositions& i_Position) {
    Transform* rotator = NodeOf(RotatorNode);
    Transform* hand = NodeOf(HandNode);
    // Old tweens go first, otherwise a running or delayed one from the previous state would keep
    // pulling its node towards the old pose.
    if (rotator) platform::KillTweensOf(*rotator);
    if (hand) platform::KillTweensOf(*hand);
    if (rotator) {
        platform::LocalRotateTo(*rotator, i_Position.RotatorRotation, i_Position.Durration, platform::RotateMode::Shortest)
            .SetEase(i_Position.EaseType)
            .SetDelay(i_Position.Delay);
    }
    if (hand) {
        // The tween may outlast this behaviour, so its callback holds a Ref and checks it instead
        // of capturing this. The rotator's tween has the same duration and delay, so the hand's
        // completion stands for both.
        engine::Ref<CameraBehaviourBase> self(this);
        platform::LocalMoveTo(*hand, i_Position.HandPosition, i_Position.Durration)
            .SetEase(i_Position.EaseType)
            .SetDelay(i_Position.Delay)
            .OnComplete([self] {
                if (CameraBehaviourBase* camera = self.Get()) camera->OnCompleteTween();
            });
    }
}

void CameraBehaviourBase::ApplyPositionInstantly(const CameraPositions& i_Position) {
    if (Transform* rotator = NodeOf(RotatorNode)) rotator->SetLocalEulerAngles(i_Position.RotatorRotation);
    if (Transform* hand = NodeOf(HandNode)) hand->SetLocalPosition(i_Position.HandPosition);
}

void CameraBehaviourBase::OnCompleteTween() { CameraInPosition = true; }

void CameraBehaviourBase::FollowTarget(const Transform& i_Target) {
    const CameraMouvementsData& settings = CameraSettings();
    // A fraction of the remaining distance, not a fixed length, so the rig slows as it closes in.
    // Speed 5 with a 0.02 s step gives 0.1: a tenth of the gap on an axis with factor 1, a
    // twentieth with factor 0.5, and no movement with factor 0.
    const float step = settings.MouvementSpeed * engine::Time::DeltaTime();
    const Vector3& factor = settings.MouvementSpeedVectorMultiply;
    const Vector3 from = transform().Position();
    const Vector3 to = i_Target.Position();
    m_DummyPosX = engine::math::Lerp(from.x, to.x, step * factor.x);
    m_DummyPosZ = engine::math::Lerp(from.z, to.z, step * factor.z);
    m_DummyPosY = engine::math::Lerp(from.y, to.y, step * factor.y);
    transform().SetPosition(Vector3(m_DummyPosX, m_DummyPosY, m_DummyPosZ));
}

void CameraBehaviourBase::LookAt(const Transform& i_Target) {
    engine::Camera* camera = m_Camera.Get();
    if (!camera) return;
    Transform& view = camera->transform();
    const Vector3 direction = engine::math::Normalized(i_Target.Position() - view.Position());
    m_DummyLookRotation = engine::math::LookRotation(direction);
    const float t = CameraSettings().LookAtSpeed * engine::Time::DeltaTime();
    view.SetRotation(engine::math::Slerp(view.Rotation(), m_DummyLookRotation, t));
}

void CameraBehaviourBase::RotateWithTarget(const Transform& i_Target) {
    const float t = CameraSettings().RotateWithTargetSpeed * engine::Time::DeltaTime();
    // Turns the rig's own object, so the nodes and the camera beneath it swing round too, unlike
    // LookAt, which turns the camera alone.
    transform().SetRotation(engine::math::Slerp(transform().Rotation(), i_Target.Rotation(), t));
}

void CameraBehaviourBase::ResetCameraLocal() {
    engine::Camera* camera = m_Camera.Get();
    if (!camera) return;
    Transform& view = camera->transform();
    // The return to rest shares LookAtSpeed. The clamp makes a large step land on the rest pose
    // instead of passing it: speed 60 over 0.02 s gives 1.2, which becomes 1.
    const float t = engine::math::Clamp01(CameraSettings().LookAtSpeed * engine::Time::DeltaTime());
    view.SetLocalPosition(engine::math::Lerp(view.LocalPosition(), Vector3(0.0f), t));
    view.SetLocalRotation(engine::math::Slerp(view.LocalRotation(), engine::math::Identity(), t));
}

bool CameraBehaviourBase::IsOnScreen(const Vector3& i_Position) {
    const engine::Camera* camera = m_Camera.Get();
    if (!camera) {
        // The other methods skip a missing camera silently; here the caller gets an answer, and
        // the log tells this false from a point that is off screen.
        engine::Log::Error("CameraBehaviour: '{}' has no camera to tell what is on screen", gameObject().Name());
        return false;
    }
    const Vector3 point = camera->WorldToScreenPoint(i_Position);
    m_DummyScreenPoint = engine::Vector2(point.x, point.y);
    return m_DummyScreenPoint.x > 0.0f && m_DummyScreenPoint.x < static_cast<float>(engine::Screen::Width()) &&
           m_DummyScreenPoint.y > 0.0f && m_DummyScreenPoint.y < static_cast<float>(engine::Screen::Height());
}

void CameraBehaviourBase::DoShakeRoutine(const CameraShakeData& i_Shake) {
    if (!IsShakeAllowed) return;
    // Two shakes would share m_TimeLeft and overwrite each other's offsets, so the old one is
    // stopped first.
    if (m_ShakeRoutine) StopCoroutine(m_ShakeRoutine);
    m_ShakeRoutine = StartCoroutine(ShakeRoutine(i_Shake));
}

// The shake data is taken by value because the coroutine goes on after its caller has returned,
// when a reference could be dangling.
engine::Routine CameraBehaviourBase::ShakeRoutine(CameraShakeData i_Shake) {
    if (i_Shake.Delay > 0.0f) co_await engine::WaitForSeconds{i_Shake.Delay};
    m_TimeLeft = i_Shake.Durration;
    if (engine::Camera* camera = m_Camera.Get()) {
        // The offsets below are absolute and either kind may be switched off, so both start from
        // zero; a kind that is not shaken would otherwise keep its old offset.
        camera->transform().SetLocalPosition(Vector3(0.0f));
        camera->transform().SetLocalEulerAngles(Vector3(0.0f));
    }
    // A duration of zero or less never enters the loop, which also keeps the division below from
    // dividing by zero.
    while (m_TimeLeft > 0.0f && IsShakeAllowed) {
        // Falls from 1 towards 0, so the curve is read from its end back to its start: with 0.2 s
        // left of 0.5 s, it is evaluated at 0.4.
        const float k = m_TimeLeft / i_Shake.Durration;
        engine::Camera* camera = m_Camera.Get();
        if (camera && i_Shake.ShakePosition) {
            m_PositionShakeMagnitude = i_Shake.EaseCurve.Evaluate(k) * i_Shake.PositionMagnitude;
            // Each axis draws its own random factor. A magnitude of 0.5 on an axis of 2 gives an
            // offset between -1 and 1, and an axis of 0 stays still.
            m_ShakeX = m_PositionShakeMagnitude * engine::Random::Range(-1.0f, 1.0f) * i_Shake.PositionAxis.x;
            m_ShakeY = m_PositionShakeMagnitude * engine::Random::Range(-1.0f, 1.0f) * i_Shake.PositionAxis.y;
            m_ShakeZ = m_PositionShakeMagnitude * engine::Random::Range(-1.0f, 1.0f) * i_Shake.PositionAxis.z;
            camera->transform().SetLocalPosition(Vector3(m_ShakeX, m_ShakeY, m_ShakeZ));
        }
        if (camera && i_Shake.ShakeRotation) {
            m_RotationShakeMagnitude = i_Shake.EaseCurve.Evaluate(k) * i_Shake.RotationMagnitude;
            // The shake members can be reused because the position has already been applied; they
            // now hold angles.
            m_ShakeX = m_RotationShakeMagnitude * engine::Random::Range(-1.0f, 1.0f) * i_Shake.RotationAxis.x;
            m_ShakeY = m_RotationShakeMagnitude * engine::Random::Range(-1.0f, 1.0f) * i_Shake.RotationAxis.y;
            m_ShakeZ = m_RotationShakeMagnitude * engine::Random::Range(-1.0f, 1.0f) * i_Shake.RotationAxis.z;
            camera->transform().SetLocalEulerAngles(Vector3(m_ShakeX, m_ShakeY, m_ShakeZ));
        }
        co_await engine::EndOfFrame{};
        m_TimeLeft -= engine::Time::DeltaTime();
    }
    co_await engine::NextFrame{};
    // Reached when the time runs out and when shakes are disallowed midway. A shake stopped by
    // DoShakeRoutine does not get here; its replacement zeroes the camera itself.
    if (engine::Camera* camera = m_Camera.Get()) {
        camera->transform().SetLocalPosition(Vector3(0.0f));
        camera->transform().SetLocalEulerAngles(Vector3(0.0f));
    }
}

}  // namespace CopperleafSDK
