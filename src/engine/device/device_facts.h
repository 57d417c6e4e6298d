#pragma once

#include <string>

#include "engine/core/enum.h"

namespace engine {

/// What the app runs as. It is a run-time value, so that every branch is built and can be tested.
ENGINE_ENUM(Platform, Android, IOS, Editor);

/// The languages that the engine can name. Their numbers are stored.
ENGINE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
            English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Hindi, Unknown);

/// The language and region that the device is set to. Either may be empty.
struct Locale {
  std::string language;  ///< "pt"
  std::string country;   ///< "BR"

  /// From a name such as "pt_BR.UTF-8" or "pt-BR". Empty for one that names no language, such as "C".
  static Locale Parse(std::string_view name);

  /// "pt-BR", or "pt" without a country.
  std::string GetName() const { return country.empty() ? language : language + "-" + country; }
  SystemLanguage GetSystemLanguage() const;
};

/// What the device says about itself.
struct DeviceFacts {
  Platform platform = Platform::Android;
  bool isDevelopmentBuild = false;
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  /// The name that the owner gave the device, as its settings show it.
  std::string name = "Desktop";
  /// The version of Android whose services the device offers.
  int apiLevel = 33;
  int memoryMegabytes = 4096;
  /// Pixels per inch; 0 when unknown.
  float dpi = 0;
  Locale locale{"en", "US"};
};

}  // namespace engine
