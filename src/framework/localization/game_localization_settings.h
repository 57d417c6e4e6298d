#pragma once

#include "engine/text/font.h"
#include "framework/localization/languages.h"

namespace mivo {

/// The font of a group of languages.
struct LocalizationFont {
  FontType key = FontType::English;
  Shared<Font> defaultFont;
  FontStyle defaultFontStyle = FontStyle::Normal;

  ENGINE_RECORD(LocalizationFont, key, defaultFont, defaultFontStyle);
};

struct GameLocalizationFontsSettings {
  std::vector<LocalizationFont> localizationFonts;

  ENGINE_RECORD(GameLocalizationFontsSettings, localizationFonts);
};

struct GameLocalizationFontsTMProSettings {
  std::vector<Shared<Font>> fonts;

  ENGINE_RECORD(GameLocalizationFontsTMProSettings, fonts);
};

/// The fonts that an app uses in place of the framework's.
struct GameLocalizationSettings {
  std::optional<GameLocalizationFontsSettings> localizationFontsSettings;
  GameLocalizationFontsTMProSettings localizationFontsTMProSettings;

  ENGINE_RECORD(GameLocalizationSettings, localizationFontsSettings, localizationFontsTMProSettings);
};

}  // namespace mivo
