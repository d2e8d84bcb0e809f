/*
 * Keeps the screen's size, density and shown flag in a state object of the current EngineContext,
 * so each call acts on whichever context is current. Setters check a value before storing it, so
 * readers can count on a positive size and density.
 */
#include "engine/core/Screen.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct ScreenState : EngineContext::Part {
    int Width = Screen::kDefaultWidth;
    int Height = Screen::kDefaultHeight;
    float Dpi = Screen::kDefaultDpi;
    bool Shown = false;
};
ScreenState& S() { return EngineContext::Current().Get<ScreenState>(); }
}  // namespace

int Screen::Width() { return S().Width; }
int Screen::Height() { return S().Height; }
float Screen::Dpi() { return S().Dpi; }
bool Screen::Shown() { return S().Shown; }
void Screen::SetShown(bool shown) { S().Shown = shown; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size {}x{} is not valid: width and height must be positive", width, height);
        return;
    }
    S().Width = width;
    S().Height = height;
}

void Screen::SetDpi(float dpi) {
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // zero and negatives.
    if (!(dpi > 0.0f)) {
        Log::Error("Screen density {} dpi is not valid: it must be positive", dpi);
        return;
    }
    S().Dpi = dpi;
}

void Screen::Reset() {
    ScreenState& state = S();
    state.Width = kDefaultWidth;
    state.Height = kDefaultHeight;
    state.Dpi = kDefaultDpi;
}

}  // namespace engine
