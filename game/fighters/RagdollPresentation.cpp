#include "game/fighters/RagdollPresentation.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/RagdollController.h"

#include <algorithm>

namespace {

constexpr int k_Iterations = 6;
constexpr float k_Damping = 0.985f;      // of the points' speed per frame, for air and joints
constexpr float k_PointRadius = 0.08f;   // how far above the floor a joint rests
constexpr float k_FloorFriction = 0.6f;  // of a point's sliding speed lost on the floor per frame
// A core that has dropped this far below the floor has left the arena: the floor no longer holds.
constexpr float k_OffFloorDepth = 0.6f;

// The turn that carries the frame of (first, second) at rest onto the frame they make now.
engine::Quaternion Frame(const engine::Vector3& i_First, const engine::Vector3& i_Second) {
    const engine::Vector3 x = engine::math::Normalized(i_First);
    engine::Vector3 z = glm::cross(x, i_Second);
    if (glm::dot(z, z) < 1e-10f) z = glm::cross(x, std::abs(x.y) < 0.9f ? engine::kUp : engine::kRight);
    z = engine::math::Normalized(z);
    const engine::Vector3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

void RagdollPresentation::AddBone(engine::GameObject& i_Bone, int i_Parent, const engine::Vector3& i_Tip) {
    Bone bone;
    bone.Node = &i_Bone;
    bone.Parent = i_Parent < static_cast<int>(m_Bones.size()) ? i_Parent : -1;
    bone.Tip = i_Tip;
    m_Bones.push_back(std::move(bone));
}

void RagdollPresentation::Update() {
    const RagdollController* ragdoll = m_Ragdoll.Get();
    if (engine::Application::IsHeadless() || !ragdoll || !ragdoll->IsRagdolled || !ragdoll->m_Core ||
        m_Bones.empty()) {
        m_Showing = false;
        return;
    }
    if (!m_Showing) Begin();
    const float delta = engine::Time::DeltaTime();
    if (delta > 0.0f) Simulate(delta);
    WritePoses();
}

void RagdollPresentation::Begin() {
    m_Showing = true;
    const std::size_t count = m_Bones.size();
    m_Points.clear();
    m_Links.clear();
    for (Bone& bone : m_Bones) {
        bone.Frame.clear();
        bone.RestOffsets.clear();
        m_Points.push_back(bone.Node ? bone.Node->transform().Position() : engine::Vector3(0.0f));
    }
    for (std::size_t i = 1; i < count; ++i) {
        if (m_Bones[i].Parent >= 0) m_Bones[static_cast<std::size_t>(m_Bones[i].Parent)].Frame.push_back(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < count; ++i) {
        Bone& bone = m_Bones[i];
        if (bone.Frame.empty()) {
            bone.Frame.push_back(static_cast<int>(m_Points.size()));
            m_Points.push_back(bone.Node ? bone.Node->transform().TransformPoint(bone.Tip) : m_Points[i]);
        }
        bone.RestRotation = bone.Node ? bone.Node->transform().Rotation() : engine::math::Identity();
        // Every two points of one bone keep their distance, so the bone moves as one piece.
        std::vector<int> piece{static_cast<int>(i)};
        piece.insert(piece.end(), bone.Frame.begin(), bone.Frame.end());
        for (std::size_t a = 0; a < piece.size(); ++a) {
            for (std::size_t b = a + 1; b < piece.size(); ++b) {
                const auto pa = static_cast<std::size_t>(piece[a]);
                const auto pb = static_cast<std::size_t>(piece[b]);
                m_Links.push_back({piece[a], piece[b], glm::length(m_Points[pb] - m_Points[pa])});
            }
        }
        for (int point : bone.Frame) bone.RestOffsets.push_back(m_Points[static_cast<std::size_t>(point)] - m_Points[i]);
    }
    // The core starts at the hips, but may have taken a physics step before this first look: the
    // body is carried to where it is.
    const engine::Rigidbody& core = *m_Ragdoll->m_Core;
    const engine::Vector3 carried = core.Position() - m_Points.front();
    for (engine::Vector3& point : m_Points) point += carried;
    const engine::Transform* level = m_Ragdoll->transform().Parent();
    m_Floor = level ? level->Position().y : 0.0f;
    // Every point starts with the core's speed, so the whole body leaves with the fling.
    const engine::Vector3 step = core.Velocity() * engine::Time::DeltaTime();
    m_Previous.resize(m_Points.size());
    for (std::size_t i = 0; i < m_Points.size(); ++i) m_Previous[i] = m_Points[i] - step;
}

void RagdollPresentation::Simulate(float i_Delta) {
    const engine::Vector3 fall = engine::Physics::Gravity() * (i_Delta * i_Delta);
    for (std::size_t i = 0; i < m_Points.size(); ++i) {
        const engine::Vector3 speed = (m_Points[i] - m_Previous[i]) * k_Damping;
        m_Previous[i] = m_Points[i];
        m_Points[i] += speed + fall;
    }
    const engine::Vector3 core = m_Ragdoll->m_Core->Position();
    const bool onFloor = core.y > m_Floor - k_OffFloorDepth;
    const float lowest = m_Floor + k_PointRadius;
    for (int iteration = 0; iteration < k_Iterations; ++iteration) {
        m_Points.front() = core;  // the hips go where the core goes
        for (const Link& link : m_Links) {
            engine::Vector3& a = m_Points[static_cast<std::size_t>(link.A)];
            engine::Vector3& b = m_Points[static_cast<std::size_t>(link.B)];
            const engine::Vector3 between = b - a;
            const float length = glm::length(between);
            if (length < 1e-6f) continue;
            const engine::Vector3 correction = between * ((length - link.Length) / length);
            if (link.A == 0) {
                b -= correction;
            } else {
                a += correction * 0.5f;
                b -= correction * 0.5f;
            }
        }
        if (!onFloor) continue;
        for (std::size_t i = 1; i < m_Points.size(); ++i) {
            engine::Vector3& point = m_Points[i];
            if (point.y >= lowest) continue;
            point.y = lowest;
            // Sliding on the floor slows the point down.
            engine::Vector3& previous = m_Previous[i];
            previous.x += (point.x - previous.x) * k_FloorFriction;
            previous.z += (point.z - previous.z) * k_FloorFriction;
        }
    }
    m_Points.front() = core;
}

void RagdollPresentation::WritePoses() {
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        const Bone& bone = m_Bones[i];
        engine::GameObject* object = bone.Node.Get();
        if (!object) continue;
        engine::Transform* node = &object->transform();
        engine::Quaternion turn;
        const engine::Vector3 first = m_Points[static_cast<std::size_t>(bone.Frame.front())] - m_Points[i];
        if (bone.Frame.size() >= 2) {
            const engine::Vector3 second = m_Points[static_cast<std::size_t>(bone.Frame[1])] - m_Points[i];
            turn = Frame(first, second) * glm::inverse(Frame(bone.RestOffsets[0], bone.RestOffsets[1]));
        } else {
            turn = engine::Quaternion(engine::math::Normalized(bone.RestOffsets[0]), engine::math::Normalized(first));
        }
        node->SetPosition(m_Points[i]);
        node->SetRotation(glm::normalize(turn * bone.RestRotation));
    }
}
