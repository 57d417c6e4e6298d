/*
 * Turns the batches of a frame into OpenGL calls, with shader variants from GlPrograms and
 * textures and framebuffers from GlSurfaces. Draw first carries out the pending block copies, then
 * binds the target, uploads vertices and indices, clears what is needed and issues one call for
 * each batch that still has triangles. Upload fills `_indices` and `_indexCounts`, which the loop
 * in Draw walks in step with the batches. WarmUp goes through the same state setters with a
 * triangle that nobody sees, and borrows the same vertex buffer.
 */
#include "platform/gl/gl_device.h"

#include <GLES3/gl3.h>

#include <exception>

#include "engine/render/batcher.h"
#include "engine/render/drawn_triangles.h"
#include "engine/render/surface.h"
#include "platform/gl/gl_programs.h"
#include "platform/gl/gl_surfaces.h"

namespace platform {

using namespace engine;

namespace {

/// What a clear of part of the target costs a pixel, against a clear of the whole.
constexpr int kClearToShape = 4;

// One vertex input as glVertexAttribPointer wants it: the number of components, their type and the
// byte offset in GpuVertex.
struct Attribute {
  GLint size;
  GLenum type;
  size_t offset;
};

/// In the order of the shader's locations.
constexpr Attribute kAttributes[] = {
    {2, GL_FLOAT, offsetof(GpuVertex, position)},       {2, GL_FLOAT, offsetof(GpuVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color)},  {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, top)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, bottom)}, {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, recolorWeights)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, water)},  {4, GL_FLOAT, offsetof(GpuVertex, effect)},
};

// With a buffer bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetEnabled(GLenum capability, bool isEnabled) { isEnabled ? glEnable(capability) : glDisable(capability); }

void SetStencil(const Stencil& stencil) {
  SetEnabled(GL_STENCIL_TEST, stencil.IsUsed());
  if (!stencil.IsUsed()) return;
  const GLenum compare = stencil.compare == Stencil::Compare::Equal      ? GL_EQUAL
                         : stencil.compare == Stencil::Compare::NotEqual ? GL_NOTEQUAL
                                                                         : GL_ALWAYS;
  // Replace writes the reference only where the comparison passes, as both failure cases keep the
  // old value.
  glStencilFunc(compare, stencil.reference, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, stencil.operation == Stencil::Operation::Replace ? GL_REPLACE : GL_KEEP);
}

// Takes the clip in pixels of the view and moves it by the view's origin in the framebuffer. The
// scissor test stays on afterwards and limits clears too.
void SetClip(const PixelRect& clip, Vector2Int origin) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(origin.x + clip.x, origin.y + clip.y, clip.width, clip.height);
}

void ClearColor(Color color) {
  // Colours in the target are premultiplied: red at half alpha, (1, 0, 0, 0.5), is cleared as
  // (0.5, 0, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// `unpainted`: what the opaque shapes leave of the view, which alone need be cleared.
void Clear(const Batcher& batches, Vector2Int origin, std::optional<Color> background, const PixelRect& unpainted) {
  // The last draw left its clip on, which would cut the clears below to that rectangle.
  glDisable(GL_SCISSOR_TEST);
  if (std::ranges::any_of(batches.GetAll(), [](const auto& batch) { return batch.state.stencil.IsUsed(); })) {
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  // Without a background the target keeps its colours, and the batches are drawn over them.
  if (!background) return;
  // The first clear blackens the whole framebuffer, borders included; the clip then keeps the
  // background inside the view.
  if (origin != Vector2Int()) {
    ClearColor(Color::Black());
    SetClip({0, 0, batches.GetPixels().x, batches.GetPixels().y}, origin);
  }
  // A shape that hides the whole view paints every pixel of it, as may several side by side.
  if (batches.IsCovered() || unpainted.IsEmpty()) return;
  // The driver draws a clear of part of the target as a shape, whose pixels cost about four times a whole clear's.
  const Vector2Int pixels = batches.GetPixels();
  // In a view of 100 by 100 pixels, an unpainted part of 50 by 40 counts as 8000 against 10000 and
  // is cleared alone; one of 50 by 50 reaches 10000, and the whole view is cleared.
  if (unpainted.width * unpainted.height * kClearToShape < pixels.x * pixels.y) SetClip(unpainted, origin);
  ClearColor(*background);
}

}  // namespace

GlDevice::GlDevice() : _programs(std::make_unique<GlPrograms>()), _surfaces(std::make_unique<GlSurfaces>()) {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // The vertex array records the index buffer and, for each attribute, the vertex buffer bound at
  // the time, so all three are bound before the loop.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  for (GLuint location = 0; const Attribute& attribute : kAttributes) {
    glEnableVertexAttribArray(location);
    // Byte attributes are normalised, so 255 reaches the shader as 1.0; floats pass as they are.
    glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(GpuVertex),
                          BufferOffset(attribute.offset));
  }
  // Source colours already carry their alpha, so they are added whole to what the target keeps.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void GlDevice::Draw(const Batcher& batches, Surface* target, std::optional<Color> background) {
  // Comes before the target is bound, since copying a block binds framebuffers of its own and
  // turns the scissor test off.
  for (const SpriteCache::Copy& copy : batches.GetCache().GetCopies()) _surfaces->CopyBlock(copy);
  target ? _surfaces->BindFramebuffer(*target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Vector2Int origin = target ? Vector2Int() : _screenOrigin;
  glViewport(origin.x, origin.y, batches.GetPixels().x, batches.GetPixels().y);
  const PixelRect unpainted = Upload(batches);
  Clear(batches, origin, background, unpainted);

  // The batches' indices lie one after another in `_indices`. With counts of 6, 0 and 12, the
  // third batch starts at index 6, which is byte 24.
  size_t firstIndex = 0;
  for (size_t each = 0; each < batches.GetAll().size(); ++each) {
    const size_t count = _indexCounts[each];
    // All that it held is hidden by what comes after it.
    if (count == 0) continue;
    const DrawState& state = batches.GetAll()[each].state;
    _programs->Use(state.features, state.surface != nullptr, batches.GetView());
    if (state.surface) _surfaces->BindTexture(*state.surface, state.wrapMode, state.level);
    SetEnabled(GL_BLEND, state.blends);
    SetStencil(state.stencil);
    SetClip(state.clip, origin);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
    firstIndex += count;
  }
}

PixelRect GlDevice::Upload(const Batcher& batches) {
  const PixelRect unpainted = ListDrawnTriangles(batches, _indices, _indexCounts, _addedVertices);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  const std::span<const GpuVertex> vertices = batches.GetVertices();
  if (_addedVertices.empty()) {
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  } else {
    const auto added = static_cast<GLsizeiptr>(_addedVertices.size() * sizeof(GpuVertex));
    // Makes room for both lists, then fills it in two parts. The added vertices follow the
    // batches' own: after 400 of those, the first added one is number 400.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()) + added, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertices.size_bytes()), added, _addedVertices.data());
  }
  // Goes to `_indexBuffer`, which binding the vertex array above made current.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indices.size() * sizeof(uint32_t), _indices.data(), GL_STREAM_DRAW);
  return unpainted;
}

Image GlDevice::ReadBack(Surface& target) { return _surfaces->ReadBack(target); }

// Uploads at most one finished page, retries the blocks still waiting for a finer level, and drops
// stale textures.
void GlDevice::EndFrame() { _surfaces->Sweep(); }

void GlDevice::PreparePages(std::span<const PageUse> pages, bool isNewScene) {
  _surfaces->PreparePages(pages, isNewScene);
}

bool GlDevice::AwaitPages(std::chrono::milliseconds most) { return _surfaces->AwaitPages(most); }

std::optional<int> GlDevice::GetFinestLevelHeld(const Surface& page) const {
  return _surfaces->GetFinestLevelHeld(page);
}

void GlDevice::WarmUp(std::span<const DrawKind> kinds) {
  // The software renderer compiles for each program, and for the states that it is drawn in, at the first draw of
  // them: each is drawn once here, as a triangle that lies wholly outside the view.
  constexpr Rect kView{0, 0, 1, 1};
  // With the view below, -4 becomes -4 * 2 - 1 = -9 in clip space, far outside the range of -1 to
  // 1.
  const GpuVertex outside{.position = {-4, -4}};
  const GpuVertex triangle[] = {outside, outside, outside};
  bool isDrawn = false;
  for (const DrawKind& kind : kinds) {
    if (std::ranges::find(_warmKinds, kind) != _warmKinds.end()) continue;
    _warmKinds.push_back(kind);
    // The shared setup runs once a call, at the first kind that is new; a call with only known
    // kinds touches no OpenGL state.
    if (!std::exchange(isDrawn, true)) {
      _surfaces->WarmUpCoarseCopies();
      if (!_warmPicture) {
        _warmPicture = std::make_shared<Surface>(Image(Vector2Int(2, 2)));
        _warmTarget = std::make_shared<Surface>(Vector2Int(2, 2));
      }
      glBindVertexArray(_vertexArray);
      glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
      glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);
    }
    kind.isIntoTarget ? _surfaces->BindFramebuffer(*_warmTarget) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 2, 2);
    _programs->Use(kind.features, kind.isTextured, kView);
    if (kind.isTextured) _surfaces->BindTexture(*_warmPicture, kind.wrapMode, 0);
    SetEnabled(GL_BLEND, kind.blends);
    SetStencil(kind.stencil);
    SetClip({0, 0, 2, 2}, {});
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
}

// Copies every block even if some fail, then takes up the surfaces, and only then throws the first
// failure again.
void GlDevice::MakeReady(const SpriteCache::Ahead& ahead) {
  // Each is placed already: a page that cannot be made must not leave the others' places blank.
  std::exception_ptr failure;
  for (const SpriteCache::Copy& copy : ahead.copies) {
    try {
      _surfaces->CopyBlock(copy);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  for (Surface* surface : ahead.surfaces) _surfaces->TakeUp(*surface);
  if (failure) std::rethrow_exception(failure);
}

// `texels` goes in as the budget and comes out as what was spent; true means that nothing is left
// to copy. At least one row is copied for an unfinished picture, so the budget can be exceeded.
bool GlDevice::TakeUpRows(Surface& surface, int64_t& texels) { return _surfaces->TakeUpRows(surface, texels); }

int GlDevice::CountProgramsLinked() const { return _programs->GetLinkedCount(); }

}  // namespace platform
