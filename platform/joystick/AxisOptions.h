#pragma once

namespace platform {

// Which axes of the joystick's direction count.
enum class AxisOptions { Both, Horizontal, Vertical };

}  // namespace platform
