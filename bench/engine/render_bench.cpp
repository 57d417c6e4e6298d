/*
 * Draws the same 2000 tinted balls through the engine and through bare OpenGL ES, and reports the
 * medians of both and their ratio. Picture, places and colours come from shared functions of the
 * sprite's index and the frame, so both sides have equal work. A second benchmark swaps the device
 * for one that ignores its batches, which leaves the engine's processor work alone.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/app.h"
#include "platform/gl/offscreen_device.h"
#include "support/allocations.h"

namespace {

using namespace engine;
using platform::OffscreenDevice;

// Four vertices each make 8000, within reach of the 16-bit indices below; these would run out
// beyond 16384 sprites.
constexpr int kSprites = 2000;
constexpr int kSide = 64;
constexpr Vector2Int kScreen{1280, 720};

Image MakeBall() {
  Image ball({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // A disc with a soft rim: a pixel counts by how far its centre lies inside the radius of 32,
      // held to 0 to 1. At (0, 31) the centre is about 31.5 away, which gives roughly a half; at
      // the corner the difference is negative and gives 0.
      const float cover = Clamp01(kSide / 2 - Distance(Vector2(x, y) + 0.5f, Vector2(kSide / 2)));
      ball.At(x, y) = Color32::From(Color::White() * cover);
    }
  }
  return ball;
}

/// In pixels.
Vector2 PositionOf(int sprite, int frame) {
  // The sprite's centre, chosen so that the whole sprite stays on the screen: the remainders stay
  // below 1216 and 656, and half a side is added. Sprite 1 in frame 0 gets 7919 % 1216 = 623 and
  // 1543 % 656 = 231, so (655.25, 263.25). The quarter keeps the quads off the pixel grid, so
  // texels are filtered, not copied.
  const Vector2Int room = kScreen - kSide;
  return Vector2((sprite * 7919 + frame * 3) % room.x, (sprite * 1543 + frame) % room.y) + (kSide / 2 + 0.25f);
}

// The three periods have no common factor, so a colour returns only after 7 * 11 * 13 = 1001
// sprites.
Color ColorOf(int sprite) { return {sprite % 7 / 6.0f, sprite % 11 / 10.0f, sprite % 13 / 12.0f}; }

/// The floor to measure against: the same quads in one call, with nothing of the engine.
class BareSprites {
 public:
  BareSprites() {
    GLuint color = 0;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kScreen.x, kScreen.y);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, MakeBall().pixels.data());
    // There is one mipmap level only; the default filter expects more and would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    AddShader(GL_VERTEX_SHADER, R"(#version 300 es
      layout(location = 0) in vec4 placeAndUv; layout(location = 1) in vec4 inColor; out vec2 uv; out vec4 color;
      void main() { gl_Position = vec4(placeAndUv.xy, 0, 1); uv = placeAndUv.zw; color = inColor; })");
    AddShader(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float; uniform sampler2D picture; in vec2 uv; in vec4 color; out vec4 result;
      void main() { result = texture(picture, uv) * color; })");
    glLinkProgram(_program);
    CreateBuffers();
  }

  void Draw(int frame) {
    // Keeps its capacity, so only the first frame has to grow the array.
    _vertices.clear();
    for (int i = 0; i < kSprites; ++i) {
      // The corners go round the quad, which the index pattern 0, 1, 2, 0, 2, 3 relies on.
      for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 pixel = PositionOf(i, frame) + (uv - 0.5f) * float{kSide};
        // From pixels to clip space: 0 becomes -1, and 640 of 1280 becomes 0.
        _vertices.push_back({{pixel / Vector2(kScreen) * 2.0f - 1.0f, uv}, Color32::From(ColorOf(i))});
      }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The engine draws between two calls, so the state needed is set again; a scissor left on
    // would cut the clear as well as the quads.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    // The indices need no binding here, since the vertex array remembers their buffer.
    glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
    // Waits for the drawing itself; otherwise the time could cover little more than handing over
    // the commands.
    glFinish();
  }

 private:
  struct Vertex {
    Vector4 placeAndUv;
    Color32 color;
  };

  void AddShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(_program, shader);
  }

  void CreateBuffers() {
    std::vector<uint16_t> indices;
    for (int i = 0; i < kSprites; ++i) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(i * 4 + corner);
    }
    glGenVertexArrays(1, &_vertexArray);
    // Has to be bound before the index buffer and the attributes, as it records both.
    glBindVertexArray(_vertexArray);
    glGenBuffers(2, _buffers);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // The attributes remember the buffer bound now, though it is still empty; Draw fills that same
    // buffer each frame.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    // Normalized, so that a byte of 255 reaches the shader as 1. The offset holds as long as the
    // colour follows the Vector4 directly.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(sizeof(Vector4)));
  }

  // Created before the constructor's body runs, so a context must already be current when the
  // object is made.
  GLuint _program = glCreateProgram();
  GLuint _framebuffer = 0;
  GLuint _texture = 0;
  GLuint _vertexArray = 0;
  GLuint _buffers[2] = {};
  std::vector<Vertex> _vertices;
};

/// A world in which a unit is a pixel.
std::vector<Ref<SceneObject>> CreateSprites() {
  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  // Half the height, 360, for a view 720 units high; with the camera at (640, 360), world
  // positions equal those of PositionOf.
  camera.SetOrthographicSize(kScreen.y / 2.0f);
  camera.GetObject().SetPosition(Vector2(kScreen) / 2.0f);

  const Shared<Sprite> ball = Sprite::Create(MakeShared<Texture>(MakeBall()), {0.5f, 0.5f}, 1);
  std::vector<Ref<SceneObject>> objects;
  for (int i = 0; i < kSprites; ++i) {
    SpriteRenderer& renderer = SceneObject::Create("Ball").AddComponent<SpriteRenderer>();
    renderer.SetSprite(ball);
    renderer.GetMaterial()->SetShader(Shader::VrelSprite);
    renderer.GetMaterial()->EnableKeyword("VRELCOLOR_MULTIPLY");
    // The colour is a property of the material here, not of the vertices, so the count of draw
    // calls shows how well differing materials still batch.
    renderer.GetMaterial()->SetColor("_VrelColor", ColorOf(i));
    renderer.GetObject().SetPosition(PositionOf(i, 0));
    objects.emplace_back(renderer.GetObject());
  }
  return objects;
}

double MeasureMilliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts a copy, so the caller's order stays. The list must not be empty; of an even number it
// takes the upper middle, the 101st of 200.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// The ratio should stay under 1.10. The two take turns, so that a busy machine slows both alike.
void MovingSpritesAgainstBareGl(benchmark::State& state) {
  App app({.contentFolders = {}, .screenSize = kScreen, .seed = 1});
  Services::Provide<RenderDevice, OffscreenDevice>(OffscreenDevice::Frames::All);
  const std::vector<Ref<SceneObject>> objects = CreateSprites();
  BareSprites bare;
  std::vector<double> engineTimes, bareTimes;
  for (int frame = 0; [[maybe_unused]] auto _ : state) {
    engineTimes.push_back(MeasureMilliseconds([&] {
      // The same frame number goes to the bare side below, so both draw the sprites in the same
      // places.
      for (int i = 0; i < kSprites; ++i) objects[i]->SetPosition(PositionOf(i, frame));
      app.Step();
    }));
    bareTimes.push_back(MeasureMilliseconds([&] { bare.Draw(frame); }));
    ++frame;
  }
  // Medians, so that a slow first frame or a few interruptions hardly move the ratio.
  state.counters["engine_ms"] = Median(engineTimes);
  state.counters["bare_ms"] = Median(bareTimes);
  state.counters["ratio"] = Median(engineTimes) / Median(bareTimes);
  state.counters["draw_calls"] = Graphics::GetStatistics().drawCalls;
}
// The time the library prints covers both sides together; the counters tell them apart.
BENCHMARK(MovingSpritesAgainstBareGl)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Takes the batches and draws nothing.
class IdleDevice : public RenderDevice {
  bool DrawsEveryFrame() const override { return true; }
  void Draw(const Batcher&, Surface*, std::optional<Color>) override {}
  Image ReadBack(Surface&) override { return {}; }
  void EndFrame() override {}
};

/// The engine's own share of such a frame: visibility, sorting and batching. Nothing may be allocated.
void SortAndBatchSprites(benchmark::State& state) {
  App app({.contentFolders = {}, .screenSize = kScreen, .seed = 1});
  Services::Provide<RenderDevice, IdleDevice>();
  CreateSprites();
  // Buffers that grow in the first frames would otherwise show up as allocations.
  app.Step();
  app.Step();
  const size_t before = CountAllocations();
  for ([[maybe_unused]] auto _ : state) app.Step();
  state.counters["allocations"] = static_cast<double>(CountAllocations() - before);
}
BENCHMARK(SortAndBatchSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
