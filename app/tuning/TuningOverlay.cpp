/*
 * Owns the ImGui context and its SDL2 and OpenGL back ends: Open sets them up and the destructor
 * takes them down. HandleEvent passes events to ImGui and tells the caller which ones to withhold,
 * and Draw builds and renders one frame. m_Shown gates both, so a hidden overlay feeds ImGui
 * nothing.
 */
#include "app/tuning/TuningOverlay.h"

#include "engine/core/Log.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace brawl {

std::unique_ptr<TuningOverlay> TuningOverlay::Open(SDL_Window* i_Window, bool i_Shown, std::filesystem::path i_SaveTo) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    // The window's GL context must be current on this thread when Open runs.
    if (!ImGui_ImplSDL2_InitForOpenGL(i_Window, SDL_GL_GetCurrentContext()) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        engine::Log::Error("[Tuning] The tuning overlay could not start on this window");
        ImGui::DestroyContext();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<TuningOverlay>(new TuningOverlay(i_Window, i_Shown, std::move(i_SaveTo)));
}

TuningOverlay::TuningOverlay(SDL_Window* i_Window, bool i_Shown, std::filesystem::path i_SaveTo)
    : m_Window(i_Window), m_Shown(i_Shown), m_Panel(std::move(i_SaveTo)) {}

TuningOverlay::~TuningOverlay() {
    // The context goes last because the back ends keep their state in it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool TuningOverlay::HandleEvent(const SDL_Event& i_Event) {
    // Repeats are ignored, so holding F1 toggles once.
    if (i_Event.type == SDL_KEYDOWN && !i_Event.key.repeat && i_Event.key.keysym.sym == SDLK_F1) {
        m_Shown = !m_Shown;
        return true;
    }
    if (!m_Shown) return false;
    ImGui_ImplSDL2_ProcessEvent(&i_Event);
    // These flags were settled at the last NewFrame, so they describe the previous frame's layout.
    const ImGuiIO& io = ImGui::GetIO();
    switch (i_Event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void TuningOverlay::Draw() {
    if (!m_Shown) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    m_Panel.Draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace brawl
