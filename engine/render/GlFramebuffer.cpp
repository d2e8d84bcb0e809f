/*
 * Makes an offscreen colour and depth target and lends it out between Bind and Unbind. The
 * framebuffer and viewport in use before are stored in the object and put back afterwards. All
 * calls, the destructor's included, need the same GL context to be current.
 */
#include "engine/render/GlFramebuffer.h"

#include "engine/core/Log.h"

namespace engine {

GlFramebuffer::GlFramebuffer(int width, int height) : m_Width(width), m_Height(height) {
    if (width <= 0 || height <= 0) {
        Log::Error("An offscreen target of {}x{} pixels cannot be made", width, height);
        // No GL object exists yet: the names stay 0, which the destructor skips, and m_Complete
        // stays false, which turns Bind into a no-op.
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glGenRenderbuffers(1, &m_Color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    m_Complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!m_Complete) Log::Error("The offscreen target of {}x{} pixels is not complete", width, height);
    // Put back even when the target is incomplete, so making one does not redirect the caller's
    // drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

GlFramebuffer::~GlFramebuffer() {
    // Restores the caller's framebuffer before this one is deleted, in case it is still bound.
    Unbind();
    if (m_Color) glDeleteRenderbuffers(1, &m_Color);
    if (m_Depth) glDeleteRenderbuffers(1, &m_Depth);
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
}

void GlFramebuffer::Bind() {
    // A second Bind must not save again, or this target would be recorded as its own predecessor.
    if (!m_Complete || m_Bound) return;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_PreviousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, m_PreviousViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Width, m_Height);
    m_Bound = true;
}

void GlFramebuffer::Unbind() {
    if (!m_Bound) return;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_PreviousFramebuffer));
    glViewport(m_PreviousViewport[0], m_PreviousViewport[1], m_PreviousViewport[2], m_PreviousViewport[3]);
    m_Bound = false;
}

}  // namespace engine
