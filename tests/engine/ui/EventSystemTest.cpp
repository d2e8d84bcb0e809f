#include "engine/ui/EventSystem.h"

#include "UIWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"

#include <string>
#include <vector>

namespace {

using engine::PointerEventData;
using engine::Vector2;

// A surface that takes presses and drags (a joystick area, a touch pad) and writes down what it got.
class DragSurface : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    // Handler calls in the order they arrived, which lets a test compare a whole gesture with one
    // list.
    std::vector<std::string> Events;
    Vector2 LastDragPosition{0.0f};
    void OnPointerDown(const PointerEventData&) override { Events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { Events.push_back("up"); }
    void OnBeginDrag(const PointerEventData&) override { Events.push_back("begin"); }
    void OnDrag(const PointerEventData& data) override {
        // A run of drag calls is written down once, so the expected lists do not depend on how
        // many frames a drag lasted. A drag that follows some other event is recorded again.
        if (Events.empty() || Events.back() != "drag") Events.push_back("drag");
        // Updated on every call, including those that add no entry above.
        LastDragPosition = data.position;
    }
    void OnEndDrag(const PointerEventData&) override { Events.push_back("end"); }
};

// A button that also takes drags itself, as the framework's buttons do.
class DraggableButton : public engine::Button,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Counts every drag call, unlike DragSurface, which folds a run of them into one entry.
    int Drags = 0;
    bool Ended = false;
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData&) override { ++Drags; }
    void OnEndDrag(const PointerEventData&) override { Ended = true; }
};

// The click listener is a plain function and has no object to keep a count in, hence the global.
int g_Clicks = 0;
void CountClick() { ++g_Clicks; }

class EventSystemTest : public UIWorld {
protected:
    void SetUp() override {
        UIWorld::SetUp();
        // The tests of one run share the process, so clicks counted by an earlier test would
        // otherwise carry over.
        g_Clicks = 0;
    }
    // Puts the button on the same object as its image, which gives it both an area to hit and a
    // graphic to tint.
    engine::Button* AddButton(const std::string& name, Vector2 size, engine::GameObject* parent = nullptr) {
        engine::Image* image = AddImage(name, size, parent);
        auto* button = image->gameObject().AddComponent<engine::Button>();
        button->OnClick.Add(&CountClick);
        return button;
    }
};

TEST_F(EventSystemTest, HitTestingPicksTheTopmostTargetAndSkipsTheOthers) {
    engine::Image* back = AddImage("Back", {600, 600});
    engine::Image* front = AddImage("Front", {200, 200});
    engine::Image* label = AddImage("Label", {100, 100});
    label->SetRaycastTarget(false);  // drawn on top, but the pointer passes through
    engine::Image* hidden = AddImage("Hidden", {100, 100});
    hidden->gameObject().SetActive(false);
    const Vector2 centre(540, 960);

    EXPECT_EQ(events->RaycastTop(centre), &front->gameObject());
    // The hits are listed from the front backward. Label and Hidden also cover this point but are
    // left out, which leaves two.
    const auto all = events->RaycastAll(centre);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], back);
    // 200 to the right is outside Front, which reaches 100 from the centre, but inside Back, which
    // reaches 300. The next check, at 400, is outside both.
    EXPECT_EQ(events->RaycastTop(centre + Vector2(200, 0)), &back->gameObject());
    EXPECT_EQ(events->RaycastTop(centre + Vector2(400, 0)), nullptr);

    // A canvas sorted higher wins though it came later or earlier; a group that lets the pointer
    // through hides its targets.
    auto* overlay = scene.CreateGameObject("Overlay")->AddComponent<engine::Canvas>();
    overlay->SortingOrder = 5;
    engine::Image* popup = AddImage("Popup", {50, 50}, &overlay->gameObject());
    EXPECT_EQ(events->RaycastTop(centre), &popup->gameObject());
    // The popup is still drawn in front, but its group lets the pointer through, so the hit falls
    // to the lower canvas.
    overlay->gameObject().AddComponent<engine::CanvasGroup>()->BlocksRaycasts = false;
    EXPECT_EQ(events->RaycastTop(centre), &front->gameObject());
    overlay->SortingOrder = -1;
    // Blocking is turned on again so that only the sorting order of -1 can explain why the popup
    // loses.
    overlay->gameObject().GetComponent<engine::CanvasGroup>()->BlocksRaycasts = true;
    EXPECT_EQ(events->RaycastTop(centre), &front->gameObject());
}

TEST_F(EventSystemTest, AButtonsTintFadesIntoEachStateOverItsFadeDuration) {
    engine::Button* button = AddButton("Play", {300, 120});
    button->Colors.FadeDuration = 0.1f;
    const engine::Color normal = button->Colors.NormalColor;
    const engine::Color pressed = button->Colors.PressedColor;
    const engine::Graphic& graphic = *button->TargetGraphic();
    EXPECT_EQ(graphic.StateTint(), normal);  // activation shows the tint at once

    Press({540, 960});  // one frame of 1/60 s into the fade
    const engine::Color partway = graphic.StateTint();
    EXPECT_LT(partway.x, normal.x);
    EXPECT_GT(partway.x, pressed.x);
    runner.RunSeconds(0.1f);
    EXPECT_EQ(graphic.StateTint(), pressed);

    // Released half-way back, and pressed again: the new fade starts where the tint stands.
    Release();
    runner.Step(2);
    const engine::Color between = graphic.StateTint();
    Press({540, 960});
    EXPECT_LT(graphic.StateTint().x, between.x);
    EXPECT_GT(graphic.StateTint().x, pressed.x);

    // No fade: the tint switches in the frame of the change.
    button->Colors.FadeDuration = 0.0f;
    Release();
    input.MovePointer(0, {540, 1500});  // away, so the mouse does not hover it
    runner.Step();
    EXPECT_EQ(graphic.StateTint(), normal);
}

TEST_F(EventSystemTest, AMouseOverAButtonHighlightsItUntilItLeavesOrPresses) {
    engine::Button* button = AddButton("Play", {300, 120});
    engine::Button* other = AddButton("Other", {100, 100}, &button->gameObject());
    other->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({400, 0});
    for (engine::Button* b : {button, other}) b->Colors.FadeDuration = 0.0f;
    const engine::Color highlighted = button->Colors.HighlightedColor;

    EXPECT_FALSE(button->IsHovered());  // no pointer has been anywhere yet
    input.MovePointer(0, {540, 960});
    runner.Step();
    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(button->TargetGraphic()->StateTint(), highlighted);
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Normal);

    // Over the child: the child hovers, its parent does not.
    input.MovePointer(0, {940, 960});
    runner.Step();
    EXPECT_FALSE(button->IsHovered());
    EXPECT_TRUE(other->IsHovered());

    // A press ends the hover; the release over the button brings it back.
    input.MovePointer(0, {540, 960});
    runner.Step();
    Press({540, 960});
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(button->TargetGraphic()->StateTint(), button->Colors.PressedColor);
    Release();
    EXPECT_EQ(g_Clicks, 1);
    runner.Step();
    EXPECT_TRUE(button->IsHovered());

    // Leaving, and a button that goes away while hovered, both end it.
    input.MovePointer(0, {100, 100});
    runner.Step();
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(button->TargetGraphic()->StateTint(), button->Colors.NormalColor);
    input.MovePointer(0, {540, 960});
    runner.Step();
    button->gameObject().SetActive(false);
    runner.Step();
    button->gameObject().SetActive(true);
    EXPECT_EQ(button->TargetGraphic()->StateTint(), button->Colors.NormalColor);
    runner.Step();
    EXPECT_TRUE(button->IsHovered());

    // A disabled button hovered keeps its disabled tint.
    button->SetInteractable(false);
    runner.Step();
    EXPECT_EQ(button->TargetGraphic()->StateTint(), button->Colors.DisabledColor);
}

TEST_F(EventSystemTest, ATapOnAButtonClicksOnceAndOnlyWhenInteractable) {
    engine::Button* button = AddButton("Play", {300, 120});
    Press({540, 960});
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Pressed);
    EXPECT_EQ(button->TargetTint(), button->Colors.PressedColor);
    EXPECT_EQ(g_Clicks, 0);
    Release();
    EXPECT_EQ(g_Clicks, 1);
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Normal);

    // Released off the button: no click.
    Press({540, 960});
    MoveTo({540, 1200});
    Release();
    EXPECT_EQ(g_Clicks, 1);

    // A second event system in the scene changes nothing: one tap, one click.
    auto* second = scene.CreateGameObject("Another EventSystem")->AddComponent<engine::EventSystem>();
    Press({540, 960});
    Release();
    EXPECT_EQ(g_Clicks, 2);
    scene.Destroy(&second->gameObject());

    // A press and a release within one frame still click.
    input.PressPointer(0, {540, 960});
    input.ReleasePointer(0);
    runner.Step();
    EXPECT_EQ(g_Clicks, 3);

    button->SetInteractable(false);
    EXPECT_EQ(button->TargetTint(), button->Colors.DisabledColor);
    Press({540, 960});
    Release();
    EXPECT_EQ(g_Clicks, 3);

    // A group above that turns input off disables the button too.
    button->SetInteractable(true);
    canvas->gameObject().AddComponent<engine::CanvasGroup>()->Interactable = false;
    runner.Step();
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Disabled);
    Press({540, 960});
    Release();
    EXPECT_EQ(g_Clicks, 3);
}

TEST_F(EventSystemTest, AButtonFollowsTheGroupsAboveItWhileTheHierarchyChanges) {
    engine::RectTransform* open = AddRect("Open", {1080, 1920});
    engine::RectTransform* locked = AddRect("Locked", {1080, 1920});
    locked->gameObject().AddComponent<engine::CanvasGroup>()->Interactable = false;
    engine::Button* button = AddButton("Play", {300, 120}, &open->gameObject());
    using State = engine::Button::State;
    EXPECT_EQ(button->CurrentState(), State::Normal);

    // No step runs between a change and its check until the end of this test, so the state has to
    // follow the hierarchy at once and not at the next frame.
    button->transform().SetParent(&locked->transform());
    EXPECT_EQ(button->CurrentState(), State::Disabled) << "moved below a locked group";
    button->transform().SetParent(&open->transform());
    EXPECT_EQ(button->CurrentState(), State::Normal) << "moved back";

    auto* group = open->gameObject().AddComponent<engine::CanvasGroup>();
    group->Interactable = false;
    EXPECT_EQ(button->CurrentState(), State::Disabled) << "a group added above";
    group->SetEnabled(false);
    EXPECT_EQ(button->CurrentState(), State::Normal) << "the group switched off";
    // Enabled again, and still not interactable, so the group would lock the button once more if
    // the destruction below did not take it out.
    group->SetEnabled(true);
    scene.Destroy(group);
    // The group may still be attached until the next step, but it must stop counting as soon as it
    // is marked.
    EXPECT_EQ(button->CurrentState(), State::Normal) << "the group marked for destruction";
    runner.Step();
    EXPECT_EQ(button->CurrentState(), State::Normal) << "the group gone";
}

TEST_F(EventSystemTest, ADragStartingOnAPlainButtonGoesToTheSurfaceBelowIt) {
    engine::Image* area = AddImage("JoystickArea", {1080, 960});
    auto* surface = area->gameObject().AddComponent<DragSurface>();
    engine::Button* button = AddButton("Action", {200, 200}, &area->gameObject());

    Press({540, 960});
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Pressed);
    EXPECT_TRUE(surface->Events.empty());  // the button took the press

    // Moves by 5. The next move lies about 72 from the press point, which is enough to start the
    // drag.
    MoveTo({545, 960});  // below the drag threshold: nothing yet
    EXPECT_TRUE(surface->Events.empty());
    MoveTo({600, 1000});
    MoveTo({700, 1100});
    // The drag went to the surface, so the button's press ended there, with no click.
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Normal);
    // There is no "down" or "up" here: the press belonged to the button, and only the drag was
    // handed to the surface.
    EXPECT_EQ(surface->Events, (std::vector<std::string>{"begin", "drag"}));
    EXPECT_EQ(surface->LastDragPosition, Vector2(700, 1100));

    // The pointer is released over the very button that was pressed, so the zero clicks below show
    // that the drag ended the press for good.
    MoveTo({540, 960});  // back over the button
    Release();
    EXPECT_EQ(surface->Events, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_EQ(g_Clicks, 0);
}

TEST_F(EventSystemTest, AButtonThatTakesDragsKeepsThemFromTheSurface) {
    engine::Image* area = AddImage("Hud", {1080, 1920});
    auto* surface = area->gameObject().AddComponent<DragSurface>();
    engine::Image* image = AddImage("Action", {200, 200}, &area->gameObject());
    auto* button = image->gameObject().AddComponent<DraggableButton>();
    button->OnClick.Add(&CountClick);

    Press({540, 960});
    MoveTo({560, 990});
    MoveTo({570, 1000});
    // At least one call, since the test does not fix how many of the moves are reported as drags.
    EXPECT_GE(button->Drags, 1);
    // The drag stays with the object that was pressed, so it does not end the press, and the
    // release can still click.
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Pressed);
    Release();
    EXPECT_TRUE(button->Ended);
    EXPECT_EQ(g_Clicks, 1);  // released over itself
    EXPECT_TRUE(surface->Events.empty());

    // Outside the button the surface takes the press and the drag.
    Press({100, 100});
    MoveTo({100, 200});
    Release();
    // The surface holds both the press and the drag here, and "up" arrives before "end".
    EXPECT_EQ(surface->Events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST_F(EventSystemTest, EachFingerIsRoutedOnItsOwn) {
    engine::Image* area = AddImage("Left", {540, 1920});
    // The offsets of -270 and 270 from the centre put the two halves side by side: this one covers
    // x from 0 to 540, the button 540 to 1080.
    area->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-270, 0});
    auto* surface = area->gameObject().AddComponent<DragSurface>();
    engine::Button* button = AddButton("Right", {540, 1920});
    button->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({270, 0});

    input.PressPointer(0, {200, 500});
    input.PressPointer(1, {800, 500});
    runner.Step();
    input.MovePointer(0, {300, 600});
    runner.Step();
    // The second finger lifts while the first is still dragging, so its click must neither end nor
    // disturb that drag.
    input.ReleasePointer(1);
    runner.Step();
    EXPECT_EQ(g_Clicks, 1);
    // No "up" yet: the only release so far was the other finger's.
    EXPECT_EQ(surface->Events, (std::vector<std::string>{"down", "begin", "drag"}));
    input.ReleasePointer(0);
    runner.Step();
    EXPECT_EQ(surface->Events.back(), "end");
}

TEST_F(EventSystemTest, APressEndsWhenInputIsReset) {
    engine::Image* area = AddImage("Area", {400, 400});
    auto* surface = area->gameObject().AddComponent<DragSurface>();
    Press({540, 960});
    // The finger is not lifted by a normal release, yet the surface must still get its "up", or it
    // would stay pressed.
    input.ReleaseAll();
    runner.Step();
    EXPECT_EQ(surface->Events, (std::vector<std::string>{"down", "up"}));
    // The pointer's record has to go as well, so that nothing of the old press is left for the
    // next one.
    EXPECT_FALSE(events->FindPointerData(0));
}

}  // namespace
