#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    // 0 x 0: portrait, phone-shaped (9:16), as tall as fits the display.
    int Width = 0;
    int Height = 0;
    bool Fullscreen = false;
    bool Hidden = false;  // for tests that draw offscreen
    std::string Title;  // on the window's frame
};

// An SDL window with an OpenGL 3.3 core context, resizable and HiDPI-aware: pixels are counted in
// the drawable, which may be larger than the window's own size.
class SdlWindow {
public:
    // None, with the reason in `error`, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return m_Window; }
    Uint32 Id() const { return SDL_GetWindowID(m_Window); }
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    // The display's dots per inch, or 0 when the system does not say.
    float Dpi() const;

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    bool IsMinimized() const;
    // Swaps at the display's pace when vsync was granted.
    void Present();
    bool HasVsync() const { return m_Vsync; }

private:
    SdlWindow() = default;

    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
    bool m_Vsync = false;
};

}  // namespace engine
