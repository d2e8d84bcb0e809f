#pragma once

// The renderer's GLSL programs, without their first lines: GlShader puts the build's prefix
// (gl::kShaderPrefix) in front, so the same text compiles as GLSL 3.30 core and GLSL ES 3.00.
namespace engine::shaders {

// Lit meshes, one instance per shown copy. The normal matrix is rebuilt from the model matrix's
// columns, which is exact for moves, turns and per-axis scales (what a scene's transforms make).
// A mesh with a morph target moves each vertex by its delta times the instance's weight (a mesh
// without one gives zero deltas). The point looked up in the shadow map is pushed out along the
// normal by about a texel, so a lit surface never shadows itself (no stripes).
inline constexpr const char* kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec3 iRimCheckerMorph;
layout(location = 9) in vec3 aMorph;
layout(location = 10) in vec4 iUvTransform;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vTint;
out float vRim;
out float vChecker;
out vec4 vLight;
out vec2 vUv;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition + aMorph * iRimCheckerMorph.z, 1.0);
    mat3 linear = mat3(model);
    vec3 scale2 = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vNormal = linear * (aNormal / max(scale2, vec3(1e-8)));
    vWorld = world.xyz;
    vTint = iTint;
    vRim = iRimCheckerMorph.x;
    vChecker = iRimCheckerMorph.y;
    vUv = aUv * iUvTransform.xy + iUvTransform.zw;
    vLight = uLightViewProjection * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec4 vTint;
in float vRim;
in float vChecker;
in vec4 vLight;
in vec2 vUv;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uAmbientStrength;
uniform float uRimStrength;
uniform vec3 uEye;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uHasShadows;
uniform float uShadowDepthBias;
uniform sampler2D uMainTexture;
uniform int uTextured;
out vec4 fragColor;

float Lit() {
    if (uHasShadows == 0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four taps of the hardware's filtered comparison, each already a blend of four texels: the
    // edge blurs over about three texels, as softly as nine single taps would.
    float reference = p.z - uShadowDepthBias;
    vec2 d = vec2(uShadowTexel * 0.75);
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), reference));
    sum += texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), reference));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), reference));
    sum += texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), reference));
    return sum * 0.25;
}

void main() {
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) * uAmbientStrength;
    float direct = max(dot(normal, uToSun), 0.0);
    float light = direct > 0.0 ? Lit() : 0.0;
    vec4 base = vTint;
    if (uTextured != 0) base *= texture(uMainTexture, vUv);
    vec3 tint = base.rgb;
    if (vChecker > 0.0) {
        vec2 cell = floor(vWorld.xz / 1.5);
        tint *= 1.0 - 0.035 * vChecker * mod(cell.x + cell.y, 2.0);
    }
    vec3 color = tint * (ambient + uSunColor * direct * light * (1.0 - uAmbientStrength * 0.35));
    vec3 toEye = normalize(uEye - vWorld);
    float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0) * vRim * uRimStrength;
    color += vec3(rim);
    fragColor = vec4(min(color, vec3(1.0)), base.a);
}
)";

inline constexpr const char* kDepthVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 8) in vec3 iRimCheckerMorph;
layout(location = 9) in vec3 aMorph;
uniform mat4 uLightViewProjection;
void main() {
    vec3 position = aPosition + aMorph * iRimCheckerMorph.z;
    gl_Position = uLightViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(position, 1.0);
}
)";

inline constexpr const char* kDepthFragment = R"(void main() {}
)";

// The gradient void behind the world: the view ray's height picks the colour. Drawn after the
// opaque meshes at the far plane, so only the pixels nothing covers pay for it. Below the horizon
// the clouds texture (when there is one) drifts on a layer far under the arena, thinning with
// distance so the horizon stays clean.
inline constexpr const char* kSkyVertex = R"(out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec3 uAbove;
uniform sampler2D uClouds;
uniform int uHasClouds;
uniform vec4 uCloudTransform;
uniform float uCloudDepth;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 origin = nearPoint.xyz / nearPoint.w;
    vec3 direction = normalize(farPoint.xyz / farPoint.w - origin);
    vec3 color = direction.y < 0.0 ? mix(uHorizon, uBelow, clamp(-direction.y * 1.4, 0.0, 1.0))
                                   : mix(uHorizon, uAbove, clamp(direction.y * 2.0, 0.0, 1.0));
    if (uHasClouds != 0 && direction.y < -0.02) {
        float along = (uCloudDepth - origin.y) / direction.y;
        vec2 ground = origin.xz + direction.xz * along;
        vec2 uv = ground * 0.02 * uCloudTransform.xy + uCloudTransform.zw;
        float cover = texture(uClouds, uv).a * clamp(1.0 - along / 220.0, 0.0, 1.0);
        color = mix(color, vec3(1.0), cover * 0.55);
    }
    fragColor = vec4(color, 1.0);
}
)";

// Debug lines and particle squares: world positions with a colour each.
inline constexpr const char* kColorVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kColorFragment = R"(in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The UI: drawable pixels from the top-left, one atlas.
inline constexpr const char* kUiVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vTint;
void main() {
    vUv = aUv;
    vTint = aTint;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(in vec2 vUv;
in vec4 vTint;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() { fragColor = texture(uAtlas, vUv) * vTint; }
)";

struct ProgramSource {
    const char* Name;
    const char* Vertex;
    const char* Fragment;
};

inline constexpr ProgramSource kMesh{"mesh", kMeshVertex, kMeshFragment};
inline constexpr ProgramSource kDepth{"shadow depth", kDepthVertex, kDepthFragment};
inline constexpr ProgramSource kSky{"sky", kSkyVertex, kSkyFragment};
inline constexpr ProgramSource kColor{"colour", kColorVertex, kColorFragment};
inline constexpr ProgramSource kUi{"ui", kUiVertex, kUiFragment};
inline constexpr ProgramSource kAllPrograms[] = {kMesh, kDepth, kSky, kColor, kUi};

}  // namespace engine::shaders
