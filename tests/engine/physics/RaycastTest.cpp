/*
 * Fires rays at known arrangements of colliders and compares the collider, distance, point and
 * normal found with values worked out by hand. Cast sends every fixture-based ray through
 * Physics::Raycast and leaves the outcome in the shared member hit, which the next cast
 * overwrites, so a test checks it before casting again. Two parameterized suites repeat the check
 * over tables of boxes and shapes, each entry building its own collider. Many tests cast without
 * stepping first, since a ray has to see colliders as they are at that moment.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/RaycastHit.h"

#include <functional>

namespace physics_test {
namespace {

using engine::Physics;
using engine::RaycastHit;

constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};

class RaycastTest : public PhysicsTestScene {
protected:
    // The defaults give an unlimited ray that meets all layers and passes through triggers.
    // Arguments are positional, so asking for triggers means spelling out the distance and mask
    // too.
    bool Cast(const Vector3& origin, const Vector3& direction, float distance = Physics::kInfinity,
              int mask = Physics::kAllLayers, bool triggers = false) {
        return Physics::Raycast(scene, origin, direction, distance, mask, hit, triggers);
    }
    RaycastHit hit;
};

TEST_F(RaycastTest, FindsTheNearerOfTwoCollidersWithPointNormalAndDistance) {
    // The farther box is made first, so returning whichever collider was created first would fail
    // the test.
    auto* far = StaticBox("Far", Vector3(10.0f, 0.0f, 0.0f), Vector3(1.0f));
    auto* near = StaticBox("Near", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight));
    EXPECT_EQ(hit.collider, near);
    // The near box is centred at 5 and is 1 wide, so its face is at 4.5. The normal points back
    // towards the ray's origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), &near->transform());
    // A collider without a Rigidbody is static, and the hit then reports no body.
    EXPECT_EQ(hit.rigidbody(), nullptr);

    ASSERT_TRUE(Cast(Vector3(20.0f, 0.0f, 0.0f), -kRight));
    EXPECT_EQ(hit.collider, far) << "from the other side the other box is nearer";
}

TEST_F(RaycastTest, IgnoresLayersOutsideItsMask) {
    auto* near = StaticBox("Near", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
    auto* far = StaticBox("Far", Vector3(10.0f, 0.0f, 0.0f), Vector3(1.0f));
    near->gameObject().SetLayer(8);
    far->gameObject().SetLayer(9);

    // Bit n of the mask stands for layer n, so this ray passes through the nearer box on layer 8.
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight, 100.0f, 1 << 9));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight, 100.0f, (1 << 8) | (1 << 9)));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FALSE(Cast(Vector3(0.0f), kRight, 100.0f, 1 << 0));
    // The hit still held the near box from the cast before, so a miss has to clear it.
    EXPECT_FALSE(hit.collider) << "a miss leaves the hit empty";
}

TEST_F(RaycastTest, MeetsTriggersOnlyWhenAsked) {
    auto* zone = StaticBox("Zone", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
    zone->SetIsTrigger(true);
    auto* wall = StaticBox("Wall", Vector3(10.0f, 0.0f, 0.0f), Vector3(1.0f));
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight, Physics::kInfinity, Physics::kAllLayers, true));
    EXPECT_EQ(hit.collider, zone);
}

// Declared ahead because the two types need each other: a case's Build takes the fixture, and the
// fixture is parameterized by the case.
class BoxRayTest;

// One ray against one box. Build creates the box and returns the collider the ray should meet.
// Distance and Normal are read only when Hits is true, so the missing cases fill them with zeros.
struct BoxRayCase {
    const char* Name;
    std::function<engine::Collider*(BoxRayTest&)> Build;
    Vector3 Origin;
    Vector3 Direction;
    bool Hits;
    float Distance;
    Vector3 Normal;
};

class BoxRayTest : public RaycastTest, public ::testing::WithParamInterface<BoxRayCase> {
public:
    // Object is protected in the base fixture, so the Build functions, which are not members, go
    // through this public method.
    GameObject* Make(const char* name, const Vector3& position) { return Object(name, position); }
};

// A box is met where the ray enters it, on that face, however the box is turned, scaled, offset
// from its object or carried by a body.
TEST_P(BoxRayTest, MeetsTheFaceTheRayEnters) {
    const BoxRayCase& c = GetParam();
    engine::Collider* box = c.Build(*this);
    StepPhysics(1);
    // A wrong answer ends the test here, before the details of a hit that did not happen are
    // compared.
    ASSERT_EQ(Cast(c.Origin, c.Direction, 20.0f), c.Hits);
    if (!c.Hits) return;
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, c.Distance, 1e-3f);
    // The direction is normalized because a case may give one of any length, while Distance is in
    // world units.
    EXPECT_NEAR(glm::distance(hit.point, c.Origin + glm::normalize(c.Direction) * c.Distance), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, c.Normal), 0.0f, 1e-3f);
}

// The collider keeps its default size of 1, so a box at x = 5 has its near face at 4.5.
engine::BoxCollider* UnitBoxAt(BoxRayTest& test, const Vector3& position) {
    return test.Make("Box", position)->AddComponent<engine::BoxCollider>();
}

// In the slanted case the direction vector ends on the face x = 4.5, so its length is itself the
// expected distance. The ray passing alongside runs at y = 0.51, just 0.01 above the box's top.
// The box that is too far has its face at 24.5, beyond the 20 units the test casts.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxRayTest,
    ::testing::Values(
        BoxRayCase{"Plain", [](BoxRayTest& t) -> engine::Collider* { return UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f)); }, Vector3(0.0f),
                   kRight, true, 4.5f, -kRight},
        BoxRayCase{"FromAbove", [](BoxRayTest& t) -> engine::Collider* { return UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f)); },
                   Vector3(5.2f, 10.0f, 0.1f), Vector3(0.0f, -1.0f, 0.0f), true, 9.5f, Vector3(0.0f, 1.0f, 0.0f)},
        BoxRayCase{"Slanted",
                   [](BoxRayTest& t) -> engine::Collider* { return UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f)); },
                   Vector3(0.0f), Vector3(4.5f, 0.3f, -0.2f), true, glm::length(Vector3(4.5f, 0.3f, -0.2f)), -kRight},
        BoxRayCase{"TurnedOnItsSide",
                   [](BoxRayTest& t) -> engine::Collider* {
                       engine::BoxCollider* box = UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f));
                       box->SetSize(Vector3(2.0f, 1.0f, 1.0f));
                       // A quarter turn about z stands the 2-unit side upright and leaves 1 unit
                       // along the ray, hence 4.5. If the turn were ignored, the distance would be
                       // 4.
                       box->transform().SetRotation(engine::math::Euler(0.0f, 0.0f, 90.0f));
                       return box;
                   },
                   Vector3(0.0f), kRight, true, 4.5f, -kRight},
        BoxRayCase{"ScaledObject",
                   [](BoxRayTest& t) -> engine::Collider* {
                       engine::BoxCollider* box = UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f));
                       // Three times as wide, the box reaches 1.5 from its centre: 5 - 1.5 = 3.5.
                       box->transform().SetLocalScale(Vector3(3.0f, 1.0f, 1.0f));
                       return box;
                   },
                   Vector3(0.0f), kRight, true, 3.5f, -kRight},
        BoxRayCase{"CentreOffItsObject",
                   [](BoxRayTest& t) -> engine::Collider* {
                       engine::BoxCollider* box = UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f));
                       // The offset moves the box's middle to x = 4, so its near face is at 3.5
                       // while the object stays at 5.
                       box->SetCenter(Vector3(-1.0f, 0.0f, 0.0f));
                       return box;
                   },
                   Vector3(0.0f), kRight, true, 3.5f, -kRight},
        BoxRayCase{"OnATurnedBody",
                   [](BoxRayTest& t) -> engine::Collider* {
                       engine::BoxCollider* box = UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f));
                       box->SetCenter(Vector3(0.0f, 0.0f, 1.0f));
                       // Turning 90 degrees about y carries the centre offset from +z to +x. The
                       // box's middle is then at x = 6 and its near face at 5.5; an offset left
                       // unturned would give 4.5.
                       box->transform().SetRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
                       box->gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
                       return box;
                   },
                   Vector3(0.0f), kRight, true, 5.5f, -kRight},
        BoxRayCase{"PassingAlongsideAFace", [](BoxRayTest& t) -> engine::Collider* { return UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f)); },
                   Vector3(0.0f, 0.51f, 0.0f), kRight, false, 0.0f, Vector3(0.0f)},
        BoxRayCase{"PointingAway", [](BoxRayTest& t) -> engine::Collider* { return UnitBoxAt(t, Vector3(5.0f, 0.0f, 0.0f)); },
                   Vector3(0.0f), -kRight, false, 0.0f, Vector3(0.0f)},
        BoxRayCase{"EndingShortOfIt", [](BoxRayTest& t) -> engine::Collider* { return UnitBoxAt(t, Vector3(25.0f, 0.0f, 0.0f)); },
                   Vector3(0.0f), kRight, false, 0.0f, Vector3(0.0f)}),
    [](const ::testing::TestParamInfo<BoxRayCase>& info) { return std::string(info.param.Name); });

TEST_F(RaycastTest, DoesNotMeetTheColliderItStartsInside) {
    // A fighter's punch rays start inside its own capsule.
    GameObject* fighter = Object("Fighter", Vector3(0.0f));
    auto* capsule = fighter->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    fighter->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* other = StaticBox("Other", Vector3(2.0f, 1.0f, 0.0f), Vector3(1.0f));
    // The origin is the very centre of the fighter's capsule, yet the first thing met is the box,
    // whose face is at 2 - 0.5 = 1.5.
    ASSERT_TRUE(Cast(Vector3(0.0f, 1.0f, 0.0f), kRight, 3.0f));
    EXPECT_EQ(hit.collider, other);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

TEST_F(RaycastTest, StopsAtItsLength) {
    StaticBox("Box", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
    // The face is at 4.5, so the two lengths fall 0.1 short of it and 0.1 past it.
    EXPECT_FALSE(Cast(Vector3(0.0f), kRight, 4.4f));
    EXPECT_TRUE(Cast(Vector3(0.0f), kRight, 4.6f));
    // The length is measured in world units. Scaled by the direction, this ray would be 0.046 long
    // and miss.
    EXPECT_TRUE(Cast(Vector3(0.0f), kRight * 0.01f, 4.6f)) << "the direction need not be a unit vector";
}

TEST_F(RaycastTest, DoesNotMeetADisabledColliderOrAnInactiveObject) {
    auto* disabled = StaticBox("Disabled", Vector3(3.0f, 0.0f, 0.0f), Vector3(1.0f));
    auto* hidden = StaticBox("Hidden", Vector3(6.0f, 0.0f, 0.0f), Vector3(1.0f));
    auto* wall = StaticBox("Wall", Vector3(9.0f, 0.0f, 0.0f), Vector3(1.0f));
    disabled->SetEnabled(false);
    hidden->gameObject().SetActive(false);
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight));
    // Both nearer boxes are passed over, one for its disabled collider and the other for its
    // inactive object.
    EXPECT_EQ(hit.collider, wall);

    disabled->SetEnabled(true);
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight));
    EXPECT_EQ(hit.collider, disabled) << "enabled again, it is met at once";
}

TEST_F(RaycastTest, SeesCollidersWhereCodeJustPutThem) {
    auto* box = StaticBox("Box", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
    engine::Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 5.0f, 0.0f));
    StepPhysics(1);
    // No step follows these moves, so the ray has to pick up the new transforms without help from
    // the simulation.
    box->transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    ball->transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight));
    EXPECT_EQ(hit.rigidbody(), ball);
    // The ball has a radius of 0.5 and now sits at x = 3. The box that used to be on this line has
    // moved to the z axis.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    ASSERT_TRUE(Cast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(hit.collider, box);
}

// Two rays in a row with nothing changed share the world's preparation: each kind of change in
// between has to be seen by the second one.
TEST_F(RaycastTest, TheNextRaySeesWhateverChangedSinceTheLastOne) {
    // One kind of change, applied between two rays. Apply gets all three objects and uses the one
    // it concerns, and its lambdas capture nothing, so a function pointer can hold them.
    struct Change {
        const char* What;
        void (*Apply)(engine::BoxCollider& box, GameObject& holder, engine::Rigidbody& ball);
        float Distance;  // to what the second ray meets
    };
    // A distance of 8.5 means the box no longer counts and the ray reaches the wall at 9. The
    // scaled box has a half width of 1.5 and the grown one 2.5, giving 3.5 and 2.5. In the last
    // case the box keeps its local position under a ball at y = 10, which lifts it out of the
    // ray's path.
    const Change changes[] = {
        {"the box moved", [](auto& box, auto&, auto&) { box.transform().SetPosition(Vector3(0, 0, 5)); }, 8.5f},
        {"its holder moved", [](auto&, auto& holder, auto&) { holder.transform().SetPosition(Vector3(0, 3, 0)); },
         8.5f},
        {"the box scaled", [](auto& box, auto&, auto&) { box.transform().SetLocalScale(Vector3(3.0f)); }, 3.5f},
        {"the box grown", [](auto& box, auto&, auto&) { box.SetSize(Vector3(5.0f)); }, 2.5f},
        {"the box switched off", [](auto& box, auto&, auto&) { box.SetEnabled(false); }, 8.5f},
        {"the box made a trigger", [](auto& box, auto&, auto&) { box.SetIsTrigger(true); }, 8.5f},
        {"the holder deactivated", [](auto&, auto& holder, auto&) { holder.SetActive(false); }, 8.5f},
        {"a body put in the way", [](auto&, auto&, auto& ball) { ball.SetPosition(Vector3(2, 0, 0)); }, 1.5f},
        {"the box taken up by the body",
         [](auto& box, auto&, auto& ball) { box.transform().SetParent(&ball.transform(), false); }, 8.5f},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        GameObject* holder = Object("Holder", Vector3(0.0f));
        auto* box = StaticBox("Box", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
        // The holder is at the origin, so the box's local and world positions are both (5, 0, 0).
        box->transform().SetParent(&holder->transform());
        auto* wall = StaticBox("Wall", Vector3(9.0f, 0.0f, 0.0f), Vector3(1.0f));
        engine::Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 10.0f, 0.0f));
        // The ball has to stay at y = 10, out of the way, until a change brings it down.
        ball->SetUseGravity(false);
        StepPhysics(1);
        // The first ray makes the world get ready; without it the second would have nothing
        // outdated to be caught using.
        ASSERT_TRUE(Cast(Vector3(0.0f), kRight));
        EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
        change.Apply(*box, *holder, *ball);
        ASSERT_TRUE(Cast(Vector3(0.0f), kRight));
        EXPECT_NEAR(hit.distance, change.Distance, 1e-3f);
        // The box is not listed because it goes with its parent, which is the holder or, in the
        // last case, the ball. The step then clears the scene, so no leftover stands in the next
        // case's way.
        for (GameObject* object : {holder, &wall->gameObject(), &ball->gameObject()}) scene.Destroy(object);
        StepPhysics(1);
    }
}

TEST_F(RaycastTest, JudgesEachColliderOfABodyByItsOwnLayer) {
    GameObject* root = Object("Body", Vector3(0.0f, 10.0f, 0.0f));
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* head = Object("Head", Vector3(4.0f, 10.0f, 0.0f), root);
    GameObject* tail = Object("Tail", Vector3(8.0f, 10.0f, 0.0f), root);
    head->AddComponent<engine::BoxCollider>();
    auto* tailBox = tail->AddComponent<engine::BoxCollider>();
    head->SetLayer(3);
    tail->SetLayer(4);
    // The head is nearer and belongs to the same body, but it is on layer 3. Judging the body as a
    // whole would either return the head or miss the tail.
    ASSERT_TRUE(Cast(Vector3(0.0f, 10.0f, 0.0f), kRight, 50.0f, 1 << 4));
    EXPECT_EQ(hit.collider, tailBox);
    EXPECT_EQ(hit.rigidbody(), root->GetComponent<engine::Rigidbody>());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(RaycastTest, BadRaysFindNothing) {
    // The box gives the later rays something to hit: with a valid length, origin and mask, a ray
    // along +x would meet it. The bad inputs are, in turn, a zero direction, a zero length, a
    // negative length, an origin that is not a number and an empty mask.
    StaticBox("Box", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
    EXPECT_FALSE(Cast(Vector3(0.0f), Vector3(0.0f)));
    EXPECT_FALSE(Cast(Vector3(0.0f), kRight, 0.0f));
    EXPECT_FALSE(Cast(Vector3(0.0f), kRight, -5.0f));
    EXPECT_FALSE(Cast(Vector3(NAN, 0.0f, 0.0f), kRight));
    EXPECT_FALSE(Cast(Vector3(0.0f), kRight, 100.0f, 0));
}

// Uses a runner of its own and no fixture, so no collider has been added to the scene when the ray
// is cast. The query has to answer false even then.
TEST(RaycastWithoutPhysicsTest, ASceneWithoutCollidersFindsNothing) {
    engine::HeadlessRunner runner;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(runner.scene(), Vector3(0.0f), kRight, 10.0f, Physics::kAllLayers, hit));
}

// AddShape puts a collider on an object that the test has already placed, so a case may also turn
// or scale that object.
struct ShapeCase {
    const char* Name;
    std::function<void(GameObject&)> AddShape;
    float Distance;  // from (0, 0, 0) along +x, the shape sitting at x = 5
};

class RaycastShapeTest : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {};

// The tolerance is twice that of the box tests, and no step is run before the ray.
TEST_P(RaycastShapeTest, MeetsTheSurfaceOfEachShape) {
    GameObject* object = Object("Shape", Vector3(5.0f, 0.0f, 0.0f));
    GetParam().AddShape(*object);
    ASSERT_TRUE(Cast(Vector3(0.0f), kRight, 20.0f));
    EXPECT_NEAR(hit.distance, GetParam().Distance, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapeTest,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject& o) { o.AddComponent<engine::BoxCollider>()->SetSize(Vector3(2.0f)); }, 4.0f},
        ShapeCase{"Sphere", [](GameObject& o) { o.AddComponent<engine::SphereCollider>()->SetRadius(1.5f); }, 3.5f},
        ShapeCase{"CapsuleAcross",
                  [](GameObject& o) { o.AddComponent<engine::CapsuleCollider>()->SetRadius(0.25f); }, 4.75f},
        ShapeCase{"CapsuleAlong",
                  [](GameObject& o) {
                      auto* capsule = o.AddComponent<engine::CapsuleCollider>();
                      capsule->SetDirection(engine::CapsuleCollider::Axis::X);
                      // Laid along the ray, the capsule reaches half its height, 1.5, and the
                      // round ends are part of that height.
                      capsule->SetHeight(3.0f);
                  },
                  3.5f},
        ShapeCase{"OffsetCentre",
                  [](GameObject& o) {
                      auto* box = o.AddComponent<engine::BoxCollider>();
                      // The box's middle moves to x = 4, so its face is at 3.5.
                      box->SetCenter(Vector3(-1.0f, 0.0f, 0.0f));
                  },
                  3.5f},
        ShapeCase{"TurnedBox",
                  [](GameObject& o) {
                      // Turned by 45 degrees, the unit box points an upright edge at the ray. That
                      // edge is half a diagonal from the centre, about 0.707.
                      o.transform().SetRotation(engine::math::Euler(0.0f, 45.0f, 0.0f));
                      o.AddComponent<engine::BoxCollider>();
                  },
                  5.0f - 0.70710678f},
        ShapeCase{"ScaledSphere",
                  [](GameObject& o) {
                      // A sphere stays round under uneven scale and takes the largest factor: 0.5
                      // * 3 = 1.5. The ray therefore meets it at 3.5, although the scale along x
                      // is 1.
                      o.transform().SetLocalScale(Vector3(1.0f, 3.0f, 1.0f));
                      o.AddComponent<engine::SphereCollider>();
                  },
                  3.5f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace physics_test
