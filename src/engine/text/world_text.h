#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A text that stands in the scene and sorts like a sprite. Its sizes are in art pixels, 100 to the unit.
class WorldText : public Renderer {
  ENGINE_TYPE(WorldText);

 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  const TextStyle& GetStyle() const { return _style; }
  void SetStyle(const TextStyle& style);

  Bounds GetLocalBounds() const override;

 private:
  void OnDraw(DrawList& list) override;
  const TextLayout& GetLayout() const;

  // Settings
  std::string _text;
  TextStyle _style;
  /// Centred on the object. Without one the text is aligned to the object itself, and neither wraps nor fits.
  std::optional<Vector2> _box;

  mutable std::optional<TextLayout> _layout;
};

}  // namespace engine
