#include "PhysicsTestScene.h"

#include "engine/physics/CapsuleBoxCollisionAlgorithm.h"
#include "engine/physics/ContactConfiguration.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace physics_test {
namespace {

using engine::CapsuleBoxCollisionAlgorithm;
using engine::Rigidbody;

// ---- The nearest points in the box's frame ----

struct ClosestCase {
    const char* Name;
    btVector3 Center;  // of the capsule's segment, in the box's frame
    btVector3 Half;    // centre to one end of the segment
    btVector3 PointOnBox;
    btVector3 Normal;
    float Distance;
};

class CapsuleBoxClosestTest : public ::testing::TestWithParam<ClosestCase> {};

// A 4 x 2 x 6 box (half extents 2, 1, 3) and a capsule of radius 0.5.
TEST_P(CapsuleBoxClosestTest, FindsTheNearestPointsAndTheNormalOutOfTheBox) {
    const ClosestCase& c = GetParam();
    const CapsuleBoxCollisionAlgorithm::Contact contact =
        CapsuleBoxCollisionAlgorithm::Closest(btVector3(2.0f, 1.0f, 3.0f), c.Center, c.Half, 0.5f);
    EXPECT_NEAR(contact.Distance, c.Distance, 1e-5f);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(contact.Normal[axis], c.Normal[axis], 1e-5f) << "normal, axis " << axis;
        EXPECT_NEAR(contact.PointOnBox[axis], c.PointOnBox[axis], 1e-5f) << "point, axis " << axis;
    }
}

const float k_Diagonal = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Poses, CapsuleBoxClosestTest,
    ::testing::Values(
        // Upright above the top face: the lower end is nearest.
        ClosestCase{"UprightAbove", {0.5f, 3.0f, 1.0f}, {0.0f, 1.5f, 0.0f}, {0.5f, 1.0f, 1.0f}, {0, 1, 0}, 0.0f},
        ClosestCase{"UprightHovering", {0.5f, 3.3f, 1.0f}, {0.0f, 1.5f, 0.0f}, {0.5f, 1.0f, 1.0f}, {0, 1, 0}, 0.3f},
        ClosestCase{"UprightSunkLessThanItsRadius", {0.5f, 2.8f, 1.0f}, {0.0f, 1.5f, 0.0f}, {0.5f, 1.0f, 1.0f},
                    {0, 1, 0}, -0.2f},
        // Upright beside the box: a whole stretch of the segment is nearest, the first point kept.
        ClosestCase{"BesideTheSide", {3.0f, 0.2f, 0.0f}, {0.0f, 1.5f, 0.0f}, {2.0f, -1.0f, 0.0f}, {1, 0, 0}, 0.5f},
        // Beyond an edge: the normal points away from the edge.
        ClosestCase{"OverAnEdge", {3.0f, 3.5f, 0.0f}, {0.0f, 1.5f, 0.0f}, {2.0f, 1.0f, 0.0f},
                    {k_Diagonal, k_Diagonal, 0}, std::sqrt(2.0f) - 0.5f},
        // Lying across the top, tilted: the lower end is nearest.
        ClosestCase{"TiltedAcrossTheTop", {0.0f, 2.0f, 0.0f}, {1.0f, 0.5f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {0, 1, 0},
                    0.0f},
        // Lying flat under the bottom face, crossing it from side to side.
        ClosestCase{"FlatBelow", {0.0f, -1.25f, 0.0f}, {0.0f, 0.0f, 5.0f}, {0.0f, -1.0f, -3.0f}, {0, -1, 0},
                    -0.25f},
        // The segment's end inside the box, 0.25 below the top face: out through the top.
        ClosestCase{"EndBelowTheTop", {0.5f, 2.25f, 1.0f}, {0.0f, 1.5f, 0.0f}, {0.5f, 1.0f, 1.0f}, {0, 1, 0},
                    -0.75f},
        // Deep inside near the +x side: out through the side, the least travel.
        ClosestCase{"DeepNearASide", {1.7f, 0.0f, 0.0f}, {0.0f, 0.2f, 0.0f}, {2.0f, -0.2f, 0.0f}, {1, 0, 0},
                    -0.8f},
        // Through the whole box along z: the shortest way out is through the bottom.
        ClosestCase{"SpearedAlongItsLength", {0.0f, -0.6f, 0.0f}, {0.0f, 0.0f, 4.0f}, {0.0f, -1.0f, -3.0f},
                    {0, -1, 0}, -0.9f}),
    [](const ::testing::TestParamInfo<ClosestCase>& info) { return std::string(info.param.Name); });

// The exact distance against brute force along the segment, for segments of every slant.
TEST(CapsuleBoxClosestSearchTest, MatchesSamplingAlongTheSegment) {
    const btVector3 halfExtents(2.0f, 0.5f, 1.0f);
    for (int pose = 0; pose < 200; ++pose) {
        const float a = static_cast<float>(pose);
        const btVector3 center(3.0f * std::sin(a * 1.3f), 2.0f * std::cos(a * 0.7f) + 1.0f, 2.5f * std::sin(a * 2.1f));
        const btVector3 half(std::cos(a * 0.9f), std::sin(a * 1.7f), 0.8f * std::cos(a * 3.1f));
        const CapsuleBoxCollisionAlgorithm::Contact contact =
            CapsuleBoxCollisionAlgorithm::Closest(halfExtents, center, half, 0.0f);
        float sampled = 1e9f;
        for (int i = 0; i <= 4000; ++i) {
            const btVector3 point = center + half * (-1.0f + static_cast<float>(i) / 2000.0f);
            btVector3 clamped = point;
            clamped.setMax(-halfExtents);
            clamped.setMin(halfExtents);
            sampled = std::min(sampled, (point - clamped).length());
        }
        if (sampled < 1e-3f) continue;  // the segment meets the box: distance is by face, not nearest point
        EXPECT_NEAR(contact.Distance, sampled, 2e-3f) << "pose " << pose;
        EXPECT_LE(contact.Distance, sampled + 1e-5f) << "pose " << pose;
    }
}

// ---- The pair as the library sees it, in both orders ----

// A collision world with the engine's contact setup and nothing else.
struct BareWorld {
    btDefaultCollisionConstructionInfo info;
    engine::ContactConfiguration configuration{info};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btCapsuleShape capsuleShape{0.45f, 1.3f};
    btBoxShape boxShape{btVector3(5.0f, 0.5f, 5.0f)};
    btCollisionObject capsule;
    btCollisionObject box;

    explicit BareWorld(bool boxFirst) {
        capsule.setCollisionShape(&capsuleShape);
        box.setCollisionShape(&boxShape);
        // A box turned about y, and a capsule 0.01 above its top face at y = 0.5.
        box.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.6f), btVector3(0.0f, 0.0f, 0.0f)));
        capsule.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(1.0f, 0.5f + 0.01f + 1.1f, 0.5f)));
        if (boxFirst) world.addCollisionObject(&box);
        world.addCollisionObject(&capsule);
        if (!boxFirst) world.addCollisionObject(&box);
    }
};

class CapsuleBoxPairOrderTest : public ::testing::TestWithParam<bool> {};

TEST_P(CapsuleBoxPairOrderTest, ReportsTheContactOnTheRightBodies) {
    BareWorld bare(GetParam());
    bare.world.performDiscreteCollisionDetection();
    ASSERT_EQ(bare.dispatcher.getNumManifolds(), 1);
    const btPersistentManifold* manifold = bare.dispatcher.getManifoldByIndexInternal(0);
    ASSERT_EQ(manifold->getNumContacts(), 1);
    const btManifoldPoint& point = manifold->getContactPoint(0);
    const bool capsuleFirst = manifold->getBody0() == &bare.capsule;
    const btVector3 onCapsule = capsuleFirst ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
    const btVector3 onBox = capsuleFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
    // The normal points from the second body to the first.
    const btVector3 up = capsuleFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    EXPECT_NEAR(point.getDistance(), 0.01f, 1e-5f);
    EXPECT_NEAR(up.y(), 1.0f, 1e-5f);
    EXPECT_NEAR(onBox.y(), 0.5f, 1e-5f);
    EXPECT_NEAR(onCapsule.y(), 0.51f, 1e-5f);
    EXPECT_NEAR(onBox.x(), 1.0f, 1e-5f);
    EXPECT_NEAR(onBox.z(), 0.5f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Orders, CapsuleBoxPairOrderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BoxFirst" : "CapsuleFirst");
                         });

// ---- Capsules on boxes in a running world ----

// A fighter-like body: an upright capsule that cannot turn, standing on its lowest point.
class CapsuleOnBoxTest : public PhysicsTestScene {
protected:
    static constexpr float k_Radius = 0.45f;
    static constexpr float k_Height = 2.2f;

    Rigidbody* Fighter(const Vector3& feet) {
        GameObject* object = Object("Fighter", feet);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(k_Radius);
        capsule->SetHeight(k_Height);
        capsule->SetCenter(Vector3(0.0f, k_Height * 0.5f, 0.0f));
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(60.0f);
        body->SetFreezeRotation(true);
        return body;
    }

    engine::BoxCollider* TurnedBox(const Vector3& position, const Vector3& size, const Vector3& euler) {
        engine::BoxCollider* box = StaticBox("Box", position, Vector3(1.0f));
        box->transform().SetLocalEulerAngles(euler);
        box->transform().SetLocalScale(size);
        return box;
    }

    // The feet's highest and lowest height over the given steps.
    std::pair<float, float> HeightRange(Rigidbody& body, int steps) {
        float low = body.Position().y;
        float high = low;
        for (int i = 0; i < steps; ++i) {
            StepPhysics(1);
            low = std::min(low, body.Position().y);
            high = std::max(high, body.Position().y);
        }
        return {low, high};
    }
};

struct RestCase {
    const char* Name;
    Vector3 Size;   // of the box, which is scaled from a unit box as the arenas' are
    Vector3 Euler;  // its turn about y keeps the top face level
    float Top;
    bool BoxFirst;  // which of the two the broadphase pairs first
};

class CapsuleRestTest : public CapsuleOnBoxTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(CapsuleRestTest, SettlesOnTheTopFaceWithoutSinkingOrJitter) {
    const RestCase& c = GetParam();
    Rigidbody* fighter = nullptr;
    if (!c.BoxFirst) fighter = Fighter(Vector3(0.3f, c.Top + 1.0f, -0.2f));
    TurnedBox(Vector3(0.0f, c.Top - c.Size.y * 0.5f, 0.0f), c.Size, c.Euler);
    if (c.BoxFirst) fighter = Fighter(Vector3(0.3f, c.Top + 1.0f, -0.2f));

    StepPhysics(150);
    const auto [low, high] = HeightRange(*fighter, 100);
    EXPECT_NEAR(low, c.Top, 0.03f) << "the capsule's lowest point should rest on the top face";
    EXPECT_LT(high - low, 0.002f) << "the resting capsule should keep still";
    EXPECT_NEAR(fighter->Position().x, 0.3f, 0.01f);
    EXPECT_NEAR(fighter->Position().z, -0.2f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Floors, CapsuleRestTest,
    ::testing::Values(RestCase{"Floor", {20.0f, 1.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, 0.0f, false},
                      RestCase{"FloorPairedFirst", {20.0f, 1.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, 0.0f, true},
                      RestCase{"TurnedThinPlatform", {6.0f, 0.2f, 3.0f}, {0.0f, 37.0f, 0.0f}, 1.5f, false},
                      RestCase{"UpsideDownBox", {6.0f, 2.0f, 6.0f}, {180.0f, 0.0f, 0.0f}, -2.0f, true}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.Name); });

// On a slope turned about x, the capsule's round bottom slides down it and never sinks into it.
TEST_F(CapsuleOnBoxTest, SlidesDownASlopeOnItsSurface) {
    engine::BoxCollider* slope = TurnedBox(Vector3(0.0f), Vector3(10.0f, 1.0f, 30.0f), Vector3(35.0f, 0.0f, 0.0f));
    const Vector3 normal = slope->transform().Rotation() * Vector3(0.0f, 1.0f, 0.0f);
    const Vector3 downhill = glm::normalize(Vector3(0.0f, -1.0f, 0.0f) - normal * -normal.y);
    Rigidbody* fighter = Fighter(Vector3(0.0f, 3.0f, 0.0f));
    StepPhysics(60);
    const Vector3 start = fighter->Position();
    for (int i = 0; i < 40; ++i) {
        StepPhysics(1);
        const Vector3 lowestCenter = fighter->Position() + Vector3(0.0f, k_Radius, 0.0f);
        const float gap = glm::dot(lowestCenter, normal) - 0.5f - k_Radius;
        EXPECT_NEAR(gap, 0.0f, 0.03f) << "step " << i;
    }
    EXPECT_GT(glm::dot(fighter->Position() - start, downhill), 0.2f) << "the capsule should slide down the slope";
}

// Walked past a platform's edge, the capsule rolls over it and falls rather than hanging on.
TEST_F(CapsuleOnBoxTest, FallsOffAnEdge) {
    StaticBox("Platform", Vector3(0.0f, -0.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    Rigidbody* fighter = Fighter(Vector3(1.0f, 0.0f, 0.0f));
    StepPhysics(20);
    ASSERT_NEAR(fighter->Position().y, 0.0f, 0.03f);
    for (int i = 0; i < 60; ++i) {
        fighter->SetVelocity(Vector3(3.0f, fighter->Velocity().y, 0.0f));
        StepPhysics(1);
    }
    EXPECT_GT(fighter->Position().x, 2.5f);
    EXPECT_LT(fighter->Position().y, -1.0f) << "past the edge the capsule should fall";
}

// Pushed sideways against a wall, the capsule stops at the wall's face.
TEST_F(CapsuleOnBoxTest, IsStoppedByAWall) {
    Ground();
    StaticBox("Wall", Vector3(3.0f, 1.0f, 0.0f), Vector3(1.0f, 2.0f, 6.0f));
    Rigidbody* fighter = Fighter(Vector3(0.0f, 0.0f, 0.0f));
    for (int i = 0; i < 80; ++i) {
        fighter->SetVelocity(Vector3(4.0f, fighter->Velocity().y, 0.0f));
        StepPhysics(1);
    }
    EXPECT_NEAR(fighter->Position().x, 2.5f - k_Radius, 0.03f);
    EXPECT_NEAR(fighter->Position().y, 0.0f, 0.03f);
}

// Falling fast onto a thin box, the capsule is caught on top rather than passing through.
TEST_F(CapsuleOnBoxTest, AFastFallOntoAThinBoxIsCaught) {
    StaticBox("Thin", Vector3(0.0f, -0.1f, 0.0f), Vector3(10.0f, 0.2f, 10.0f));
    Rigidbody* fighter = Fighter(Vector3(0.0f, 3.0f, 0.0f));
    fighter->SetVelocity(Vector3(0.0f, -100.0f, 0.0f));
    StepPhysics(100);
    EXPECT_NEAR(fighter->Position().y, 0.0f, 0.05f);
}

// Started half sunk into the floor, the capsule is pushed straight up out of it.
TEST_F(CapsuleOnBoxTest, ADeepPenetrationIsPushedOutThroughTheNearestFace) {
    StaticBox("Block", Vector3(0.0f, -1.0f, 0.0f), Vector3(10.0f, 2.0f, 10.0f));
    Rigidbody* fighter = Fighter(Vector3(1.0f, -1.2f, 2.0f));
    StepPhysics(120);
    EXPECT_NEAR(fighter->Position().y, 0.0f, 0.03f);
    EXPECT_NEAR(fighter->Position().x, 1.0f, 0.02f);
    EXPECT_NEAR(fighter->Position().z, 2.0f, 0.02f);
}

}  // namespace
}  // namespace physics_test
