#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <utility>

class btDiscreteDynamicsWorld;
class btTypedConstraint;

namespace engine {

class BodyProxy;
class Joint;

// The physics library's side of one `Joint`: the constraint, built once both bodies are in the
// world. The frames are taken from the bodies' poses the first time and kept for later rebuilds
// (after a body's shape changed, say), so the rest pose does not drift.
class JointProxy {
public:
    JointProxy(Joint& owner, btDiscreteDynamicsWorld& world);
    ~JointProxy();
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;

    Joint& Owner() const { return *m_Owner; }
    bool IsBuilt() const { return m_Constraint != nullptr; }
    bool Uses(const BodyProxy& body) const { return m_Body == &body || m_Connected == &body; }

    // Both bodies must be in the world; a null `connected` ties the body to the world. Between
    // bodies of which neither is dynamic the constraint holds nothing, and the library is spared
    // it until one of them changes kind (which rebuilds the joint).
    void Build(BodyProxy& body, BodyProxy* connected);
    void Unbuild();
    // The next build takes the frames afresh from the poses of that moment.
    void Reframe() { m_Framed = false; }
    // True the first time only, so that a misconfigured joint is reported once, not every step.
    bool FirstReport() { return !std::exchange(m_Reported, true); }

private:
    void TakeFrames(const BodyProxy& body, const BodyProxy* connected);

    Joint* m_Owner;
    btDiscreteDynamicsWorld* m_World;
    std::unique_ptr<btTypedConstraint> m_Constraint;
    bool m_InLibrary = false;
    BodyProxy* m_Body = nullptr;
    BodyProxy* m_Connected = nullptr;

    // Each frame in its body's pivot space (the world's, for no connected body).
    bool m_Reported = false;
    bool m_Framed = false;
    const BodyProxy* m_FramedWith = nullptr;
    Vector3 m_AnchorInBody{0.0f};
    Quaternion m_FrameInBody{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_AnchorInConnected{0.0f};
    Quaternion m_FrameInConnected{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
