#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class Graphic;
class Input;

// Routes the scene's pointers (engine/input: the window's mouse and fingers, or a script's) to
// the UI, once a frame before every other Update. Each press goes to the topmost raycast target
// under it (canvases by sorting order, then later siblings over earlier ones, children over their
// parents); from there the events climb to the nearest object that handles them:
// - down: the nearest object with a down handler (or, lacking one, a click handler) takes the press;
// - drags: the nearest object with a drag handler gets begin drag, drag and end drag, once the
//   pointer has moved PixelDragThreshold from its press;
// - up: always to the object that took the press; click when the release is over that same
//   object's click handler and no drag went elsewhere in between.
// When a drag begins on another object than the one that took the press (a panel that takes
// drags under a plain button), the press ends there at once (up, no click) and the drag goes on.
// A primary pointer that is not held (a mouse) hovers: the nearest object with an enter handler
// under it gets enter, and exit when the pointer leaves it, is pressed, or the object goes away.
class EventSystem : public Component {
public:
    static constexpr int kExecutionOrder = -100000;

    float PixelDragThreshold = 10.0f;

    // The first enabled event system of the scene, the one that routes; none without one.
    static EventSystem* Current(const Scene& scene);

    // The raycast targets under a screen point (pixels from the bottom-left), topmost first.
    std::vector<Graphic*> RaycastAll(const Vector2& screenPoint) const;
    // The topmost one's object; none over no target.
    GameObject* RaycastTop(const Vector2& screenPoint) const;
    // Whether the pointer is over a raycast target now (a press there is the UI's, not the game's).
    bool IsPointerOverGameObject(int pointerId) const;
    // The data of a pointer being routed; none when the pointer is not known.
    const PointerEventData* FindPointerData(int pointerId) const;

    int ExecutionOrder() const override { return kExecutionOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeLabel() const override { return "EventSystem"; }

private:
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);
    // Ends every press as if its pointer were lifted where it last was.
    void ReleaseAll();
    void Hover(const Input& input);
    void SetHovered(GameObject* object, const Vector2& position);

    std::map<int, PointerEventData> m_Pointers;
    Ref<GameObject> m_Hovered;
};

}  // namespace engine
