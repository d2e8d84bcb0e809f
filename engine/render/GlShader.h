#pragma once

#include "engine/render/GlApi.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// One linked GLSL program. A source that does not compile or link is logged with the driver's
// words and leaves the program empty (it then draws nothing). The sources come without their
// first lines: `prefix` (the build's dialect unless told) is put in front of each.
class GlShader {
public:
    GlShader() = default;
    GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource,
             const char* prefix = gl::kShaderPrefix);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    GlShader(GlShader&& other) noexcept;
    GlShader& operator=(GlShader&& other) noexcept;

    bool Valid() const { return m_Program != 0; }
    void Use() const { glUseProgram(m_Program); }
    // The location of an active uniform, found once at link; -1 (which GL ignores) for a name the
    // program does not use.
    GLint Uniform(const char* name) const;

private:
    void FindUniforms();

    GLuint m_Program = 0;
    std::vector<std::pair<std::string, GLint>> m_Uniforms;
};

}  // namespace engine
