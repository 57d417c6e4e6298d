#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/render/sprite.h"

namespace engine {

/// The baked index of one sheet: where each of its sprites lies. docs/engine/render.md has the format.
class Atlas {
 public:
  /// In pixels of the size that the game sees, except `texels`.
  struct Entry {
    std::shared_ptr<Surface> page;
    PixelRect texels;
    Vector2Int size;
    Vector2 pivot;
    Sprite::Border border;
    std::vector<Sprite::Polygon> outline;
    /// In texels of `texels` from its bottom left: the least and most x, y, x + y and x - y of what shows. Empty when
    /// not given.
    std::vector<int> ink;
    /// In texels of `texels` from its bottom left: x, y, width and height of a rectangle of wholly opaque ones. Empty
    /// when not given.
    std::vector<int> inside;
    bool isOpaque = false;
    bool tiles = false;
  };

  static Shared<Atlas> LoadAsset(std::string_view sheet);

  /// By "sheet/id". Null when there is none.
  static const Entry* Find(std::string_view path);
  /// The paths of the sprites in the folder and below it, sorted. A sheet counts as a folder.
  static std::vector<std::string> List(std::string_view folder);

 private:
  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
