// What a character is made of, and how it comes, is saved and goes. Being moved and animated are in the files beside.
#include "game/level/characters/level_character.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/animations/ca_target.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/records/character_records.h"
#include "game/core/shapes/game_shape_spine.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/characters/level_character_resting.h"
#include "game/level/manager/level_manager.h"
#include "game/level/queries/level_consumers.h"
#include "game/level/switching/level_level_switcher.h"

namespace game {

REGISTER_COMPONENT(LevelCharacter, LevelSimpleConsumerItemBase, _useManualInit, _sceneCharacterId,
                   _isCharacterLockedToPlace, _skeletonAnimation, _avatarSpineSkinsManager, _soundPlayer);

namespace {

// One piece of the touch shape, laid over a bone.
struct Limb {
  std::string_view bone;
  /// Across the bone, and along it.
  Vector2 size;
  Vector2 offset = {};
};

// BuildTouchShape hands each bone's pointer on as it is, so a rig for a character needs all of
// these names.
const Limb kTouchShape[] = {
    {"Spine2", {0.75f, 1}, {0, -0.3f}},
    {"Head", {2.2f, 2.3f}},
    {"Arm_R", {0.4f, 0.6f}},
    {"Arm_R_2", {0.4f, 0.5f}},
    {"Arm_L", {0.4f, 0.6f}},
    {"Arm_L_2", {0.4f, 0.5f}},
    {"Leg_R", {0.5f, 0.5f}},
    {"Leg_R2", {0.5f, 0.6f}},
    {"Leg_L", {0.5f, 0.5f}},
    {"Leg_L2", {0.5f, 0.6f}},
};

}  // namespace

void LevelCharacter::SortCharacters() { LevelConsumers::Sort(*List); }

SkeletonRenderer& LevelCharacter::GetMySkeletonAnimation() const { return *_skeletonAnimation; }

AvatarSpineSkinsManager& LevelCharacter::GetMyAvatarSpineSkinsManager() const { return *_avatarSpineSkinsManager; }

Shared<const Bone> LevelCharacter::FindBone(std::string_view boneName) const {
  Shared<const Bone> bone = _skeletonAnimation->FindBone(boneName);
  if (!bone) Log::Error("bone is null for boneName[{}]", boneName);
  return bone;
}

// The clothing and interaction companions are built here, because they need the finished object
// and its skins manager. Their getters use value(), which throws if called any earlier.
void LevelCharacter::OnCreate() {
  LevelSimpleConsumerItemBase::OnCreate();
  ListIncludeInactive.push_back(this);
  _skeletonAnimation->OnEvent.Add(this, &LevelCharacter::HandleSpineAnimationEvent);
  _cShape->OnUpdateTransformDataIfNeededAction.Add(this, &LevelCharacter::RefreshTouchShape);
  _clothingHandler.emplace(GetObject(), *_avatarSpineSkinsManager,
                           std::bind_front(&LevelCharacter::CanPickUpClothingFromCharacter, this));
  _interactionHandler.emplace(*this);
}

void LevelCharacter::OnActivate() {
  LevelSimpleConsumerItemBase::OnActivate();
  List.push_back(this);
}

void LevelCharacter::OnDeactivate() {
  LevelSimpleConsumerItemBase::OnDeactivate();
  RemoveFirst(*List, this);
}

// DestroyCharacter may have taken it off the list already.
void LevelCharacter::OnTeardown() {
  LevelSimpleConsumerItemBase::OnTeardown();
  RemoveFirst(*ListIncludeInactive, this);
}

// The order matters: the skins manager must know the avatar before clothes and size are read from
// it, and the touch shape is built once the scale is final. With -1 and a scene id of 7, the
// character becomes avatar 7.
void LevelCharacter::Init(int id) {
  _id = id == -1 ? _sceneCharacterId : id;
  _avatarSpineSkinsManager->Init(_id);
  _clothingHandler->SyncCurrentSkins();
  ApplySize();
  // One that the save brought back to a seat before it was dressed sat there at no size.
  FitToRestArea(*this);
  BuildTouchShape();

  _caEmojisHandler = GetComponent<LevelCAHandlerBase>();
  if (_caEmojisHandler) AddCAHandler(*_caEmojisHandler);

  const Shared<const AvatarSpineData> avatar = AvatarSpineDataManager::TryLoadAvatarSpineData(_id);
  // An avatar without data counts as shown in the phone.
  _isDisplayInPhone = !avatar || avatar->Config.isDisplayInPhone;
  if (!_useManualInit) _animator.PlayIdleAnimationOnCharacterInit();
}

/// Its own object keeps its scale, so that what it holds does not shrink with it.
void LevelCharacter::ApplySize() {
  _sizeType = _avatarSpineSkinsManager->GetSizeType();
  // An avatar that names no size is treated as Big, which keeps the scale it has.
  if (_sizeType == CharacterSizeType::None) _sizeType = CharacterSizeType::Big;
  if (_sizeType == CharacterSizeType::Big) return;
  _skeletonAnimation->GetObject().SetLocalScale(GetScaleFactor(_sizeType));
  // The touch shape is scaled along with the picture, or touches would miss a small character.
  _cShape->GetObject().SetLocalScale(GetScaleFactor(_sizeType));
}

// The skeleton's bounds are a first outline. FitTouchShapeToBones replaces them with the limits of
// the fitted shape.
Shared<GameShape> LevelCharacter::CreateGameShape() {
  const Bounds outline = _skeletonAnimation->GetLocalBounds();
  return MakeShared<GameShapeSpine>(GetObject(), *_cShape, outline.GetMin(), outline.GetMax());
}

void LevelCharacter::BuildTouchShape() {
  // Brings the skeleton up to date before the shape is measured against its bones.
  _skeletonAnimation->Refresh();
  // Init can run more than once, and without this the limbs would pile up.
  _generatedCShapeConfigs.clear();
  for (const Limb& limb : kTouchShape) {
    _generatedCShapeConfigs.push_back({FindBone(limb.bone).get(), limb.size, limb.offset});
  }
  FitTouchShapeToBones(true);
  _cShape->UpdateTransformDataIfNeeded(true);
}

void LevelCharacter::FitTouchShapeToBones(bool shouldInitPoints) {
  const auto [min, max] = CShapeSpineUtils::UpdatePoints(*_cShape, _generatedCShapeConfigs, shouldInitPoints);
  // The cast gives null for a missing or different shape, and the limits are then dropped.
  if (auto* shape = dynamic_cast<GameShapeSpine*>(GetMyGameShape().get())) shape->SetCShapeMinMax(min, max);
}

// Does nothing until BuildTouchShape has filled the configs, then fits at most once a frame. In
// frame 100 the first call swaps 100 in for an older number and fits; a second call gets 100 back
// and skips.
void LevelCharacter::RefreshTouchShape() {
  if (_generatedCShapeConfigs.empty()) return;
  if (std::exchange(_lastUpdateCShapeFrame, Time::GetFrame()) != Time::GetFrame()) FitTouchShapeToBones(false);
}

void LevelCharacter::SetLayer(Layer layer) {
  for (const Ref<SceneObject>& object : GetObject().GetSelfAndDescendants()) {
    // The character's own object is always set, even while inactive. Inactive descendants keep
    // their layer.
    if (object == &GetObject() || object->IsActiveInHierarchy()) object->SetLayer(layer);
  }
}

void LevelCharacter::OnLevelPrePostInit() {
  LevelSimpleConsumerItemBase::OnLevelPrePostInit();
  // The record of one who is being carried in still names the level that it left.
  if (LevelLevelSwitcher::CharacterToMoveLevel == this) return SetLayer(Layer::Default);
  // Characters placed without a template are never removed here. A visitor lets go of what it
  // holds, while another character takes it along.
  if (GetPDPrefab() && !BelongsToThisScene()) DestroyCharacter(IsDynamicSpawn);
}

/// A premade character without a record is still where its scene put it. Any other avatar without one was deleted.
bool LevelCharacter::BelongsToThisScene() const {
  const std::optional<LevelCharacterData> whereabouts = LevelCharacterData::TryGetData(_id);
  if (!whereabouts) return AvatarSpineDataManager::IsPremadeID(_id);
  return whereabouts->gameSceneId == GameSceneManager::GetCurrentSceneId();
}

void LevelCharacter::OnLevelPostInit() {
  LevelSimpleConsumerItemBase::OnLevelPostInit();
  if (const auto area = GetCurrentDropArea()) AddCAHandlers(area->GetObject());
}

void LevelCharacter::DestroyCharacter(bool releaseChildrenItems) {
  // This can run from within OnLevelPrePostInit, so it stops listening before anything is taken
  // apart.
  LevelManager::OnPrePostInitAction.Remove(this);
  LevelManager::OnPostInitAction.Remove(this);
  // Out of the way first, so that what it lets go of does not land on it.
  GetObject().SetActive(false);
  if (releaseChildrenItems) {
    _interactionHandler->FreeHands();
    _interactionHandler->ReleaseCurrentBehaviorItemIfExists();
  }
  DetachFromParentIfExists(true);
  // Done now and not left to OnTeardown, so that code walking the list right afterwards no longer
  // meets it.
  RemoveFirst(*ListIncludeInactive, this);
  WenzoUtils::DestroyGeneric(GetObject());
}

void LevelCharacter::SaveCharacterData() {
  // Before Init there is no avatar to save under.
  if (_id == -1) return;
  _avatarSpineSkinsManager->SaveData();
  if (GetPDPrefab()) LevelCharacterData::SaveData(*this, true);
}

PersistentData LevelCharacter::GetPersistentData() {
  PersistentData allData = LevelSimpleConsumerItemBase::GetPersistentData();
  const Ref<LevelCharacterRestAreaBase> restArea = _interactionHandler->GetCurrentRestArea();
  // The place of rest is saved by its GUID, since a reference would not outlive the scene.
  // RestoreRestArea looks it up again.
  const std::string restGuid = restArea ? PDSceneObject::GuidOf(restArea->GetObject()) : "";
  PDUtils::AddData(allData, LevelCharacterPD{_id, restGuid, IsDynamicSpawn, PDAnimationName});
  PDUtils::AddData(allData, CreatePersistentData());
  return allData;
}

void LevelCharacter::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  const auto saved = PDUtils::TryGetDataIfExists<LevelCharacterPD>(allData);
  const Ref<PDPrefab> prefab = GetPDPrefab();
  // A character spawned at runtime learns from the save who it is. This comes before the base
  // class restores the rest, so that it works on a dressed character. One with manual init is left
  // to its owner.
  if (saved && !_useManualInit && prefab && prefab->isRuntimeSpawn) {
    Init(saved->id);
    IsDynamicSpawn = saved->isDynamicSpawn;
  }
  LevelSimpleConsumerItemBase::SetPersistentData(allData, sceneObjects);
  if (!saved) return;

  // Resting comes before the animation, so that the saved loop is started last and is not replaced
  // by what sitting or lying down plays.
  RestoreRestArea(saved->currentArea, sceneObjects);
  if (!saved->animationName.empty()) {
    // Without mixing, the loop is there at once instead of blending in from another pose.
    _animator.SetAnimation(saved->animationName, true)->SetMixDuration(0);
    // Has to follow SetAnimation, because playing anything clears the name, and the next save
    // would then lose the loop.
    PDAnimationName = saved->animationName;
  } else if (auto resume = GetApplyPersistentDataAction(allData, sceneObjects)) {
    // Put off until the level's post-init, and considered only when no loop was saved.
    EnsureLevelPostInitAciton(std::move(resume));
  }
}

// Tries the GUID as a seat, then as a bed. If it is neither, for instance because the furniture is
// gone, the character stays where the base class put it.
void LevelCharacter::RestoreRestArea(const std::string& sceneGuid, const SceneObjectMap& sceneObjects) {
  if (const auto seat = sceneObjects.FindComponent<LevelSitArea>(sceneGuid)) {
    _interactionHandler->SitOn(*seat, true);
  } else if (const auto bed = sceneObjects.FindComponent<LevelSleepArea>(sceneGuid)) {
    // It may be back under its place already, which would then count as taken.
    GetObject().SetParent(nullptr);
    _interactionHandler->SleepOn(*bed, true);
  }
}

}  // namespace game
