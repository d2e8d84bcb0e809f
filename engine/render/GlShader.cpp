/*
 * Builds a GLSL program from two source texts and answers look-ups of its uniforms by name. The
 * constructor compiles both stages, links them and then copies the active uniforms into a list, so
 * later look-ups never ask the driver. A failure at either step is logged and leaves the program
 * at 0 with an empty list. The object owns its GL program: moving hands it over, and destruction
 * deletes it.
 */
#include "engine/render/GlShader.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

namespace {

// Returns 0 on failure, a name GL never gives to a real shader. The two strings are compiled as
// one text with the prefix first, because a #version line must come before any other code.
GLuint Compile(const std::string& name, GLenum kind, const char* prefix, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {prefix, source};
    glShaderSource(shader, 2, parts, nullptr);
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

GlShader::GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource,
                   const char* prefix) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, prefix, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, prefix, fragmentSource);
    // Both stages have been compiled by now, so one run logs the errors of both; whichever did
    // compile still has to be deleted.
    if (vertex == 0 || fragment == 0) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return;
    }
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vertex);
    glAttachShader(m_Program, fragment);
    glLinkProgram(m_Program);
    // Deleting an attached shader only marks it: GL frees it once the program that holds it is
    // gone.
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
        return;
    }
    FindUniforms();
}

void GlShader::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    char name[256] = {};
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        std::string key(name, static_cast<std::size_t>(length));
        // An array is reported as "name[0]"; it is asked for by its bare name.
        if (key.size() > 3 && key.ends_with("[0]")) key.resize(key.size() - 3);
        // The index i is not a location, so the location is asked for by name.
        m_Uniforms.emplace_back(key, glGetUniformLocation(m_Program, key.c_str()));
    }
}

GLint GlShader::Uniform(const char* name) const {
    for (const auto& [key, location] : m_Uniforms) {
        if (key == name) return location;
    }
    return -1;
}

GlShader::~GlShader() {
    if (m_Program) glDeleteProgram(m_Program);
}

// The source is left with program 0, so its destructor deletes nothing.
GlShader::GlShader(GlShader&& other) noexcept
    : m_Program(std::exchange(other.m_Program, 0)), m_Uniforms(std::move(other.m_Uniforms)) {}

GlShader& GlShader::operator=(GlShader&& other) noexcept {
    // Without this test a self-move would delete the program and then keep its dead name.
    if (this != &other) {
        if (m_Program) glDeleteProgram(m_Program);
        m_Program = std::exchange(other.m_Program, 0);
        m_Uniforms = std::move(other.m_Uniforms);
    }
    return *this;
}

}  // namespace engine
