#pragma once

#include "framework/localization/languages.h"

namespace engine {
class Graphic;
}

namespace mivo {

class FlagCubeController;

/// The screen on which the player picks a flag, and then a language if the country has several. It lies on top of
/// another scene, which it loads again in the new language.
class LanguagesController : public Component {
  ENGINE_TYPE(LanguagesController);

 public:
  static constexpr std::string_view kSceneName = "Languages";

  /// From a country's languages back to the countries.
  void OnTapBack();
  void Close();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTapFlag(FlagCubeController& cube);

  void FillAllFlags();
  void FillLanguagesOf(const FlagCubeController& countryCube);
  void AddCube(const Country& country, const SupportedLanguages& languages, bool isSelected);
  void ClearFlags();

  // Settings
  Ref<FlagCubeController> _flagCube;
  Ref<SceneObject> _flagsContainer;
  Ref<Graphic> _bg;
  Ref<Graphic> _title;
  Ref<SceneObject> _xButton;
  Ref<SceneObject> _backButton;
};

}  // namespace mivo
