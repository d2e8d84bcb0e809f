#include "engine/core/Screen.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
int g_Width = Screen::kDefaultWidth;
int g_Height = Screen::kDefaultHeight;
float g_Dpi = Screen::kDefaultDpi;
bool g_Shown = false;
}  // namespace

int Screen::Width() { return g_Width; }
int Screen::Height() { return g_Height; }
float Screen::Dpi() { return g_Dpi; }
bool Screen::Shown() { return g_Shown; }
void Screen::SetShown(bool shown) { g_Shown = shown; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size {}x{} is not valid: width and height must be positive", width, height);
        return;
    }
    g_Width = width;
    g_Height = height;
}

void Screen::SetDpi(float dpi) {
    if (!(dpi > 0.0f)) {
        Log::Error("Screen density {} dpi is not valid: it must be positive", dpi);
        return;
    }
    g_Dpi = dpi;
}

void Screen::Reset() {
    g_Width = kDefaultWidth;
    g_Height = kDefaultHeight;
    g_Dpi = kDefaultDpi;
}

}  // namespace engine
