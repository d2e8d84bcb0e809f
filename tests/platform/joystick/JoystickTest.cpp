/*
 * Checks how a joystick turns presses, drags and held directions into a direction, a centre and a
 * handle position, and when it announces a press or release. Positions are measured from the
 * centre and divided by the radius, then shaped by dead zone, axis choice and snapping. The
 * fixture listens to the static press and release events and records the joystick's state at that
 * moment, which makes the order of update and announcement visible. A press must come before drags
 * count, and a release returns everything to rest.
 */
#include "platform/joystick/Joystick.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using platform::AxisOptions;
using platform::Joystick;
using platform::JoystickType;

// Notes each press and release event with what the joystick showed when it came.
class JoystickTest : public testing::Test {
protected:
    // The watched pointers are set before the handlers are added, since the handlers read them
    // without a check.
    JoystickTest() {
        joystick->RestCenter = Vector2(200, 200);
        joystick->Radius = 100;
        s_Watched = joystick;
        s_Heard = &heard;
        Joystick::OnAnyPointerDown.Add(&Down);
        Joystick::OnAnyPointerUp.Add(&Up);
    }
    // The events are static and outlive the fixture. A handler left in place would write through
    // pointers to a destroyed joystick and list.
    ~JoystickTest() override {
        Joystick::OnAnyPointerDown.Remove(&Down);
        Joystick::OnAnyPointerUp.Remove(&Up);
    }

    static void Down() { Note("down"); }
    static void Up() { Note("up"); }
    static void Note(const char* what) {
        // The events pass no arguments, so the state comes from the static pointers. fmt writes
        // floats in their shortest form, 0.5 as "0.5" and zero as "0", and the expected strings
        // rely on that.
        s_Heard->push_back(fmt::format("{} pressed={} direction={} {}", what, s_Watched->IsPointerDown(),
                                       s_Watched->Direction().x, s_Watched->Direction().y));
    }

    static void ExpectNear(const Vector2& actual, const Vector2& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    }

    engine::HeadlessRunner runner;
    // Must stay below the runner, because members are initialised in the order they are declared.
    Joystick* joystick = runner.scene().CreateGameObject("Joystick")->AddComponent<Joystick>();
    std::vector<std::string> heard;

    static inline Joystick* s_Watched = nullptr;
    static inline std::vector<std::string>* s_Heard = nullptr;
};

TEST_F(JoystickTest, APressIsHandledAsADragBeforeItIsAnnounced) {
    // The press lands 50 units right of the centre with a radius of 100, so 0.5 is already
    // readable when the event comes.
    joystick->PointerDown(Vector2(250, 200));
    EXPECT_EQ(heard, std::vector<std::string>{"down pressed=true direction=0.5 0"});
}

TEST_F(JoystickTest, AReleaseZeroesAndRecentresBeforeItIsAnnounced) {
    joystick->Type = JoystickType::Floating;
    // A floating joystick takes the press as its centre, so the handle at (400, 480) is 80 units
    // up and still within the radius.
    joystick->PointerDown(Vector2(400, 400));
    joystick->Drag(Vector2(400, 480));
    ExpectNear(joystick->HandlePosition(), Vector2(400, 480));
    // Forgets the press event, leaving just what the release announces.
    heard.clear();

    joystick->PointerUp();
    EXPECT_EQ(heard, std::vector<std::string>{"up pressed=false direction=0 0"});
    EXPECT_EQ(joystick->Center(), Vector2(200, 200));
    EXPECT_EQ(joystick->HandlePosition(), Vector2(200, 200));
}

TEST_F(JoystickTest, ReleasesWithoutAPressAndSecondPressesAnnounceNothing) {
    joystick->PointerUp();
    // A drag without a press before it is ignored, though it would otherwise read as full right.
    joystick->Drag(Vector2(300, 200));
    EXPECT_EQ(joystick->Direction(), Vector2(0, 0));
    joystick->PointerDown(Vector2(200, 250));
    joystick->PointerDown(Vector2(200, 150));  // another finger: only a drag
    EXPECT_EQ(heard.size(), 1u);
    // The second press moved the direction to 50 units below the centre, but the list still holds
    // one event.
    ExpectNear(joystick->Direction(), Vector2(0, -0.5f));
}

struct DragCase {
    const char* Name;
    JoystickType Type;
    AxisOptions Axes;
    float DeadZone;
    bool SnapX;
    bool SnapY;
    Vector2 Press;
    Vector2 DragTo;
    Vector2 Direction;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class JoystickDrag : public JoystickTest, public testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, ReadsTheShapedDirection) {
    const DragCase& c = GetParam();
    joystick->Type = c.Type;
    joystick->Axes = c.Axes;
    joystick->DeadZone = c.DeadZone;
    joystick->SnapX = c.SnapX;
    joystick->SnapY = c.SnapY;
    joystick->PointerDown(c.Press);
    joystick->Drag(c.DragTo);
    ExpectNear(joystick->Direction(), c.Direction);
}

// Rest centre (200, 200), radius 100.
INSTANTIATE_TEST_SUITE_P(
    Shapes, JoystickDrag,
    testing::Values(
        DragCase{"InsideTheBase", JoystickType::Fixed, AxisOptions::Both, 0, false, false, {200, 200}, {230, 240}, {0.3f, 0.4f}},
        DragCase{"PastTheEdgeIsCutToOne", JoystickType::Fixed, AxisOptions::Both, 0, false, false, {200, 200}, {500, 600}, {0.6f, 0.8f}},
        DragCase{"InsideTheDeadZone", JoystickType::Fixed, AxisOptions::Both, 0.2f, false, false, {200, 200}, {210, 210}, {0, 0}},
        DragCase{"PastTheDeadZoneKeepsItsLength", JoystickType::Fixed, AxisOptions::Both, 0.2f, false, false, {200, 200}, {230, 200}, {0.3f, 0}},
        DragCase{"HorizontalOnly", JoystickType::Fixed, AxisOptions::Horizontal, 0, false, false, {200, 200}, {250, 290}, {0.5f, 0}},
        DragCase{"VerticalOnly", JoystickType::Fixed, AxisOptions::Vertical, 0, false, false, {200, 200}, {250, 110}, {0, -0.9f}},
        DragCase{"SnappedNearAnAxis", JoystickType::Fixed, AxisOptions::Both, 0, true, true, {200, 200}, {260, 210}, {1, 0}},
        DragCase{"SnappedDiagonal", JoystickType::Fixed, AxisOptions::Both, 0, true, true, {200, 200}, {150, 140}, {-1, -1}},
        DragCase{"OneAxisSnapped", JoystickType::Fixed, AxisOptions::Both, 0, true, false, {200, 200}, {230, 240}, {1, 0.4f}},
        DragCase{"FloatingCentresOnThePress", JoystickType::Floating, AxisOptions::Both, 0, false, false, {600, 900}, {650, 900}, {0.5f, 0}},
        DragCase{"FixedIgnoresWhereThePressLands", JoystickType::Fixed, AxisOptions::Both, 0, false, false, {600, 900}, {250, 200}, {0.5f, 0}}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.Name; });

TEST_F(JoystickTest, ADynamicBaseFollowsAFingerPastItsEdge) {
    joystick->Type = JoystickType::Dynamic;
    joystick->PointerDown(Vector2(500, 500));
    // The finger is 300 units from the centre, 200 past the edge, so the base moves those 200 to x
    // = 700. From there 650 reads as -0.5.
    joystick->Drag(Vector2(800, 500));
    ExpectNear(joystick->Direction(), Vector2(1, 0));
    ExpectNear(joystick->Center(), Vector2(700, 500));
    // Back toward the moved base: the push is measured from where the base now is.
    joystick->Drag(Vector2(650, 500));
    ExpectNear(joystick->Direction(), Vector2(-0.5f, 0));
}

TEST_F(JoystickTest, HoldingADirectionPressesOnceAndShapesLikeAFinger) {
    joystick->DeadZone = 0.1f;
    joystick->HoldDirection(Vector2(0, 1));
    // Length 5 is cut to 1, giving (0.6, 0.8). The joystick is already held, so no second press is
    // announced.
    joystick->HoldDirection(Vector2(3, 4));
    ExpectNear(joystick->Direction(), Vector2(0.6f, 0.8f));
    // Inside the dead zone of 0.1 the direction becomes zero, yet the press goes on until
    // PointerUp.
    joystick->HoldDirection(Vector2(0.05f, 0));
    EXPECT_EQ(joystick->Direction(), Vector2(0, 0));
    EXPECT_TRUE(joystick->IsPointerDown());
    joystick->PointerUp();
    EXPECT_EQ(heard, (std::vector<std::string>{"down pressed=true direction=0 1", "up pressed=false direction=0 0"}));
}

TEST_F(JoystickTest, HidingTheControlDropsThePressWithoutAnnouncingARelease) {
    joystick->HoldDirection(Vector2(1, 0));
    joystick->gameObject().SetActive(false);
    EXPECT_FALSE(joystick->IsPointerDown());
    EXPECT_EQ(joystick->Direction(), Vector2(0, 0));
    // The one event is the press from HoldDirection; hiding adds none, so listeners can't count on
    // a release for each press.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(JoystickTest, ARadiusThatIsNotPositiveReadsNoDirectionAndSaysSoOnce) {
    engine::LogCapture log;
    // Dividing by this radius would give no usable direction. The press still registers, and press
    // and drag together log one error.
    joystick->Radius = 0;
    joystick->PointerDown(Vector2(250, 200));
    joystick->Drag(Vector2(260, 200));
    EXPECT_EQ(joystick->Direction(), Vector2(0, 0));
    EXPECT_TRUE(joystick->IsPointerDown());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Joystick radius 0 is not positive: the joystick reads no direction"});
}

}  // namespace
