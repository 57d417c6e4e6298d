#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// A label, set into its rectangle.
class Text : public Graphic, public ILayoutElement {
  ENGINE_TYPE(Text);

 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  const TextStyle& GetStyle() const { return _style; }
  void SetStyle(const TextStyle& style);
  /// The default font where the style names none.
  Shared<Font> GetFont() const;
  int GetFontSize() const { return _style.fontSize; }
  void SetFontSize(int size);
  TextAlignment GetAlignment() const { return _style.alignment; }
  void SetAlignment(TextAlignment alignment);

  /// With no line wrapped.
  float GetPreferredWidth() const;
  /// At its present width.
  float GetPreferredHeight() const;
  /// As it stands in its rectangle now.
  const TextLayout& GetLayout() const;

  LayoutSize GetLayoutSize(UiAxis axis) const override;

 protected:
  void OnDraw(DrawList& list) override;
  Bounds GetLocalBounds() const override;

 private:
  void ForgetMeasurements();

  // Settings
  std::string _text;
  TextStyle _style;

  // Each is worked out when it is first needed, and remembers the room that it holds for.
  mutable std::optional<float> _preferredWidth;
  mutable std::optional<float> _measuredAtWidth;
  mutable float _preferredHeight = 0;
  mutable std::optional<Rect> _laidOutIn;
  mutable TextLayout _layout;
};

}  // namespace engine
