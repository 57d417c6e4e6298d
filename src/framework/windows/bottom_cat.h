/*
 * Declares the cat, whose mood picks its animations: the mood becomes the suffix of the name that
 * is played, so the skeleton needs a set for each mood in use.
 */
#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "framework/mivo.h"

namespace mivo {

/// The cat that keeps a window company.
class BottomCat : public Component {
  ENGINE_TYPE(BottomCat);

 public:
  ENGINE_NESTED_ENUM(Type, Loving, Thinking, Hurray);

  void Show();
  void Hide();
  void FitToScreen();

 private:
  void OnStart() override;
  Routine Idle();
  std::string AnimationName(std::string_view base) const { return fmt::format("{}_{}", base, _mood); }

  // Settings
  Type _mood = Type::Loving;
  Ref<SkeletonGraphic> _skeletonGraphic;
  bool _fitToScreen = true;

  RoutineHandle _idleRoutine;
};

}  // namespace mivo
