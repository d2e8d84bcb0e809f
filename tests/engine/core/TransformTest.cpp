#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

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
    engine::Scene& scene = runner.scene();
};

TEST_F(TransformTest, ChildWorldPoseComposesItsParents) {
    auto& parent = scene.CreateGameObject("parent")->transform();
    auto& child = scene.CreateGameObject("child", &parent)->transform();
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(math::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2.0f));
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {3, 0, 0});  // forward of a 90° turn is +x, doubled
    ExpectNear(child.Forward(), {1, 0, 0});
    child.SetPosition({1, 0, 4});
    ExpectNear(child.LocalPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    auto& a = scene.CreateGameObject("a")->transform();
    auto& b = scene.CreateGameObject("b")->transform();
    auto& item = scene.CreateGameObject("item")->transform();
    a.SetPosition({10, 0, 0});
    item.SetPosition({1, 2, 3});

    item.SetParent(&a);
    ExpectNear(item.Position(), {1, 2, 3});
    ExpectNear(item.LocalPosition(), {-9, 2, 3});

    item.SetParent(&b, false);
    ExpectNear(item.LocalPosition(), {-9, 2, 3});
    EXPECT_EQ(b.GetChild(0), &item);
    EXPECT_EQ(a.ChildCount(), 0);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    auto& a = scene.CreateGameObject("a")->transform();
    auto& b = scene.CreateGameObject("b", &a)->transform();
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
    item->transform().SetParent(nullptr);
    EXPECT_TRUE(item->ActiveInHierarchy());
}

TEST(MathTest, VectorEqualityIsSquaredLengthBelowATenBillionth) {
    EXPECT_TRUE(math::Equal(Vector3(0.0f), Vector3(0.0f, 9e-6f, 0.0f)));
    EXPECT_FALSE(math::Equal(Vector3(0.0f), Vector3(0.0f, 1.1e-5f, 0.0f)));
}

TEST(MathTest, EulerAppliesZThenXThenYAndPositiveYawTurnsForwardToRight) {
    ExpectNear(math::Forward(math::Euler(0, 90, 0)), {1, 0, 0});
    ExpectNear(math::Forward(math::Euler(90, 0, 0)), {0, -1, 0});
    // z first then x then y: same as composing the three single turns in that order.
    const auto composed = math::Euler(0, 30, 0) * math::Euler(20, 0, 0) * math::Euler(0, 0, 10);
    EXPECT_LT(math::Angle(math::Euler(20, 30, 10), composed), 1e-3f);
}

TEST(MathTest, EulerAnglesInvertsEuler) {
    const Vector3 cases[] = {{20, 30, 10}, {0, 270, 0}, {350, 45, 5}, {10, 0, 300}};
    for (const Vector3& degrees : cases) {
        ExpectNear(math::EulerAngles(math::Euler(degrees)), degrees, 1e-2f);
    }
}

TEST(MathTest, LookRotationFacesAlongItsDirection) {
    ExpectNear(math::Forward(math::LookRotation({1, 0, 1})), math::Normalized({1, 0, 1}));
    ExpectNear(math::LookRotation({0, 0, 5}) * engine::kUp, {0, 1, 0});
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
    EXPECT_EQ(math::RotateTowards(from, to, 500.0f), to);  // never past the target
    EXPECT_EQ(math::Angle(to, to), 0.0f);
}

TEST(MathTest, SlerpAndLerpClampTheirParameter) {
    const auto a = math::Identity();
    const auto b = math::Euler(0, 90, 0);
    EXPECT_NEAR(math::Angle(math::Slerp(a, b, 0.5f), math::Euler(0, 45, 0)), 0.0f, 1e-2f);
    EXPECT_NEAR(math::Angle(math::Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    EXPECT_EQ(math::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    ExpectNear(math::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3});
}

}  // namespace
