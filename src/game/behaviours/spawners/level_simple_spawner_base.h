#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/game.h"

namespace game {

class LevelItem;
class LevelSpawn;
class LevelSpawner;

/// A jar, a pile or a loaf that hands out a copy when it is tapped, and maybe when one is dragged out of it.
class LevelSimpleSpawnerBase : public Component,
                               public IPointerDownHandler,
                               public IPointerClickHandler,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
  ENGINE_TYPE(LevelSimpleSpawnerBase);

 public:
  void SpawnOnClick();

  /// Does nothing, but keeps the press from whatever the spawner stands on.
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  virtual Ref<LevelSpawn> GetPrefabToSpawn() = 0;
  virtual void OnSpawn(LevelSpawn&) {}
  /// After a tap only.
  virtual void OnPostSpawn(LevelItem&) { DestroySelfIfNeeded(); }
  void DestroySelfIfNeeded();

 private:
  Ref<LevelSpawn> TrySpawn(Vector2 position, Ref<SceneObject> parent);
  Ref<SceneObject> ChooseParent() const;
  void SendOff(LevelItem& item);

  // Settings
  /// These two are the object's own, unless they are set.
  Ref<SceneObject> _spawnPoint;
  Ref<LevelSpawner> _spawner;
  int _maxInstances = 10;
  bool _useFifo = false;
  /// A tapped copy hops out, or else falls, or else stays where it is made.
  bool _isJump = false;
  bool _isBasicDrop = true;
  bool _spawnOnDrag = false;
  bool _isPoofEffect = false;
  /// The item that carries the spawner is used up at the cap.
  bool _destroyOnMaxInstances = false;
  /// Tapped copies pile up on `_parent`.
  bool _createStack = false;
  bool _shouldTryToColor = false;
  Color _color = Color::Clear();
  Ref<SceneObject> _parent;
  std::string _soundName;

  Ref<LevelItem> _draggedSpawnedItem;
};

}  // namespace game
