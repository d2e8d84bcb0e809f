#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine {

// One linked GLSL program. A source that does not compile or link is logged with the driver's
// words and leaves the program empty (it then draws nothing).
class GlShader {
public:
    GlShader() = default;
    GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    GlShader(GlShader&& other) noexcept;
    GlShader& operator=(GlShader&& other) noexcept;

    bool Valid() const { return m_Program != 0; }
    void Use() const { glUseProgram(m_Program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Program, name); }

private:
    GLuint m_Program = 0;
};

}  // namespace engine
