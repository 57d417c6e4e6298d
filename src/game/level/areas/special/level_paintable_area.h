#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace engine {
class Texture;
}

namespace game {

class LTexture;
class PaintableTexture;

/// A board to paint on, within the ink of the sprite that it was built with. Its picture has a file of its own.
class LevelPaintableArea : public LevelConsumerAreaBase, public IHasPersistentData {
  ENGINE_TYPE(LevelPaintableArea);

 public:
  static constexpr std::string_view kFolder = "/PersistantData/Levels/Regular/PaintedTextures/";

  /// Begins a stroke.
  void EnablePainting(Color color, Shared<LTexture> brush);
  void Paint(Vector2 worldPosition);
  void DisablePainting();
  /// Replaces the picture by one of the same size, or wipes it.
  void ResetTexture(const Shared<Texture>& source = {});

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;

 private:
  std::string GetTextureName() const;
  void SaveTexture();

  // Settings
  /// The first on the object or below it, unless it is set.
  Ref<PaintableTexture> _paintableTexture;

  std::string _texturePath;
  bool _isDirty = false;
};

}  // namespace game
