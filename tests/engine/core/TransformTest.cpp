/*
 * Checks transform hierarchies and the rotation and vector maths under them. The first fixture
 * covers parenting, lookup and activation. The second builds a root, middle and leaf chain with a
 * spare parent, and compares what the transforms report with poses recomputed from local values;
 * its case tables apply their changes one after another to the same chain, so a case starts from
 * what the one before it left. The remaining tests pin down the maths conventions: degrees, Y up,
 * Z forward, and the order in which turns are applied.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include "engine/core/Log.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::Vector3;
namespace math = engine::math;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
    // Bound from runner, so it must be declared after it: members are initialised in declaration
    // order.
    engine::Scene& scene = runner.scene();
};

TEST_F(TransformTest, ChildWorldPoseComposesItsParents) {
    auto& parent = scene.CreateGameObject("parent")->transform();
    auto& child = scene.CreateGameObject("child", &parent)->transform();
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(math::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2.0f));
    child.SetLocalPosition({0, 0, 1});
    // The local offset is scaled, turned, then moved: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0),
    // then (3, 0, 0).
    ExpectNear(child.Position(), {3, 0, 0});  // forward of a 90° turn is +x, doubled
    ExpectNear(child.Forward(), {1, 0, 0});
    // The way back undoes this in reverse: less the parent's position it is (0, 0, 4), turned back
    // (-4, 0, 0), and halved (-2, 0, 0).
    child.SetPosition({1, 0, 4});
    ExpectNear(child.LocalPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    auto& a = scene.CreateGameObject("a")->transform();
    auto& b = scene.CreateGameObject("b")->transform();
    auto& item = scene.CreateGameObject("item")->transform();
    a.SetPosition({10, 0, 0});
    item.SetPosition({1, 2, 3});

    // By default the world pose stays and the local position is solved for: 1 - 10 gives -9 in x.
    item.SetParent(&a);
    ExpectNear(item.Position(), {1, 2, 3});
    ExpectNear(item.LocalPosition(), {-9, 2, 3});

    // With false the local values stay instead. The item also leaves a's child list as it joins
    // b's.
    item.SetParent(&b, false);
    ExpectNear(item.LocalPosition(), {-9, 2, 3});
    EXPECT_EQ(b.GetChild(0), &item);
    EXPECT_EQ(a.ChildCount(), 0);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    auto& a = scene.CreateGameObject("a")->transform();
    auto& b = scene.CreateGameObject("b", &a)->transform();
    // Has to exist before the refused call to catch its error. Accepting the call would close a
    // loop, and a walk up through Parent() would never end.
    engine::LogCapture log;
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(TransformTest, SiblingsAndFindByPath) {
    auto& root = scene.CreateGameObject("root")->transform();
    auto& hips = scene.CreateGameObject("Hips", &root)->transform();
    auto& spine = scene.CreateGameObject("Spine", &hips)->transform();
    auto& head = scene.CreateGameObject("Head", &root)->transform();
    // Find follows a slash-separated path, while FindDeep takes a bare name and reaches the
    // grandchild.
    EXPECT_EQ(root.Find("Hips/Spine"), &spine);
    EXPECT_EQ(root.Find("Hips/Nope"), nullptr);
    EXPECT_EQ(root.FindDeep("Spine"), &spine);
    EXPECT_EQ(head.GetSiblingIndex(), 1);
    head.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &head);
    EXPECT_EQ(hips.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    auto* hidden = scene.CreateGameObject("hidden");
    hidden->SetActive(false);
    auto* item = scene.CreateGameObject("item");
    item->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(item->ActiveInHierarchy());
    // Nothing calls SetActive on the item itself, so leaving the hidden parent is enough to make
    // it active again.
    item->transform().SetParent(nullptr);
    EXPECT_TRUE(item->ActiveInHierarchy());
}

// A three-level chain with a turn, an offset and a scale at every level, and a spare parent.
class TransformCacheTest : public TransformTest {
protected:
    // The leaf has no turn of its own, so its total scale stays a component-wise product even
    // after a case gives the middle the uneven scale (1, 0.5, 2). The version test sets some of
    // these values again and expects no change, so the two must match.
    void SetUp() override {
        root.SetLocalPosition({1, 2, 3});
        root.SetLocalEulerAngles({0, 30, 0});
        root.SetLocalScale(Vector3(2.0f));
        mid.SetLocalPosition({0, 1, 0});
        mid.SetLocalEulerAngles({20, 0, 10});
        leaf.SetLocalPosition({0.5f, 0, 1});
        leaf.SetLocalScale({1, 3, 1});
        other.SetLocalPosition({-4, 0, 0});
        other.SetLocalEulerAngles({0, -90, 0});
    }

    // The world pose from the local values alone, as the definition has it.
    static glm::mat4 Composed(const engine::Transform& t) {
        glm::mat4 world(1.0f);
        // Climbs from the transform to its root, putting each parent's matrix on the left, so the
        // leaf gives root * (mid * leaf).
        for (const engine::Transform* at = &t; at; at = at->Parent()) {
            const glm::mat4 local = glm::translate(glm::mat4(1.0f), at->LocalPosition()) *
                                    glm::mat4_cast(at->LocalRotation()) * glm::scale(glm::mat4(1.0f), at->LocalScale());
            world = local * world;
        }
        return world;
    }

    // The same, multiplied out from the root down in full products, as the saved runs were
    // played with: the kept pose must carry exactly these numbers, or a seed stops replaying.
    static glm::mat4 ComposedFromRoot(const engine::Transform& t) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) *
                                glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0f), t.LocalScale());
        // Groups the products as (root * mid) * leaf. Float products are not associative, so this
        // can differ from Composed in the last bits although both describe the same pose.
        return t.Parent() ? ComposedFromRoot(*t.Parent()) * local : local;
    }

    static void ExpectWorldPoseFromLocals(const engine::Transform& t) {
        // Compared exactly, since the same products in the same grouping must give the same
        // floats. The checks below work from other groupings and allow a tolerance.
        EXPECT_EQ(t.LocalToWorldMatrix(), ComposedFromRoot(t));
        const glm::mat4 world = Composed(t);
        engine::Quaternion rotation = math::Identity();
        Vector3 scale(1.0f);
        for (const engine::Transform* at = &t; at; at = at->Parent()) {
            rotation = at->LocalRotation() * rotation;
            scale *= at->LocalScale();
        }
        ExpectNear(t.Position(), Vector3(world[3]));
        EXPECT_LT(math::Angle(t.Rotation(), rotation), 1e-2f);
        ExpectNear(t.LossyScale(), scale);
        ExpectNear(t.TransformPoint({1, 1, 1}), Vector3(world * glm::vec4(1, 1, 1, 1)));
        ExpectNear(t.InverseTransformPoint(t.TransformPoint({2, -1, 0.5f})), {2, -1, 0.5f}, 1e-3f);
    }

public:
    // A parent must be declared before the children that name it. The members are public because
    // the lambdas in PoseChanges, a free function, use them.
    engine::Transform& root = scene.CreateGameObject("root")->transform();
    engine::Transform& mid = scene.CreateGameObject("mid", &root)->transform();
    engine::Transform& leaf = scene.CreateGameObject("leaf", &mid)->transform();
    engine::Transform& sibling = scene.CreateGameObject("sibling", &mid)->transform();
    engine::Transform& other = scene.CreateGameObject("other")->transform();
};

// Every way of changing a transform above the leaf, or the leaf itself, one after another.
struct PoseChange {
    const char* What;
    void (*Apply)(TransformCacheTest&);
};

// Order matters, since the entries are applied in turn to one chain: changes to the root come
// before the middle leaves it, after which they would no longer reach the leaf.
std::vector<PoseChange> PoseChanges() {
    return {
        {"local position of the root", [](TransformCacheTest& t) { t.root.SetLocalPosition({5, 0, 0}); }},
        {"local rotation of the middle", [](TransformCacheTest& t) { t.mid.SetLocalRotation(math::Euler(0, 45, 0)); }},
        {"local angles of the root", [](TransformCacheTest& t) { t.root.SetLocalEulerAngles({10, 0, 0}); }},
        {"local scale of the middle", [](TransformCacheTest& t) { t.mid.SetLocalScale({1, 0.5f, 2}); }},
        {"world position of the middle", [](TransformCacheTest& t) { t.mid.SetPosition({0, 0, -3}); }},
        {"world rotation of the root", [](TransformCacheTest& t) { t.root.SetRotation(math::Euler(0, 0, 90)); }},
        {"a turn of the middle", [](TransformCacheTest& t) { t.mid.Rotate({0, 90, 0}); }},
        {"a turn of the root in world axes", [](TransformCacheTest& t) { t.root.Rotate({0, 0, 45}, false); }},
        {"a move of the root", [](TransformCacheTest& t) { t.root.Translate({0, -2, 0}); }},
        {"the middle looking somewhere", [](TransformCacheTest& t) { t.mid.LookAt({10, 0, 10}); }},
        {"the middle under another parent, local values kept",
         [](TransformCacheTest& t) { t.mid.SetParent(&t.other, false); }},
        {"the middle under another parent, world pose kept", [](TransformCacheTest& t) { t.mid.SetParent(&t.other); }},
        {"the middle made a root", [](TransformCacheTest& t) { t.mid.SetParent(nullptr, false); }},
        {"the leaf itself moved", [](TransformCacheTest& t) { t.leaf.SetLocalPosition({0, -1, 0}); }},
    };
}

// The world pose is kept between changes; every way of changing a transform above must reach it.
TEST_F(TransformCacheTest, AKeptWorldPoseFollowsEveryChangeAbove) {
    for (const PoseChange& change : PoseChanges()) {
        SCOPED_TRACE(change.What);
        ExpectWorldPoseFromLocals(leaf);  // read, so that the pose is kept
        change.Apply(*this);
        ExpectWorldPoseFromLocals(leaf);
        ExpectWorldPoseFromLocals(mid);
    }
}

// The position is kept apart from the world matrix: read alone, it must follow every change too.
TEST_F(TransformCacheTest, AKeptPositionReadAloneFollowsEveryChangeAbove) {
    for (const PoseChange& change : PoseChanges()) {
        SCOPED_TRACE(change.What);
        (void)leaf.Position();  // the leaf's own world matrix is left stale
        change.Apply(*this);
        // Composed reads local values only, so the expected position is found without asking the
        // leaf for its world matrix.
        ExpectNear(leaf.Position(), Vector3(Composed(leaf)[3]));
    }
}

TEST_F(TransformCacheTest, WorldVersionGoesUpExactlyWhenTheWorldPoseCanHaveChanged) {
    struct Case {
        const char* What;
        void (*Apply)(TransformCacheTest&);
        bool Changes;
    };
    // The cases that change nothing come first, while the chain still holds the SetUp values that
    // two of them repeat, and before the leaf moves under other, which would make other its
    // ancestor.
    const Case cases[] = {
        {"the same local position again", [](TransformCacheTest& t) { t.leaf.SetLocalPosition({0.5f, 0, 1}); }, false},
        {"the same angles again above", [](TransformCacheTest& t) { t.mid.SetLocalEulerAngles({20, 0, 10}); }, false},
        {"a sibling moved", [](TransformCacheTest& t) { t.sibling.SetLocalPosition({9, 9, 9}); }, false},
        {"an unrelated object moved", [](TransformCacheTest& t) { t.other.SetLocalPosition({9, 9, 9}); }, false},
        {"the world pose read", [](TransformCacheTest& t) { (void)t.leaf.Position(); }, false},
        {"the root moved", [](TransformCacheTest& t) { t.root.SetLocalPosition({0, 0, 0}); }, true},
        {"the middle scaled", [](TransformCacheTest& t) { t.mid.SetLocalScale(Vector3(4.0f)); }, true},
        {"the leaf turned", [](TransformCacheTest& t) { t.leaf.Rotate({0, 10, 0}); }, true},
        {"the leaf moved to another parent", [](TransformCacheTest& t) { t.leaf.SetParent(&t.other, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::uint64_t before = leaf.WorldVersion();
        c.Apply(*this);
        EXPECT_EQ(leaf.WorldVersion() != before, c.Changes);
    }
}

TEST_F(TransformCacheTest, AVersionTakenBetweenChangesStillSeesTheNextOne) {
    // Two changes above with no look in between, a look, then one more change from higher up:
    // the last one has to get through the middle, which was looked at only through the leaf.
    const std::uint64_t first = leaf.WorldVersion();
    mid.SetLocalPosition({0, 2, 0});
    root.SetLocalPosition({0, 0, 7});
    const std::uint64_t second = leaf.WorldVersion();
    EXPECT_NE(second, first);
    root.SetLocalEulerAngles({0, 0, 0});
    EXPECT_NE(leaf.WorldVersion(), second);
    // The version could rise while a stale pose remained, so the pose is checked as well.
    ExpectWorldPoseFromLocals(leaf);
}

TEST_F(TransformCacheTest, ParentChangesCountEveryReparentingOnly) {
    // The counter is static, not kept per transform, so the test compares with a starting value
    // instead of assuming zero. Setting the same parent again does not count.
    const std::uint64_t before = engine::Transform::ParentChanges();
    leaf.SetParent(&mid);  // its parent already
    root.SetLocalPosition({3, 3, 3});
    EXPECT_EQ(engine::Transform::ParentChanges(), before);
    leaf.SetParent(&other);
    EXPECT_EQ(engine::Transform::ParentChanges(), before + 1);
}

TEST(MathTest, VectorEqualityIsSquaredLengthBelowATenBillionth) {
    // The limit is a distance of 1e-5: 9e-6 squared is 8.1e-11, below 1e-10, while 1.1e-5 squared
    // is 1.21e-10, above it.
    EXPECT_TRUE(math::Equal(Vector3(0.0f), Vector3(0.0f, 9e-6f, 0.0f)));
    EXPECT_FALSE(math::Equal(Vector3(0.0f), Vector3(0.0f, 1.1e-5f, 0.0f)));
}

TEST(MathTest, EulerAppliesZThenXThenYAndPositiveYawTurnsForwardToRight) {
    ExpectNear(math::Forward(math::Euler(0, 90, 0)), {1, 0, 0});
    ExpectNear(math::Forward(math::Euler(90, 0, 0)), {0, -1, 0});
    // z first then x then y: same as composing the three single turns in that order.
    const auto composed = math::Euler(0, 30, 0) * math::Euler(20, 0, 0) * math::Euler(0, 0, 10);
    // In a quaternion product the rightmost factor acts first, hence the Z turn stands last in
    // composed.
    EXPECT_LT(math::Angle(math::Euler(20, 30, 10), composed), 1e-3f);
}

TEST(MathTest, EulerAnglesInvertsEuler) {
    // Angles come back between 0 and 360, so 270, 350 and 300 are expected as written and not as
    // -90, -10 and -60.
    const Vector3 cases[] = {{20, 30, 10}, {0, 270, 0}, {350, 45, 5}, {10, 0, 300}};
    for (const Vector3& degrees : cases) {
        ExpectNear(math::EulerAngles(math::Euler(degrees)), degrees, 1e-2f);
    }
}

TEST(MathTest, LookRotationFacesAlongItsDirection) {
    ExpectNear(math::Forward(math::LookRotation({1, 0, 1})), math::Normalized({1, 0, 1}));
    ExpectNear(math::LookRotation({0, 0, 5}) * engine::kUp, {0, 1, 0});
    // A zero direction gives no heading to face; the result is the identity rotation.
    EXPECT_EQ(math::Angle(math::LookRotation({0, 0, 0}), math::Identity()), 0.0f);
}

TEST(MathTest, AngleAndRotateTowardsMatchTheTurnStep) {
    const auto from = math::Identity();
    const auto to = math::LookRotation({1, 0, 0});
    EXPECT_NEAR(math::Angle(from, to), 90.0f, 1e-3f);
    // RotationSpeed 10 on a 90° turn: 910°/s over a 0.02 s step turns 18.2°.
    const float speed = 10.0f * (math::Angle(from, to) + 1.0f);
    EXPECT_NEAR(speed, 910.0f, 1e-2f);
    const auto stepped = math::RotateTowards(from, to, speed * 0.02f);
    EXPECT_NEAR(math::Angle(from, stepped), 18.2f, 1e-2f);
    // 500 degrees is more than the 90 left, so the result is the target itself and can be compared
    // exactly.
    EXPECT_EQ(math::RotateTowards(from, to, 500.0f), to);  // never past the target
    EXPECT_EQ(math::Angle(to, to), 0.0f);
}

TEST(MathTest, SlerpAndLerpClampTheirParameter) {
    const auto a = math::Identity();
    const auto b = math::Euler(0, 90, 0);
    EXPECT_NEAR(math::Angle(math::Slerp(a, b, 0.5f), math::Euler(0, 45, 0)), 0.0f, 1e-2f);
    EXPECT_NEAR(math::Angle(math::Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    // Without the clamp 1.5 would give 15.
    EXPECT_EQ(math::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    // The last argument is a distance, not a fraction: 3 of the 10 units are covered.
    ExpectNear(math::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3});
}

}  // namespace
