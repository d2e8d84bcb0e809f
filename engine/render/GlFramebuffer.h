#pragma once

#include "engine/render/GlApi.h"

namespace engine {

// An offscreen RGBA8 target with a depth buffer. Bind draws into it until Unbind puts back the
// framebuffer and viewport that were bound before.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // False, with an error, when the driver could not make it.
    bool Complete() const { return m_Complete; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void Bind();
    void Unbind();

private:
    int m_Width;
    int m_Height;
    GLuint m_Framebuffer = 0;
    GLuint m_Color = 0;
    GLuint m_Depth = 0;
    bool m_Complete = false;
    bool m_Bound = false;
    GLint m_PreviousFramebuffer = 0;
    GLint m_PreviousViewport[4] = {};
};

}  // namespace engine
