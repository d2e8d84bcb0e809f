#pragma once

namespace engine {

class Scene;
struct UIDrawList;

// What the last drawn frame cost.
struct RenderStats {
    int DrawCalls = 0;
    int Instances = 0;  // meshes shown
};

// Draws a scene and the UI over it. The window has the OpenGL one; headless runs have the null
// one, which draws nothing and costs nothing, so what is simulated never depends on drawing.
class Renderer {
public:
    virtual ~Renderer() = default;
    // The scene through its main camera, then `ui` (may be null) on top, into a target of
    // `width` x `height` pixels.
    virtual void Draw(const Scene& scene, const UIDrawList* ui, int width, int height) = 0;
    virtual RenderStats LastFrame() const { return {}; }
    // The physics debug lines (punch fans, rays) over the scene.
    void SetShowDebugLines(bool show) { m_ShowDebugLines = show; }
    bool ShowDebugLines() const { return m_ShowDebugLines; }

protected:
    bool m_ShowDebugLines = false;
};

class NullRenderer final : public Renderer {
public:
    void Draw(const Scene&, const UIDrawList*, int, int) override {}
};

}  // namespace engine
