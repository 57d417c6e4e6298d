#pragma once

#include <functional>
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

  /// Where the pixels can be read again, such as a picture's file or the page that a sprite was cut from. An edit
  /// forgets it. While it is known, the surface lets go of its pixels once the device holds a copy of all of them, so
  /// that what is only drawn is held once, not twice, and reads them again if they are asked for.
  void SetSource(std::function<Image()> read) { _source = std::move(read); }
  /// False while only the device holds them.
  bool HoldsPixels() const { return !_image.pixels.empty(); }
  /// Its pixels are still those that its source gives: nothing has been written or drawn into it.
  bool IsAsItsSource() const { return static_cast<bool>(_source); }

  // For the render device.

  /// What was edited since the last call.
  PixelRect TakeChanges();
  /// From now on the device's copy is the newer one.
  void MarkDrawnInto() {
    _isDrawnInto = true;
    _source = nullptr;
  }
  /// Its copy now holds all of the surface, as it stands.
  void MarkTakenUp();
  /// The image with its colours multiplied by their alpha, made away from the main thread, for the device's first copy.
  /// An edit drops it.
  void SetPremultiplied(Image image) { _premultiplied = std::move(image); }
  std::optional<Image> TakePremultiplied() { return std::exchange(_premultiplied, std::nullopt); }

 private:
  std::string _file;
  Vector2Int _size;
  Image _image;
  std::function<Image()> _source;
  std::optional<Image> _premultiplied;
  PixelRect _changes;
  bool _isDrawnInto = false;
};

}  // namespace engine
