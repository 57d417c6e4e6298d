/*
 * Builds variants of one shader pair by putting a block of `#define` lines before the same two
 * sources, and keeps each linked program for reuse. Use picks the variant by its feature bits and
 * by whether it samples a texture, links it if it is new, and hands it the view. Several features
 * read the same channels of `effect`: the recolouring and the bond pattern both take `effect.x`,
 * so a draw with both gives them one number. `picture` is never set and keeps its initial value of
 * 0, so textures must be bound to unit 0.
 */
#include "platform/gl/gl_programs.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/batcher.h"

namespace platform {

using namespace engine;

namespace {

// Each name must match an `#if` in the fragment shader.
constexpr std::pair<Feature, const char*> kFeatureNames[] = {
    {kRecolor, "RECOLOR"}, {kWater, "WATER"},         {kPerspective, "PERSPECTIVE"}, {kBondPattern, "BOND_PATTERN"},
    {kGrey, "GREY"},       {kSpotlight, "SPOTLIGHT"}, {kCircleMask, "CIRCLE_MASK"},  {kCutout, "CUTOUT"},
};

// Linking drops whatever a variant's fragment shader does not read.
constexpr const char* kVertexShader = R"(
uniform vec4 view;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inTop;
layout(location = 4) in vec4 inBottom;
layout(location = 5) in vec4 inWeights;
layout(location = 6) in vec4 inWater;
layout(location = 7) in vec4 inEffect;
out vec2 uv;
out vec4 color, effect;
flat out vec4 top, bottom, weights, water;

void main() {
  gl_Position = vec4((inPosition - view.xy) * view.zw - 1.0, 0.0, 1.0);
  uv = inUv;
  color = inColor;
  top = inTop;
  bottom = inBottom;
  weights = inWeights;
  water = inWater;
  effect = inEffect;
}
)";

// All colours but the recolouring's and the water's are premultiplied.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color, effect;
flat in vec4 top, bottom, weights, water;
out vec4 result;

vec4 Sample() {
  vec2 at = uv;
#if PERSPECTIVE
  at /= effect.w;
#endif
#if BOND_PATTERN
  at.x += mod(floor(at.y), 2.0) * effect.x;
#endif
#if TEXTURED
  return texture(picture, at);
#else
  return vec4(1.0);
#endif
}

vec4 Recolor(vec4 texel) {
  vec4 dye = mix(bottom, top, smoothstep(0.0, 1.0, effect.x));
  vec3 art = texel.rgb;
  vec3 overlaid = mix(2.0 * art * dye.rgb, texel.a - 2.0 * (texel.a - art) * (1.0 - dye.rgb), step(0.5 * texel.a, art));
  art += weights.r * (art * dye.rgb - art) + weights.g * (overlaid - art) + weights.b * (dye.rgb * texel.a - art);
  return vec4(art, texel.a) * dye.a;
}

void main() {
  vec4 texel = Sample();
#if CUTOUT
  if (texel.a < 0.5) discard;
#endif
#if CIRCLE_MASK
  if (length(effect.xy + effect.zw * 0.4 * dot(effect.xy, effect.xy)) > 1.0) discard;
  texel = vec4(1.0);
#endif
#if RECOLOR
  texel = Recolor(texel);
#endif
  result = texel * color;
#if WATER
  float wet = clamp((effect.y + effect.z * effect.z) * 60.0 + 0.5, 0.0, 1.0);
  result.rgb = mix(result.rgb, water.rgb * result.a, wet * water.a);
#endif
#if GREY
  result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if SPOTLIGHT
  result *= smoothstep(effect.z, effect.z + max(effect.w, 1e-4), length(effect.xy));
#endif
}
)";

// The `#version` line has to come first in the source. Every name is defined, as 0 or 1, because
// GLSL ES rejects an `#if` on an undefined one. With kGrey alone, GREY is 1 and the other features
// are 0.
std::string MakePreamble(uint8_t features, bool isTextured) {
  std::string text = fmt::format("#version 300 es\n#define TEXTURED {:d}\n", isTextured);
  for (const auto& [feature, name] : kFeatureNames)
    text += fmt::format("#define {} {:d}\n", name, (features & feature) != 0);
  return text;
}

void AttachShader(GLuint program, GLenum kind, const std::string& preamble, const char* body) {
  const GLuint shader = glCreateShader(kind);
  const char* sources[] = {preamble.c_str(), body};
  // The driver joins the two strings into one source; the null lengths say that both end in a zero
  // byte.
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes when its program is deleted.
  glDeleteShader(shader);
}

// Compile errors are not asked for one by one: a shader that failed to compile makes the link
// fail, and that throws.
GLuint Link(const std::string& preamble) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, preamble, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, preamble, kFragmentShader);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return program;

  char reason[1024] = {};
  glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason));
}

}  // namespace

GlPrograms::~GlPrograms() {
  for (const auto& variants : _programs) {
    // Variants that were never used have the id 0, which glDeleteProgram ignores.
    for (const Program& program : variants) glDeleteProgram(program.id);
  }
}

void GlPrograms::Use(uint8_t features, bool isTextured, const Rect& view) {
  Program& program = _programs[isTextured][features];
  if (!program.id) {
    // If this throws, the id stays 0, so the next use of the variant tries again and the count
    // does not rise.
    program.id = Link(MakePreamble(features, isTextured));
    program.viewLocation = glGetUniformLocation(program.id, "view");
    ++_linkedCount;
  }
  glUseProgram(program.id);
  // A uniform's value stays with its program, so each variant remembers the view it was last given
  // and is sent only a different one.
  if (std::exchange(program.view, view) == view) return;
  // For a view with x 10 and width 20 the scale is 0.1: the shader takes 10 to -1 and 30 to 1. The
  // width and height must not be zero.
  glUniform4f(program.viewLocation, view.x, view.y, 2 / view.width, 2 / view.height);
}

}  // namespace platform
