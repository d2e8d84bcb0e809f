#include "engine/app/SdlWindow.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

constexpr int kPhoneWidth = 9;
constexpr int kPhoneHeight = 16;

// Video stays started once a window has opened: stopping it would unload the GL driver with
// allocations of its own still held.
bool StartVideo(std::string& error) {
#if defined(__linux__)
    // Probing for a display without one prints the libraries' own complaints; ask first.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        if (error.empty()) error = "SDL could not start its video";
        return false;
    }
    // Drivers that draw nowhere a person can see are no display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
        error = "no display";
        return false;
    }
    // Loaded once and kept: were it unloaded with the last window, the GL driver would leave
    // behind thread-local storage of a library no longer there (the leak checker trips on it).
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        error = std::string("SDL could not load OpenGL: ") + SDL_GetError();
        return false;
    }
    return true;
}

void DefaultSize(int& width, int& height) {
    SDL_Rect usable{0, 0, 540, 960};
    // When the usable bounds are unavailable the full display bounds serve instead; the 540 x 960
    // above is the starting value in case both calls fail.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // Leave room for the window's frame and the desktop's bars.
    height = std::max(320, usable.h * 9 / 10);
    // On a 1920 x 1080 usable area the height is 972 and the width 972 * 9 / 16 = 546, rounded
    // down.
    width = height * kPhoneWidth / kPhoneHeight;
    // A narrow display is sized from its width instead: 500 x 1000 first gives 506 x 900, which is
    // too wide, so it becomes 450 x 800.
    if (width > usable.w) {
        width = std::max(180, usable.w * 9 / 10);
        height = width * kPhoneHeight / kPhoneWidth;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    if (!StartVideo(error)) return nullptr;
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    int width = options.Width;
    int height = options.Height;
    if (width <= 0 || height <= 0) DefaultSize(width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->m_Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, flags);
    if (!window->m_Window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (!window->m_Context) {
        error = std::string("no OpenGL context of the version needed: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(window->m_Window, window->m_Context);
#ifndef __EMSCRIPTEN__
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
#endif
    window->m_Vsync = SDL_GL_SetSwapInterval(1) == 0;
    return window;
}

SdlWindow::~SdlWindow() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
}

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_Window, &width, &height); }

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(m_Window, &width, &height); }

float SdlWindow::Dpi() const {
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal > 0.0f ? diagonal : 0.0f;
}

// The desktop full-screen flag contains this bit, so the test holds for both of SDL's full-screen
// modes.
bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::IsMinimized() const { return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0; }

void SdlWindow::Present() { SDL_GL_SwapWindow(m_Window); }

}  // namespace engine
