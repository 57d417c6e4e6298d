#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

/// The pixels behind one texture, or behind all those of an atlas page. The render device keeps its own copy of each
/// surface that it draws.
class Surface : public std::enable_shared_from_this<Surface> {
 public:
  explicit Surface(Image image);
  /// One that is only drawn or copied into, and holds anything until then.
  explicit Surface(Vector2Int size) : _size(size) {}
  /// A page in the content, which is not read until it is needed.
  Surface(std::string file, Vector2Int size);

  Vector2Int GetSize() const { return _size; }
  bool IsPage() const { return !_file.empty(); }
  /// For a page, where it lies in the content.
  const std::string& GetFile() const { return _file; }

  /// A page keeps no pixels in memory, so each of these reads its file; only the page last cut from is remembered.
  Image ReadPage() const;
  Image CutFromPage(const PixelRect& block) const;

  /// These two are not for pages. The image is empty while the pixels are the device's alone.
  const Image& GetImage();
  /// The caller changes nothing outside `block`.
  Image& Edit(const PixelRect& block);

  // For the render device.

  /// What was edited since the last call.
  PixelRect TakeChanges();
  /// From now on the device's copy is the newer one.
  void MarkDrawnInto() { _isDrawnInto = true; }
  /// The image with its colours multiplied by their alpha, made away from the main thread, for the device's first copy.
  /// An edit drops it.
  void SetPremultiplied(Image image) { _premultiplied = std::move(image); }
  std::optional<Image> TakePremultiplied() { return std::exchange(_premultiplied, std::nullopt); }

 private:
  std::string _file;
  Vector2Int _size;
  Image _image;
  std::optional<Image> _premultiplied;
  PixelRect _changes;
  bool _isDrawnInto = false;
};

}  // namespace engine
