#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// What the event system knows about one pointer while it routes that pointer's events. Positions
// are screen pixels from the bottom-left corner, as the pointers report them. The objects are
// those the event system chose: they read empty once destroyed.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};  // movement since the previous frame
    Vector2 pressPosition{0.0f};
    // The topmost raycast target under the pointer this frame; none over no target.
    Ref<GameObject> pointerCurrentRaycast;
    // What was hit when the press began, and the object that took the press (the nearest one, up
    // from the hit, with a down or click handler).
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerPress;
    // The nearest object, up from the hit, with a drag handler: it gets the drag events.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Cleared when a drag goes to another object than the press: that press then ends with no click.
    bool eligibleForClick = false;
    // A drag begins once the pointer has moved this far from its press (the event system's
    // threshold); a drag target may clear it when the press begins, to follow the finger at once.
    bool useDragThreshold = true;
    bool IsPressed() const { return pointerPress || pointerDrag; }
};

}  // namespace engine
