/*
 * Turns one device event into the matching call on an Input, or into a resolution and density
 * change on Screen. The Input calls only queue a report, so pointers, keys and pads change at that
 * Input's next PollInput, while the Screen calls are made right here.
 */
#include "engine/input/DeviceEvent.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

void Report(const DeviceEvent& event, Input& input) {
    using Kind = DeviceEvent::Kind;
    switch (event.What) {
        // Each branch reads only the fields its kind uses; whatever the others hold is ignored.
        case Kind::PointerDown: input.PressPointer(event.PointerId, event.Point); return;
        case Kind::PointerMove: input.MovePointer(event.PointerId, event.Point); return;
        case Kind::PointerUp: input.ReleasePointer(event.PointerId); return;
        case Kind::KeyDown: input.PressKey(event.Key); return;
        case Kind::KeyUp: input.ReleaseKey(event.Key); return;
        case Kind::PadConnect: input.SetPadConnected(event.Pad, true); return;
        case Kind::PadDisconnect: input.SetPadConnected(event.Pad, false); return;
        case Kind::PadButtonDown: input.PressPadButton(event.Pad, event.Button); return;
        case Kind::PadButtonUp: input.ReleasePadButton(event.Pad, event.Button); return;
        case Kind::Screen:
            Screen::SetResolution(event.Width, event.Height);
            if (event.Dpi > 0.0f) Screen::SetDpi(event.Dpi);
            return;
    }
}

}  // namespace engine
