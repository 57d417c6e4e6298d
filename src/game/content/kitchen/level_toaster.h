#pragma once

#include "game/level/items/level_item.h"

namespace game {

/// A toaster. A tap toasts the bread in its slot and throws it out to one side; anything else in the slot just drops.
class LevelToaster : public LevelItem {
  ENGINE_TYPE(LevelToaster);

 public:
  static constexpr float THROW_SECONDS = 0.5f;
  static constexpr float THROW_DISTANCE = 1;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void ThrowOut(LevelItem& toast);

  // Settings
  /// The slot.
  Ref<LevelDropArea> _dropArea;
};

}  // namespace game
