#pragma once

#include "game/game.h"

namespace game {

class BackgroundPlanet;
class LevelCamera;
class LevelItem;
class Phone;

/// Brings a level to life once its scene stands, and keeps the number of things in it within bounds.
class LevelManager : public Component {
  ENGINE_TYPE(LevelManager);

 public:
  static constexpr int MAX_CHARACTERS = 35;
  static constexpr int MAX_ITEMS = 700;

  static inline Ref<LevelManager> Instance;

  // Each is raised once in a level and then cleared. A component that may come later tests `IsManagerPostInit`, or
  // uses `WhenPostInit`.
  /// Before anything else.
  static inline StaticEvent<> OnPreInitAction;
  /// The save is applied and the characters are there. What is spawned now still gets post-init.
  static inline StaticEvent<> OnPrePostInitAction;
  static inline StaticEvent<> OnPostInitAction;

  /// Lower orders hear the last two events first. The default is 0.
  static void SetInitEventsOrder(Owner owner, int order);
  /// Calls back at post-init, or at once if that is over.
  template <class O, class F>
  static void WhenPostInit(const O& owner, F handler) {
    IsManagerPostInit() ? Callback<>(owner, std::move(handler))() : OnPostInitAction.Add(owner, std::move(handler));
  }

  /// These are false outside levels.
  static bool IsManagerPostInit() { return Instance && Instance->_isPostInit; }
  static bool IsManagerPostLoadPersistentData() { return Instance && Instance->_isPostLoadPersistentData; }

  Ref<Phone> GetPhone() const { return _phone; }
  bool IsAboutToLoadScene() const { return _isAboutToLoadScene; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void Init();
  void EnsrureDefaultSceneGameObjectsInitiated();
  void ResetCurrentLevelPD();
  void RaiseInitEvents();

  void OnPhoneAnimate(bool animateIn);
  void OnPrefabRuntimeSpawn();
  void ClampItems();

  // Settings
  Ref<LevelCamera> _levelCamera;
  Ref<Phone> _phone;
  /// May be absent.
  Ref<BackgroundPlanet> _backgroundPlanet;

  bool _isPostLoadPersistentData = false;
  bool _isPostInit = false;
  bool _isAboutToLoadScene = false;
};

}  // namespace game
