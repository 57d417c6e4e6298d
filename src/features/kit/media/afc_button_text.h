#pragma once

#include "framework/mivo.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace mivo {

class AddressablesButton;

/// Colours the text of a feature screen's button while the button is held.
class AFCButtonText : public Component {
  ENGINE_TYPE(AFCButtonText);

 private:
  void OnCreate() override;
  void SetColor(Color color) const;

  // Settings
  Color _staticColor = Color::White();
  Color _pressedColor = Color::White();

  Ref<engine::Text> _text;
  Ref<AddressablesButton> _button;
};

/// Mirrors a layout when the text bound to it is in a right-to-left language.
class AFCFlipLocalizedLayout : public Component {
  ENGINE_TYPE(AFCFlipLocalizedLayout);

 public:
  /// Meant for the text's event, which passes the language of the text.
  void OnSetText(std::string languageCode);
  void Flip();

 private:
  // Settings
  /// A grid mirrors the alignment of its children too.
  bool gridChildAlignment = false;
};

/// Gives a graphic one colour of a set, by its index, such as the colour of a selected page's dot.
class AFCGraphicColorSetter : public Component {
  ENGINE_TYPE(AFCGraphicColorSetter);

 public:
  void SetColor(int index);

 private:
  // Settings
  std::vector<Color> _colors;
  Ref<Graphic> _graphic;
};

}  // namespace mivo
