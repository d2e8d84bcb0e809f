#pragma once

namespace engine {

// The screen the game draws to: its size in pixels and its density. Headless runs keep the
// portrait phone defaults unless a test or the window says otherwise.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 160.0f;

    static int Width();
    static int Height();
    static float Dpi();

    // A size that is not positive on both axes is refused with an error; the old size stays.
    static void SetResolution(int width, int height);
    // A density that is not positive is refused with an error; the old density stays.
    static void SetDpi(float dpi);
    // Whether a window shows the screen: headless runs draw nothing, so what only serves the
    // picture (posed bones, sprites) may be skipped. Set by the runners; `Reset` leaves it.
    static bool Shown();
    static void SetShown(bool shown);

    // Back to the defaults, for tests.
    static void Reset();
};

}  // namespace engine
