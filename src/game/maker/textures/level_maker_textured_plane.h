#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/maker/textures/plane_type.h"

namespace game {

class CShape;
class Flat3DPlane;

/// A wall or a floor of a room that the player furnishes, covered by a texture that keeps its texels square. A copy in
/// front of it shows the texture that the paint blob carries, inside the blob only.
class LevelMakerTexturedPlane : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelMakerTexturedPlane);

 public:
  /// Every surface alive, in the order of creation.
  static inline PerRun<std::vector<Ref<LevelMakerTexturedPlane>>> List;

  PlaneType GetPlaneType() const { return _planeType; }
  CShape& GetCShape() const { return *_cShape; }
  const Shared<Texture>& GetTexture() const;
  const std::string& GetTextureBasePath() const { return _textureBasePath; }

  void SetTexture(const Shared<Texture>& texture, std::string basePath);
  void SetTextureToFront(const Shared<Texture>& texture);
  void SetFrontActive(bool active);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnTeardown() override;

  /// The front is drawn where the surface is, whatever the front's own settings say.
  void FitFrontToPlane();
  void SetTextureInternal(Flat3DPlane& plane, const Shared<Texture>& texture);

  // Settings
  PlaneType _planeType = PlaneType::None;
  Ref<CShape> _cShape;
  Ref<Flat3DPlane> _plane;
  Ref<Flat3DPlane> _frontPlane;
  /// The resource folder of the texture that the design gives it, ending in "/".
  std::string _textureBasePath;

  Vector2 _defaultTextureScale{1, 1};
};

}  // namespace game
