/*
 * Turns the state of the scene's pointers into handler calls on UI objects. Update runs Hover for
 * the primary pointer, then takes the pointers it follows through Press, Move and Release, which
 * hit test with RaycastTop and climb from the hit to an object with the wanted handler. What a
 * press took is kept per pointer in m_Pointers until the release, so later calls go to the objects
 * chosen at the press and not to whatever lies under the pointer by then. Disabling the system
 * ends its presses and its hover first.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>

namespace engine {

namespace {

// The active and enabled components of the object that implement the handler. Gathered first, so
// that a handler may add or remove components.
template <typename Handler>
std::vector<Handler*> HandlersOn(const GameObject* object) {
    std::vector<Handler*> handlers;
    // A null, inactive or destroyed object gives an empty list, so callers can pass on a missing
    // hit without testing it.
    if (!object || !object->ActiveInHierarchy() || object->IsDestroyed()) return handlers;
    for (const auto& component : object->Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
    }
    return handlers;
}

// Calls every handler on the object; whether there was one.
template <typename Handler, typename Call>
bool Execute(GameObject* object, Call call) {
    const std::vector<Handler*> handlers = HandlersOn<Handler>(object);
    for (Handler* handler : handlers) call(*handler);
    return !handlers.empty();
}

// The nearest object, from this one up, with the handler.
template <typename Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
        // An object whose handlers are all switched off counts as having none, and the climb goes
        // on to its parents.
        if (!HandlersOn<Handler>(&t->gameObject()).empty()) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current(const Scene& scene) {
    const EnabledComponents<EventSystem>* systems = EnabledComponents<EventSystem>::Find(scene);
    if (!systems) return nullptr;
    for (EventSystem* system : systems->All()) {
        if (system->IsActiveAndEnabled()) return system;
    }
    return nullptr;
}

void EventSystem::OnEnable() { EnabledComponents<EventSystem>::Of(scene()).Add(this); }

void EventSystem::OnDisable() {
    // Sends the outstanding up, end drag and exit calls now, since Update will not be there to
    // send them while the system is off.
    ReleaseAll();
    if (auto* systems = EnabledComponents<EventSystem>::Find(scene())) systems->Remove(this);
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases(scene());
    std::vector<Graphic*> graphics;
    // Canvases and graphics are both walked backwards because later ones lie on top; the front of
    // the result is then the topmost hit, which RaycastTop relies on.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        graphics.clear();
        (*canvas)->gameObject().ForEachComponentInChildren<Graphic>(
            [&graphics](Graphic& graphic) { graphics.push_back(&graphic); });
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if ((*graphic)->Raycast(screenPoint)) hits.push_back(*graphic);
        }
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPoint) const {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = FindPointerData(pointerId);
    // Answers from the last hit test stored for the pointer and makes no new one; a pointer
    // without an entry gives false.
    return data && data->pointerCurrentRaycast;
}

const PointerEventData* EventSystem::FindPointerData(int pointerId) const {
    const auto found = m_Pointers.find(pointerId);
    return found == m_Pointers.end() ? nullptr : &found->second;
}

void EventSystem::Update() {
    // A second event system in the scene would deliver every event twice: only the first works.
    if (Current(scene()) != this) return;
    const Input& input = Input::Of(scene());
    Hover(input);
    // With no finger down and none being followed there is nothing to hit test.
    if (input.PointerCount() == 0 && m_Pointers.empty()) return;
    for (Canvas* canvas : Canvas::ActiveCanvases(scene())) canvas->Refresh();
    for (auto& [id, data] : m_Pointers) {
        // A pointer released in this frame is left to the loop below, which moves it to its final
        // position first. A release made here falls on the last position stored.
        const Pointer* pointer = input.FindPointer(id);
        // Gone without a release this system saw (the system was off, or input was reset).
        if (data.IsPressed() && (!pointer || (!pointer->Held && !pointer->ReleasedThisFrame))) Release(data);
    }
    for (int i = 0; i < input.PointerCount(); ++i) {
        const Pointer& pointer = input.GetPointer(i);
        PointerEventData& data = m_Pointers[pointer.Id];
        data.pointerId = pointer.Id;
        if (pointer.PressedThisFrame) {
            // Press overwrites the targets of the entry, so a press still open must get its
            // closing calls before that.
            if (data.IsPressed()) Release(data);
            // Starting from the press position lets motion since the press count in the same
            // frame: pressed at (100, 100) and now at (112, 100) gives a delta of (12, 0), enough
            // for Move to begin a drag at the default threshold of 10.
            data.position = pointer.PressPosition;
            data.pressPosition = pointer.PressPosition;
            data.delta = Vector2(0.0f);
            Press(data);
        }
        data.delta = pointer.Position - data.position;
        data.position = pointer.Position;
        if (data.IsPressed()) {
            Move(data);
        } else {
            data.pointerCurrentRaycast = RaycastTop(data.position);
        }
        // Comes after the move, so a tap that starts and ends within one frame still goes through
        // Press, Move and Release in that order.
        if (pointer.ReleasedThisFrame && data.IsPressed()) Release(data);
    }
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();) {
        const Pointer* pointer = input.FindPointer(it->first);
        // Entries stay while the pointer is held or its press is open; erase returns the next
        // iterator, so only the other branch advances.
        if (!it->second.IsPressed() && (!pointer || !pointer->Held)) {
            it = m_Pointers.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::Hover(const Input& input) {
    if (!input.IsPrimaryHovering()) {
        SetHovered(nullptr, input.PointerPosition());
        return;
    }
    for (Canvas* canvas : Canvas::ActiveCanvases(scene())) canvas->Refresh();
    // The climb stops at the object with the enter handler, so going from one child of a button to
    // another leaves the hovered object the same and sends nothing.
    SetHovered(GetEventHandler<IPointerEnterHandler>(RaycastTop(input.PointerPosition())), input.PointerPosition());
}

void EventSystem::SetHovered(GameObject* object, const Vector2& position) {
    GameObject* old = m_Hovered.Get();
    if (old == object) return;
    PointerEventData data;
    data.pointerId = Input::kPrimaryPointer;
    data.position = position;
    data.pointerCurrentRaycast = object;
    // Stored before the handlers run, so that a handler leading back here is compared with the new
    // object and not the old one.
    m_Hovered = object;
    Execute<IPointerExitHandler>(old, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    Execute<IPointerEnterHandler>(object, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* hit = RaycastTop(data.pressPosition);
    data.pointerCurrentRaycast = hit;
    data.rawPointerPress = hit;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;

    GameObject* pressed = GetEventHandler<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(pressed, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object with only a click handler gets no down call but takes the press all the same,
    // because Release clicks nothing but the object in pointerPress.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;

    GameObject* dragTarget = GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = dragTarget;
    Execute<IInitializePotentialDragHandler>(dragTarget,
                                              [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
    data.pointerCurrentRaycast = RaycastTop(data.position);
    GameObject* dragTarget = data.pointerDrag.Get();
    if (!dragTarget) return;
    const bool moving = data.delta != Vector2(0.0f);
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        // Compares squares to avoid a root: a pointer (6, 8) away from its press gives 36 + 64 =
        // 100, which just reaches a threshold of 10.
        const bool farEnough = glm::dot(moved, moved) >= PixelDragThreshold * PixelDragThreshold;
        if (!moving || (data.useDragThreshold && !farEnough)) return;
        data.dragging = true;
        Execute<IBeginDragHandler>(dragTarget, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Clearing pointerPress makes this happen once per press. When one object took both press and
    // drag the press stays open, so Release can still click it after a drag.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != dragTarget) {
        Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // The target is read again because the handlers called above may have changed it. A pointer
    // held still sends no drag call.
    if (moving) Execute<IDragHandler>(data.pointerDrag.Get(), [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* hit = RaycastTop(data.position);
    data.pointerCurrentRaycast = hit;
    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Climbing from the hit lets a release over a child of the pressed object count as a click,
    // while a release elsewhere gives only the up call.
    if (pressed && data.eligibleForClick && GetEventHandler<IPointerClickHandler>(hit) == pressed) {
        Execute<IPointerClickHandler>(pressed, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* dragTarget = data.pointerDrag.Get(); dragTarget && data.dragging) {
        Execute<IEndDragHandler>(dragTarget, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared after the calls, so that the up, click and end drag handlers still see the targets
    // of the press.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

void EventSystem::ReleaseAll() {
    for (auto& [id, data] : m_Pointers) {
        if (data.IsPressed()) Release(data);
    }
    m_Pointers.clear();
    SetHovered(nullptr, Vector2(0.0f));
}

}  // namespace engine
