/*
 * Builds one GL program from a vertex and a fragment source and owns its handle, where 0 means no
 * program. Both stages are compiled before either result is checked, so errors in both reach the
 * log in a single run. Moving hands the handle over and leaves 0 behind, so one object at a time
 * deletes it. A GL context must be current when a program is built and when a non-empty one is
 * destroyed.
 */
#include "engine/render/GlShader.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

namespace {

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Log::Error("Shader '{}' ({}) does not compile: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlShader::GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return;
    }
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vertex);
    glAttachShader(m_Program, fragment);
    glLinkProgram(m_Program);
    // Attached shaders are only flagged here; GL frees them along with the program, so the link
    // result below is unaffected.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(m_Program, sizeof(log), nullptr, log);
        Log::Error("Shader '{}' does not link: {}", name, log);
        glDeleteProgram(m_Program);
        m_Program = 0;
    }
}

GlShader::~GlShader() {
    if (m_Program) glDeleteProgram(m_Program);
}

GlShader::GlShader(GlShader&& other) noexcept : m_Program(std::exchange(other.m_Program, 0)) {}

GlShader& GlShader::operator=(GlShader&& other) noexcept {
    // Without this check a self-move would delete the program and then keep its dead handle.
    if (this != &other) {
        if (m_Program) glDeleteProgram(m_Program);
        m_Program = std::exchange(other.m_Program, 0);
    }
    return *this;
}

}  // namespace engine
