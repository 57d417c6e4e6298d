/*
 * The object's sprite gives a paintable canvas its size, pivot and mask; strokes then go to that
 * canvas, and the picture is stored in a file named after the object's scene guid. Strokes and
 * resets set _isDirty, and SaveTexture, called ahead of a progress save, writes only when it is
 * set. The persistent data holds just the path, from which loading fetches the picture.
 */
#include "game/level/areas/special/level_paintable_area.h"

#include "engine/render/sprite_renderer.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/records/surface_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/maker/paint/paintable_texture.h"

namespace game {

namespace {

constexpr Vector2Int kDefaultBrushSize{4, 4};

bool IsInPaintedTexturesFolder(std::string_view path) {
  constexpr std::string_view kFolder = LevelPaintableArea::kFolder;
  // Only a file directly in the folder passes: kFolder followed by PT_1 does, but kFolder followed
  // by a/PT_1 has a further slash and does not.
  return path.starts_with(kFolder) && path.find('/', kFolder.size()) == std::string_view::npos;
}

}  // namespace

REGISTER_COMPONENT(LevelPaintableArea, LevelConsumerAreaBase, _paintableTexture);

void LevelPaintableArea::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  PersistentDataManager::OnPreSaveProgressAction.Add(this, &LevelPaintableArea::SaveTexture);
  if (!_paintableTexture) _paintableTexture = GetComponentInChildren<PaintableTexture>();

  PaintableTexture& canvas = *_paintableTexture;
  const Shared<Sprite> sprite = canvas.GetComponent<SpriteRenderer>()->GetSprite();
  const Shared<Texture>& outline = sprite->GetTexture();
  canvas.SetSize(outline->GetWidth(), outline->GetHeight());
  // The division turns the pivot into shares of the texture: (50, 20) on 100 by 80 becomes (0.5,
  // 0.25).
  canvas.SetSpritePivot(sprite->GetPivot() / Vector2(outline->GetSize()));
  canvas.SetClearColor(Color::Clear());
  canvas.SetMaskFromTexture(outline);
  canvas.SetMode(PaintMode::PaintColor);
  canvas.SetBrush(LTexture::CreateArrayOnly(MakeShared<Texture>(kDefaultBrushSize, Color::White())));
  canvas.SetColor(Color::White());
  canvas.SetEnabled(false);
}

void LevelPaintableArea::EnablePainting(Color color, Shared<LTexture> brush) {
  _isDirty = true;
  // Without a brush the stroke keeps the one in use, which is the white default from OnCreate
  // until another is given.
  if (brush) _paintableTexture->SetBrush(std::move(brush));
  _paintableTexture->SetColor(color);
  _paintableTexture->APIPaintingStart();
}

void LevelPaintableArea::Paint(Vector2 worldPosition) {
  _isDirty = true;
  _paintableTexture->APIPaintingPaint(worldPosition);
}

void LevelPaintableArea::DisablePainting() { _paintableTexture->APIPaintingStop(); }

void LevelPaintableArea::ResetTexture(const Shared<Texture>& source) {
  LTexture& canvas = *_paintableTexture->GetLTexture();
  // The size is checked before anything changes, so a refused picture leaves both the file and the
  // canvas as they were.
  if (source && source->GetSize() != canvas.GetSize())
    return WenzoUtils::LogWarningWithInfo("Wrong texture size!", this);
  // The old file goes at once, while the new pixels reach the disk with the next save, for which
  // the dirty flag is set below.
  FileManager::instance->DeleteTexture(GetTextureName());
  canvas.SetPixels(source ? source->GetImage().pixels : Image(canvas.GetSize()).pixels);
  _isDirty = true;
}

std::string LevelPaintableArea::GetTextureName() const {
  return fmt::format("{}PT_{}", kFolder, GetComponent<PDSceneObject>()->EnsureSceneGuid());
}

void LevelPaintableArea::SaveTexture() {
  if (!_isDirty) return;
  FileManager& files = *FileManager::instance;
  // A failure here is only logged; whether the save succeeded is decided by the write that
  // follows.
  Utils::CallLoggingFailure("LevelPaintableArea: EnsureFolder Failed",
                            [&] { files.GetFolder().Subfolder(kFolder).Create(); });
  // A write that fails is tried again with the next save.
  if (!files.SaveTexture(GetTextureName(), _paintableTexture->GetTexture(), true)) return;
  // Set only after a successful write, so a board that was never painted or reset has an empty
  // path, which SetPersistentData skips.
  _texturePath = GetTextureName();
  _isDirty = false;
}

PersistentData LevelPaintableArea::GetPersistentData() {
  return PDUtils::AddData({}, LevelPaintableAreaPD{_texturePath});
}

void LevelPaintableArea::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelPaintableAreaPD>(allData);
  if (!saved || saved->texturePath.empty()) return;
  if (!IsInPaintedTexturesFolder(saved->texturePath)) {
    return WenzoUtils::LogErrorWithInfo(fmt::format("Not a painted texture! path[{}]", saved->texturePath), this);
  }
  if (const Shared<Texture> picture = FileManager::instance->TryLoadTexture(saved->texturePath)) {
    // Loading does not mark the board dirty, since this picture already has its file.
    _paintableTexture->SetTextureToPaintOn(picture);
    _texturePath = saved->texturePath;
  }
}

}  // namespace game
