#pragma once

// The one way into OpenGL for every file that calls it. The desktop build runs on OpenGL 3.3 core
// through libepoxy; a browser build on OpenGL ES 3.0 (WebGL 2). Only calls both offer are used.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// The first lines of a shader for each dialect; the sources after them use only what both share.
inline constexpr const char* kCoreShaderPrefix = "#version 330 core\n";
inline constexpr const char* kEsShaderPrefix =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2DShadow;\n";

// The one this build compiles with.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPrefix = kEsShaderPrefix;
#else
inline constexpr const char* kShaderPrefix = kCoreShaderPrefix;
#endif

}  // namespace engine::gl
