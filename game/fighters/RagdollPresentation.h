#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

class RagdollController;

// The floppy body a window shows while a fighter is down: each bone's joint is a point that
// swings under gravity, kept at its length from its neighbours, lands on the floor and is dragged
// along by the ragdoll's core, which is pinned to the hips. It only writes the bones' poses,
// which nothing in play reads, so it runs with a window only and a headless run skips it.
class RagdollPresentation : public engine::Component {
public:
    engine::Ref<RagdollController> m_Ragdoll;

    // Bones parents first; i_Parent is an index into the bones added so far, or -1. A bone without
    // children gets a tip at i_Tip (in its own frame), so its turn can be seen.
    void AddBone(engine::GameObject& i_Bone, int i_Parent, const engine::Vector3& i_Tip);
    bool IsShowing() const { return m_Showing; }

protected:
    void Update() override;

private:
    struct Bone {
        engine::Ref<engine::GameObject> Node;
        int Parent = -1;
        engine::Vector3 Tip{0.0f};
        std::vector<int> Frame;                  // the points that turn it: children, or its tip
        std::vector<engine::Vector3> RestOffsets;  // from its joint to them, at the start
        engine::Quaternion RestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Link {
        int A;
        int B;
        float Length;
    };

    void Begin();
    void Simulate(float i_Delta);
    void WritePoses();

    std::vector<Bone> m_Bones;
    std::vector<engine::Vector3> m_Points;  // the bones' joints, then the tips
    std::vector<engine::Vector3> m_Previous;
    std::vector<Link> m_Links;
    float m_Floor = 0.0f;
    bool m_Showing = false;
};
