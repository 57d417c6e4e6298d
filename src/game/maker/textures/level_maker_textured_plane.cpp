/*
 * Shows a texture on a wall or floor, and a second one on a plane in front of it as a preview.
 * Both go through `SetTextureInternal`, which corrects the scale for the texture's proportions.
 * While it lives, the surface is in the shared `List`, which the paint tool walks to find surfaces
 * of its kind. Saving stores the texture's name and folder, and loading joins them into a resource
 * path.
 */
#include "game/maker/textures/level_maker_textured_plane.h"

#include "engine/render/mesh_renderer.h"
#include "framework/utils/stored_data.h"
#include "game/core/layout/flat_3d_plane.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/persistence/records/surface_records.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelMakerTexturedPlane, Component, _planeType, _cShape, _plane, _frontPlane, _textureBasePath);

void LevelMakerTexturedPlane::OnCreate() {
  // Each surface draws with a material of its own, so that a new texture never shows on another that shares the design.
  _plane->GetComponent<MeshRenderer>()->GetMaterial();
  _frontPlane->GetComponent<MeshRenderer>()->GetMaterial();
  FitFrontToPlane();
  List.push_back(this);
  // Every new texture is scaled from this value and not from the last result, so corrections do
  // not pile up.
  _defaultTextureScale = _plane->textureScale;
}

void LevelMakerTexturedPlane::FitFrontToPlane() {
  Flat3DPlane& front = *_frontPlane;
  front.size = _plane->size;
  front.rotation = _plane->rotation;
  front.scale2D = _plane->scale2D;
  front.offset = _plane->offset;
  front.pivot = _plane->pivot;
  front.cameraDistance = _plane->cameraDistance;
  front.texture = _plane->texture;
  front.textureScale = _plane->textureScale;
  front.textureOffset = _plane->textureOffset;
  front.Apply(true, true, true, true);
}

void LevelMakerTexturedPlane::OnTeardown() { RemoveFirst(*List, Ref<LevelMakerTexturedPlane>(this)); }

const Shared<Texture>& LevelMakerTexturedPlane::GetTexture() const { return _plane->texture; }

void LevelMakerTexturedPlane::SetTexture(const Shared<Texture>& texture, std::string basePath) {
  SetTextureInternal(*_plane, texture);
  _textureBasePath = std::move(basePath);
}

void LevelMakerTexturedPlane::SetTextureToFront(const Shared<Texture>& texture) {
  SetTextureInternal(*_frontPlane, texture);
}

void LevelMakerTexturedPlane::SetFrontActive(bool active) { _frontPlane->GetObject().SetActive(active); }

void LevelMakerTexturedPlane::SetTextureInternal(Flat3DPlane& plane, const Shared<Texture>& texture) {
  // A null texture is logged and the plane keeps the one it has.
  if (!texture) return WenzoUtils::LogErrorWithInfo("texture is null!", this);
  plane.texture = texture;
  plane.textureScale = _defaultTextureScale;
  // Floats keep the ratio exact: 300 by 200 divides by 1.5. From a default scale of (1, 1), a 512
  // by 256 texture gets (0.5, 1) and a 256 by 512 one gets (1, 0.5).
  const Vector2 size = texture->GetSize();
  // The texels stay square whatever the texture's proportions.
  if (size.x > size.y) plane.textureScale.x /= size.x / size.y;
  if (size.y > size.x) plane.textureScale.y /= size.y / size.x;
  plane.Apply(true, false, true, false);
}

PersistentData LevelMakerTexturedPlane::GetPersistentData() {
  return PDUtils::AddData({}, LevelMakerTexturedPlanePD{GetTexture() ? GetTexture()->GetName() : "", _textureBasePath});
}

void LevelMakerTexturedPlane::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelMakerTexturedPlanePD>(allData);
  // Without a record the surface keeps the texture of its design.
  if (!saved) return;
  // Nothing is put between the two parts, so the folder must bring its own closing slash.
  const Shared<Texture> texture = Utils::LoadFromResources<Texture>(saved->textureBasePath + saved->textureName);
  SetTextureInternal(*_plane, texture);
  // The record keeps naming the texture that is shown, also when the saved one is gone.
  if (texture) _textureBasePath = saved->textureBasePath;
}

}  // namespace game
