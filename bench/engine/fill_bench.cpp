// What a frame costs the software renderer, state by state: full-window layers of one picture, drawn with bare OpenGL
// ES so that nothing of the engine is measured. Each case changes one thing from the plain one, a picture of the
// window's size drawn over the window without blending, in strips lower than the renderer's tiles of 64 pixels: an
// opaque shape that covers a whole tile drops what was drawn in that tile before it, so whole layers would measure
// only the last one. `LP_NUM_THREADS` sets the renderer's threads for a run.
//
// What they show: the cost is the pixels covered, about the same for each of them whatever the blending, the stencil
// test, the picture's format or size, or the colour. A stencil that is there at all keeps whole opaque shapes from
// hiding what lies under them, and makes them cost as much as the rest. Sampling the nearest texel costs a fifth
// less, no picture at all half; a discard or a longer shader an eighth more; quads of 80 by 45 pixels a fifth more
// than whole strips, and of 20 by 11 more than twice as much. A clear costs about a quarter of a layer.

#define EGL_NO_X11
#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "platform/gl/offscreen_context.h"

namespace {

using namespace engine;

constexpr Vector2Int kWindow{1280, 720};
/// Of the extension that orders a texture's channels so.
constexpr GLenum kBgra = 0x80E1;
constexpr int kLayers = 6;

enum class Target { Texture, Renderbuffer, Pbuffer };
enum class Program { Tinted, FlatTinted, Plain, Untinted, Untextured, Discarding, Long };

struct Case {
  const char* name;
  bool blends = false;
  /// Straight alpha blends with the source's own alpha as well.
  bool isPremultiplied = true;
  GLenum format = GL_RGBA8;
  Vector2Int textureSize = kWindow;
  GLenum filter = GL_LINEAR;
  bool hasStencil = false;
  bool testsStencil = false;
  bool isColorPerVertex = false;
  Program program = Program::Tinted;
  /// Quads across and up a layer.
  Vector2Int pieces{1, 15};
  Target target = Target::Texture;
  /// The target's and the picture's texels in the order blue, green, red, alpha.
  bool isBgra = false;
  bool clears = true;
  bool isScissored = true;
  /// Of the window, each layer's quad in the middle.
  float cover = 1;
};

const Case kCases[] = {
    {.name = "Plain"},
    {.name = "Blending", .blends = true},
    {.name = "BlendingStraightAlpha", .blends = true, .isPremultiplied = false},
    {.name = "TextureRgb", .format = GL_RGB8},
    {.name = "TextureSmall", .textureSize = {256, 256}},
    {.name = "TextureLarge", .textureSize = {2048, 2048}},
    {.name = "TextureLargeBlending", .blends = true, .textureSize = {2048, 2048}},
    {.name = "Nearest", .filter = GL_NEAREST},
    {.name = "NearestBlending", .blends = true, .filter = GL_NEAREST},
    {.name = "StencilPresent", .hasStencil = true},
    {.name = "StencilPresentBlending", .blends = true, .hasStencil = true},
    {.name = "StencilTested", .hasStencil = true, .testsStencil = true},
    {.name = "ColorPerVertex", .isColorPerVertex = true},
    {.name = "ColorPerVertexBlending", .blends = true, .isColorPerVertex = true},
    {.name = "TextureOnly", .program = Program::Plain},
    {.name = "TextureOnlyBlending", .blends = true, .program = Program::Plain},
    {.name = "TextureOnlyNoScissorBlending", .blends = true, .program = Program::Plain, .isScissored = false},
    {.name = "NoScissorBlending", .blends = true, .isScissored = false},
    {.name = "FlatColor", .program = Program::FlatTinted},
    {.name = "FlatColorBlending", .blends = true, .program = Program::FlatTinted},
    {.name = "Untinted", .program = Program::Untinted},
    {.name = "UntintedBlending", .blends = true, .program = Program::Untinted},
    {.name = "Untextured", .program = Program::Untextured},
    {.name = "UntexturedBlending", .blends = true, .program = Program::Untextured},
    {.name = "Discarding", .program = Program::Discarding},
    {.name = "LongShader", .program = Program::Long},
    {.name = "LongShaderBlending", .blends = true, .program = Program::Long},
    {.name = "WholeQuads", .pieces = {1, 1}},
    {.name = "WholeQuadsStencilPresent", .hasStencil = true, .pieces = {1, 1}},
    {.name = "WholeQuadsBlending", .blends = true, .pieces = {1, 1}},
    {.name = "Pieces16x16", .pieces = {16, 16}},
    {.name = "Pieces16x16Blending", .blends = true, .pieces = {16, 16}},
    {.name = "Pieces64x64", .pieces = {64, 64}},
    {.name = "Bgra", .isBgra = true},
    {.name = "BgraBlending", .blends = true, .isBgra = true},
    {.name = "Renderbuffer", .target = Target::Renderbuffer},
    {.name = "RenderbufferBlending", .blends = true, .target = Target::Renderbuffer},
    {.name = "Window", .target = Target::Pbuffer},
    {.name = "WindowBlending", .blends = true, .target = Target::Pbuffer},
    {.name = "NoClear", .clears = false},
    {.name = "ClearOnly", .cover = 0},
    {.name = "Nothing", .clears = false, .cover = 0},
    {.name = "QuarterOfTheWindow", .cover = 0.5f},
    {.name = "QuarterOfTheWindowBlending", .blends = true, .cover = 0.5f},
};

const char* FragmentBody(Program program) {
  switch (program) {
    case Program::Tinted: return "result = texture(picture, uv) * color;";
    case Program::FlatTinted: return "result = texture(picture, uv) * flatColor;";
    case Program::Plain: return "result = texture(picture, uv);";
    case Program::Untinted: return "result = texture(picture, uv) * vec4(1.0, 0.9, 0.8, 1.0);";
    case Program::Untextured: return "result = color;";
    case Program::Discarding:
      return "vec4 texel = texture(picture, uv); if (texel.a < 0.5) discard; result = texel * color;";
    case Program::Long:
      return R"(vec4 texel = texture(picture, uv);
        vec3 dye = mix(vec3(0.2, 0.4, 0.6), vec3(0.9, 0.5, 0.1), smoothstep(0.0, 1.0, uv.y));
        vec3 overlaid = mix(2.0 * texel.rgb * dye, texel.a - 2.0 * (texel.a - texel.rgb) * (1.0 - dye),
                            step(0.5 * texel.a, texel.rgb));
        result = vec4(mix(texel.rgb, overlaid, 0.5), texel.a) * color;)";
  }
  return "";
}

GLuint Compile(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

GLuint Link(Program program) {
  const GLuint id = glCreateProgram();
  glAttachShader(id, Compile(GL_VERTEX_SHADER, R"(#version 300 es
    layout(location = 0) in vec4 placeAndUv; layout(location = 1) in vec4 inColor; out vec2 uv; out vec4 color;
    flat out vec4 flatColor;
    void main() { gl_Position = vec4(placeAndUv.xy, 0, 1); uv = placeAndUv.zw; color = inColor; flatColor = inColor; })"));
  glAttachShader(id, Compile(GL_FRAGMENT_SHADER, std::string(R"(#version 300 es
    precision highp float; uniform sampler2D picture; in vec2 uv; in vec4 color; flat in vec4 flatColor; out vec4 result;
    void main() { )") + FragmentBody(program) + " }"));
  glLinkProgram(id);
  return id;
}

/// Mostly opaque, with a transparent stripe and a half-transparent one, premultiplied.
std::vector<Color32> MakePicture(Vector2Int size) {
  std::vector<Color32> texels(static_cast<size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const uint8_t alpha = x % 64 < 8 ? 0 : x % 64 < 16 ? 128 : 255;
      const auto scaled = [&](int value) { return static_cast<uint8_t>(value % 256 * alpha / 255); };
      texels[static_cast<size_t>(y) * size.x + x] = {scaled(x), scaled(y), scaled(x + y), alpha};
    }
  }
  return texels;
}

struct Vertex {
  float placeAndUv[4];
  Color32 color;
};

std::vector<Vertex> MakeLayer(const Case& setup) {
  std::vector<Vertex> vertices;
  const Vector2 side = 2 * setup.cover / Vector2(setup.pieces);
  for (int row = 0; row < setup.pieces.y; ++row) {
    for (int column = 0; column < setup.pieces.x; ++column) {
      for (const auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const float x = -setup.cover + static_cast<float>(column + dx) * side.x;
        const float y = -setup.cover + static_cast<float>(row + dy) * side.y;
        const uint8_t shade = setup.isColorPerVertex ? static_cast<uint8_t>(200 + 55 * dx) : 230;
        vertices.push_back({{x, y, (x + 1) / 2, (y + 1) / 2}, {shade, shade, shade, 255}});
      }
    }
  }
  return vertices;
}

/// A window's own framebuffer, as near as a display without windows has one.
class Pbuffer {
 public:
  Pbuffer() : _display(eglGetCurrentDisplay()), _context(eglGetCurrentContext()) {
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(_display, attributes, &config, 1, &found) || found == 0) return;
    const EGLint size[] = {EGL_WIDTH, kWindow.x, EGL_HEIGHT, kWindow.y, EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, config, size);
    if (_surface != EGL_NO_SURFACE && !eglMakeCurrent(_display, _surface, _surface, _context)) {
      eglDestroySurface(_display, _surface);
      _surface = EGL_NO_SURFACE;
    }
  }
  Pbuffer(const Pbuffer&) = delete;
  ~Pbuffer() {
    if (_surface == EGL_NO_SURFACE) return;
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    eglDestroySurface(_display, _surface);
  }

  bool IsThere() const { return _surface != EGL_NO_SURFACE; }

 private:
  EGLDisplay _display;
  EGLContext _context;
  EGLSurface _surface = EGL_NO_SURFACE;
};

void DrawLayers(benchmark::State& state, const Case& setup) {
  platform::OffscreenContext context;
  std::optional<Pbuffer> window;
  GLuint framebuffer = 0;
  GLuint buffers[2] = {};
  if (setup.target == Target::Pbuffer) {
    window.emplace();
    if (!window->IsThere()) return state.SkipWithError("no framebuffer of its own");
  } else {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLuint color = 0;
    if (setup.target == Target::Texture) {
      glGenTextures(1, &color);
      glBindTexture(GL_TEXTURE_2D, color);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
      const GLenum format = setup.isBgra ? kBgra : GL_RGBA;
      glTexImage2D(GL_TEXTURE_2D, 0, setup.isBgra ? kBgra : GL_RGBA8, kWindow.x, kWindow.y, 0, format, GL_UNSIGNED_BYTE,
                   nullptr);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
      glGenRenderbuffers(1, &color);
      glBindRenderbuffer(GL_RENDERBUFFER, color);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWindow.x, kWindow.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    }
    if (setup.hasStencil) {
      GLuint stencil = 0;
      glGenRenderbuffers(1, &stencil);
      glBindRenderbuffer(GL_RENDERBUFFER, stencil);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kWindow.x, kWindow.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
  }
  glViewport(0, 0, kWindow.x, kWindow.y);

  GLuint picture = 0;
  glGenTextures(1, &picture);
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(setup.filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(setup.filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<Color32> texels = MakePicture(setup.textureSize);
  if (setup.format == GL_RGB8) {
    std::vector<uint8_t> rgb;
    for (const Color32& texel : texels) rgb.insert(rgb.end(), {texel.r, texel.g, texel.b});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, setup.textureSize.x, setup.textureSize.y, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 rgb.data());
  } else if (setup.isBgra) {
    glTexImage2D(GL_TEXTURE_2D, 0, kBgra, setup.textureSize.x, setup.textureSize.y, 0, kBgra, GL_UNSIGNED_BYTE,
                 texels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, setup.textureSize.x, setup.textureSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
  }

  if (glGetError() != GL_NO_ERROR) return state.SkipWithError("the driver refused the picture or the target");
  const GLuint program = Link(setup.program);
  glUseProgram(program);
  const std::vector<Vertex> layer = MakeLayer(setup);
  std::vector<Vertex> vertices;
  for (int each = 0; each < kLayers; ++each) vertices.insert(vertices.end(), layer.begin(), layer.end());
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));

  setup.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  setup.isPremultiplied ? glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA)
                        : glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (setup.testsStencil) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
  // As the engine draws: each layer a call of its own, within a scissor of the whole window.
  if (setup.isScissored) glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, kWindow.x, kWindow.y);
  const auto frame = [&] {
    if (setup.clears) {
      glClearColor(0.2f, 0.3f, 0.4f, 1);
      glClear(GL_COLOR_BUFFER_BIT | (setup.hasStencil || setup.target == Target::Pbuffer ? GL_STENCIL_BUFFER_BIT : 0));
    }
    const auto count = static_cast<GLsizei>(layer.size());
    for (int each = 0; each < kLayers; ++each) glDrawArrays(GL_TRIANGLES, each * count, count);
    glFinish();
  };
  // The first compiles the shader for these states.
  frame();
  for ([[maybe_unused]] auto _ : state) frame();

  if (const double pixels = kLayers * setup.cover * setup.cover * kWindow.x * kWindow.y; pixels > 0) {
    state.counters["seconds_per_pixel"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  glDeleteBuffers(1, buffers);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
  glDeleteTextures(1, &picture);
  glDeleteFramebuffers(1, &framebuffer);
}

const bool kRegistered = [] {
  for (const Case& setup : kCases) {
    benchmark::RegisterBenchmark((std::string("RendererFill/") + setup.name).c_str(), DrawLayers, setup)
        ->UseRealTime()
        ->MinTime(0.5)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
