#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/shared.h"

namespace engine {

class Typeface;

/// Bold is bit 0 and italic bit 1, so styles combine with `|`.
ENGINE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

constexpr FontStyle operator|(FontStyle a, FontStyle b) { return FontStyle(int(a) | int(b)); }
constexpr bool IsBold(FontStyle style) { return (int(style) & int(FontStyle::Bold)) != 0; }
constexpr bool IsItalic(FontStyle style) { return (int(style) & int(FontStyle::Italic)) != 0; }

/// An entry of fonts.json, backed by the others for the characters it lacks. Its files are opened on first use.
class Font {
 public:
  /// Null when the list has no font of that name.
  static Shared<Font> LoadAsset(std::string_view name);
  static Shared<Font> GetDefault();

  Font(std::string name, std::string regularFile, std::string boldFile);

  const std::string& GetName() const { return _name; }

  /// How far the character moves the pen, without kerning; 0 when no font has it.
  float GetAdvance(char32_t character, int fontSize, FontStyle style = FontStyle::Normal) const;

  /// This font's own face for the style.
  Typeface& GetFace(FontStyle style) const;
  /// The face that draws the character; null when no font has it.
  Typeface* GetFaceFor(char32_t character, FontStyle style) const;

 private:
  std::string _name;
  std::string _regularFile;
  std::string _boldFile;
};

}  // namespace engine
