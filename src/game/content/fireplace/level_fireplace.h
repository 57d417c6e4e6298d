#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelFireplaceButton;
class LevelUndroppableArea;

ENGINE_ENUM(FireplaceButtonType, None, Open, Close);

struct LevelFireplacePD {
  bool isOpen = false;
  ENGINE_RECORD(LevelFireplacePD, isOpen);
};

/// A fireplace hidden in the wall. Two buttons bring it down out of the wall, the wall's panel sliding up to make room,
/// and put it back. While it is shut, nothing can be put where it would come down.
class LevelFireplace : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelFireplace);

 public:
  static constexpr float MOVE_SECONDS = 2;
  static constexpr float OPEN_DROP = 3.25f;
  static constexpr float COVER_CLOSED_Y = 3.495f;
  static constexpr float COVER_RISE = 2.655f;

  bool IsOpen() const { return _isOpen; }
  /// The buttons stay still until the move has ended.
  void SetState(FireplaceButtonType type);
  void Animate(FireplaceButtonType type);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  /// 0 is shut and 1 open.
  void PlaceAt(float openness);
  void OnMoved(FireplaceButtonType type);

  // Settings
  /// Covers the opening.
  Ref<LevelUndroppableArea> _undroppableArea;
  Ref<SceneObject> _wallCover;
  std::vector<Ref<LevelFireplaceButton>> _buttons;

  bool _isOpen = false;
  Tween _tween;
};

/// A button beside the fireplace, which lights up while its move runs.
class LevelFireplaceButton : public Component, public IPointerDownHandler, public IPointerClickHandler {
  ENGINE_TYPE(LevelFireplaceButton);

 public:
  FireplaceButtonType GetButtonType() const { return _buttonType; }
  /// Takes the press, so that the tap comes here.
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;
  /// Lets the button go dark when it was the one pressed.
  void ResetStateIfNeeded(FireplaceButtonType type);
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

 private:
  // Settings
  FireplaceButtonType _buttonType = FireplaceButtonType::None;
  Ref<LevelFireplace> _fireplace;
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _offSprite;
  Shared<Sprite> _onSprite;

  bool _isInteractable = true;
};

}  // namespace game
