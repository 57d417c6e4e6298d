#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/per_run.h"
#include "engine/core/routine.h"
#include "engine/core/shared.h"

namespace engine {

class Texture;

namespace detail {
struct TextureDecodeJob;
}

/// A PNG or a JPEG that a worker thread decodes, so that a large picture never holds up a frame. The texture comes
/// back on the main thread in a later frame than the one that asked for it, once the render device has taken it up,
/// which it does only so many texels a frame: a large picture takes several frames. Dropping it gives up the result.
///
///     TextureDecode decode(std::move(bytes), name);
///     co_await decode;
///     if (const Shared<Texture>& texture = decode.GetTexture()) ...   // null, with a warning, when corrupt or huge
class [[nodiscard]] TextureDecode {
 public:
  /// What the render device may take up in one frame, together. With no render device this is what may come back in
  /// one frame, and the first of a frame always comes back, however large it is.
  static constexpr int64_t kMostTexelsEachFrame = int64_t{1} << 18;
  /// Has every decode wait for its worker in the frame after it was asked for, however long the worker takes, so that
  /// a script sees the same frames on any machine.
  static inline PerRun<bool> IsSteady{false};

  /// A picture that is only checked is never drawn, so it is not taken up.
  enum class Use { Draw, Check };

  explicit TextureDecode(std::string bytes, std::string name = {}, Use use = Use::Draw);
  TextureDecode(const TextureDecode&) = delete;
  ~TextureDecode();

  bool IsDone();
  /// Once it is done.
  const Shared<Texture>& GetTexture() const { return _texture; }

  auto operator co_await() & {
    return Until([this] { return IsDone(); });
  }

 private:
  /// Ends with the decode; then the texture is taken up.
  void TakeTexture();

  std::shared_ptr<detail::TextureDecodeJob> _job;
  Shared<Texture> _takingUp;
  Shared<Texture> _texture;
  int _askedInFrame = 0;
  bool _isDone = false;
};

}  // namespace engine
