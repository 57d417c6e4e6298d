/*
 * Three small components that change how an object looks when a signal reaches them: a parent
 * button's press or release, a language code, or a colour index.
 */
#include "features/kit/media/afc_button_text.h"

#include <array>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "features/addressables/addressables_button.h"
#include "framework/localization/flip_layout.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCButtonText, Component, _staticColor, _pressedColor);
REGISTER_COMPONENT(AFCFlipLocalizedLayout, Component, gridChildAlignment, OnSetText, Flip);
REGISTER_COMPONENT(AFCGraphicColorSetter, Component, _colors, _graphic, SetColor);

void AFCButtonText::OnCreate() {
  _text = GetComponent<engine::Text>();
  _button = GetComponentInParent<AddressablesButton>(Include::Inactive);
  // Without a button above it the text keeps its colour. With one, _staticColor is first applied
  // at a release, not here.
  if (!_button) return;
  _button->OnButtonDownAction.Add(this, [this](const Ref<AddressablesButton>&) { SetColor(_pressedColor); });
  _button->OnButtonUpAction.Add(this, [this](const Ref<AddressablesButton>&) { SetColor(_staticColor); });
}

void AFCButtonText::SetColor(Color color) const {
  if (_text) _text->SetColor(color);
}

void AFCFlipLocalizedLayout::OnSetText(std::string languageCode) {
  // Codes must match whole and in lower case: "ar" flips the layout, "ar-SA" does not.
  static constexpr std::array<std::string_view, 5> kRightToLeft = {"ar", "ara", "arb", "he", "heb"};
  if (std::ranges::find(kRightToLeft, languageCode) != kRightToLeft.end()) Flip();
}

void AFCFlipLocalizedLayout::Flip() { FlipLayout::Flip(GetObject(), gridChildAlignment); }

void AFCGraphicColorSetter::SetColor(int index) {
  // A negative index is ignored without a log. With three colours, 2 is the last valid index, and
  // 3 logs and changes nothing.
  if (index < 0) return;
  if (static_cast<size_t>(index) >= _colors.size()) return Utils::SystemLogError("_colors.Length <= index!");
  if (!_graphic) _graphic = GetComponent<Graphic>();
  if (_graphic) _graphic->SetColor(_colors[static_cast<size_t>(index)]);
}

}  // namespace mivo
