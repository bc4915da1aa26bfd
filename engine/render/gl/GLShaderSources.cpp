/*
 * Holds the GLSL text of the renderer's programs as strings, in vertex and fragment pairs whose
 * out and in variables must match by name and type. The mesh and sprite pairs carry the distance
 * in front of the eye to the fragment stage as v_depth, where the shared fog text, spliced in by
 * joining adjacent string literals, turns it into a mix factor. The sky and blend pairs take no
 * vertex attributes and build one large triangle from gl_VertexID.
 */
#include "engine/render/gl/GLShaderSources.hpp"

namespace eng::shaders {

// Fog by distance along the view; the mode in u_fog.x: 0 none, 1 linear, 2 exponential, 3 squared.
#define TRV_FOG_FUNCTION                                                                                     \
    "uniform vec4 u_fog;\n"                                                                                  \
    "uniform vec3 u_fogColor;\n"                                                                             \
    "float FogFactor(float d) {\n"                                                                           \
    "    if (u_fog.x < 0.5) return 0.0;\n"                                                                   \
    "    if (u_fog.x < 1.5) return clamp((d - u_fog.y) / max(u_fog.z - u_fog.y, 1e-5), 0.0, 1.0);\n"         \
    "    if (u_fog.x < 2.5) return 1.0 - exp(-u_fog.w * d);\n"                                               \
    "    float k = u_fog.w * d;\n"                                                                           \
    "    return 1.0 - exp(-k * k);\n"                                                                        \
    "}\n"

// Per-instance placement, colour and texture offset: one draw serves every object of a mesh and look.
const char* const kMeshVertex = R"(
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
in mat4 i_model;
in mat3 i_normalMatrix;
in vec4 i_color;
in vec4 i_uvScaleOffset;
uniform mat4 u_view;
uniform mat4 u_proj;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
    vec4 eye = u_view * (i_model * vec4(a_position, 1.0));
    v_depth = -eye.z;
    v_normal = i_normalMatrix * a_normal;
    v_uv = a_uv * i_uvScaleOffset.xy + i_uvScaleOffset.zw;
    v_color = i_color;
    gl_Position = u_proj * eye;
}
)";

// The normal is normalised again because interpolation shortens it, and turned round on back faces
// so that both sides can catch light. u_sunDirection is the way the light travels and must have
// unit length: (0, -1, 0) on a normal of (0, 1, 0) gives lambert 1. Fog comes after lighting, so
// distant surfaces fade to the plain fog colour. With linear fog from 10 to 50, a depth of 20
// gives (20 - 10) / 40 = 0.25.
const char* const kMeshFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform sampler2D u_texture;
uniform int u_lit;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
out vec4 o_color;
)" TRV_FOG_FUNCTION R"(
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    if (u_lit == 1) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        float lambert = max(dot(n, -u_sunDirection), 0.0);
        c.rgb *= u_ambient + u_sunColor * lambert;
    }
    c.rgb = mix(c.rgb, u_fogColor, FogFactor(v_depth));
    o_color = c;
}
)";

// With no model matrix here, positions must already be in world space when they are uploaded.
const char* const kSpriteVertex = R"(
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform mat4 u_view;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
    vec4 eye = u_view * vec4(a_position, 1.0);
    v_depth = -eye.z;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_proj * eye;
}
)";

// Unlit, and fog changes only rgb: alpha stays that of texture times colour, so clear texels stay
// clear at any distance.
const char* const kSpriteFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform sampler2D u_texture;
out vec4 o_color;
)" TRV_FOG_FUNCTION R"(
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    c.rgb = mix(c.rgb, u_fogColor, FogFactor(v_depth));
    o_color = c;
}
)";

// A triangle that covers the viewport; the pixel's view direction picks the sky colour.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_ndc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Unprojecting the pixel at the near and far planes and subtracting cancels the camera position
// and leaves the view ray; both points need their own division by w first. The exponent 0.55 moves
// the colour off the horizon quickly: at up = 0.25 the mix is already about 0.47. Below the
// horizon it darkens to 85 percent by dir.y = -0.25, and both branches give u_horizon at 0, so no
// seam shows.
const char* const kSkyFragment = R"(
in vec2 v_ndc;
uniform mat4 u_inverseViewProj;
uniform vec3 u_top;
uniform vec3 u_horizon;
out vec4 o_color;
void main() {
    vec4 a = u_inverseViewProj * vec4(v_ndc, -1.0, 1.0);
    vec4 b = u_inverseViewProj * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 sky = mix(u_horizon, u_top, pow(up, 0.55));
    vec3 below = u_horizon * 0.85;
    o_color = vec4(dir.y >= 0.0 ? sky : mix(u_horizon, below, clamp(-dir.y * 4.0, 0.0, 1.0)), 1.0);
}
)";

// Positions share the units of u_screen, with the origin at the bottom left: on 800 x 480, (400,
// 120) lands at (0, -0.5). The z of a_position is ignored.
const char* const kGuiVertex = R"(
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.xy / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// u_alphaOnly: the texture is a one-channel glyph atlas that gives coverage only.
const char* const kGuiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_alphaOnly;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (u_alphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    o_color = t * v_color;
}
)";

// Corners (-1, -1), (3, -1) and (-1, 3) cover the whole viewport without a diagonal seam; v_uv
// runs from 0 to 1 over the visible part.
const char* const kBlendVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// new * (1 - amount) + history * amount; u_currentRect picks the camera's part of the scene image.
const char* const kBlendFragment = R"(
in vec2 v_uv;
uniform sampler2D u_current;
uniform sampler2D u_history;
uniform vec4 u_currentRect;
uniform float u_amount;
out vec4 o_color;
void main() {
    vec4 now = texture(u_current, u_currentRect.xy + v_uv * u_currentRect.zw);
    vec4 before = texture(u_history, v_uv);
    o_color = vec4(mix(now.rgb, before.rgb, u_amount), 1.0);
}
)";

} // namespace eng::shaders
