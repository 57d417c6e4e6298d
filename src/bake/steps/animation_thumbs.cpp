#include "bake/art/avatar_collage.h"
#include "bake/baker.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "game/animations/handlers/inspector_config_handlers.h"
#include "game/animations/hints/level_hint_bubble_targets.h"
#include "game/animations/level_ca_hiding_handlers.h"

namespace bake {
namespace {

using namespace game;
using Layers = std::vector<Collage::Layer>;

constexpr std::string_view kSettingsPath = "avatars/menu-thumbs.json";
constexpr Vector2Int kEntrySize{136, 150};
constexpr Vector2Int kButtonSize{100, 100};
/// An animation's point is made after its build-up and before its return to rest: in this share of its length.
constexpr float kEarliest = 0.3f;
constexpr float kLatest = 0.8f;
constexpr int kSamples = 16;
/// A changed face or a symbol says as much as this many units of movement.
constexpr float kNewPictureWorth = 1.5f;
/// Where a portrait is cut off, above the ground.
constexpr float kWaistHeight = 0.9f;

struct Settings {
  /// By handler: the sprite to show in the hand, in place of that of a template under Items.
  OrderedMap<std::string, std::string> items;
  /// By animation: the share of its length to show, in place of its most telling moment.
  OrderedMap<std::string, float> moments;
  /// The folders whose thumbs leave out the legs.
  std::vector<std::string> portraits;
  /// By handler of an animal: the rig that plays its entries, and the skin that it wears.
  OrderedMap<std::string, std::vector<std::string>> animals;
  ENGINE_RECORD(Settings, items, moments, portraits, animals);
};

float DistanceFromRest(const std::vector<PosedSprite>& posed, const std::vector<PosedSprite>& rest) {
  float distance = 0;
  for (const PosedSprite& sprite : posed) {
    const auto same = std::ranges::find(rest, sprite.attachment, &PosedSprite::attachment);
    distance +=
        same == rest.end() ? kNewPictureWorth : Distance(Vector2(sprite.matrix.origin), Vector2(same->matrix.origin));
  }
  return distance;
}

/// Draws the menu's pictures of one handler after another. Where two name the same picture, the first counts.
class ThumbPainter {
 public:
  explicit ThumbPainter(Settings settings) : _settings(std::move(settings)) {}

  void Paint(LevelCAHandlerBase& handler, Shared<Sprite> item = nullptr) {
    if (!handler.IsMainCharacterAnimation()) {
      PaintAnimal(handler);
      return;
    }
    if (const std::string* path = _settings.items.Find(handler.GetHandlerName())) {
      item = Resources::LoadOrThrow<Sprite>(*path);
    }
    if (item)
      Add(handler.GetMainThumbPath(), {.id = {}, .layers = {{item->GetPath(), {}}}, .size = kButtonSize, .view = {}});

    const LevelCAConfigs entries = handler.GetAllAnimations();
    for (int index = 0; index < Count(entries); ++index) {
      // The rig is checked against the handlers by a test, which can tell of all that is missing.
      const auto animation = _rig->FindAnimation(LevelCAConfig::CreateAnimationName(handler, *entries[index]));
      if (!animation) continue;
      Collage thumb = Draw(handler, index, *animation, item);
      Add(LevelCAConfig::CreateThumbPath(handler, *entries[index]), thumb);
      thumb.size = kButtonSize;
      Add(handler.GetMainThumbPath(), thumb);
    }
  }

  /// The animal at the middle of each trick, since its tricks are short and never far from rest.
  void PaintAnimal(LevelCAHandlerBase& handler) {
    const std::vector<std::string>* rigAndSkin = _settings.animals.Find(handler.GetHandlerName());
    if (!rigAndSkin || rigAndSkin->size() != 2) return;
    const Shared<Rig> rig = Resources::LoadOrThrow<Rig>(rigAndSkin->at(0));
    for (const auto& entry : handler.GetAllAnimations()) {
      const auto animation = rig->FindAnimation(LevelCAConfig::CreateAnimationName(handler, *entry));
      if (!animation) continue;
      Collage thumb;
      thumb.size = kEntrySize;
      for (const auto& [attachment, matrix, color] : Figure::ListPosedSprites(
               rig, std::span(*rigAndSkin).subspan(1), animation->GetName(), animation->GetDuration() / 2)) {
        thumb.layers.push_back({attachment->spriteName, matrix, color});
      }
      thumb.view = BoundsOf(thumb.layers);
      Add(LevelCAConfig::CreateThumbPath(handler, *entry), thumb);
      thumb.size = kButtonSize;
      Add(handler.GetMainThumbPath(), thumb);
    }
  }

  void Bake(Baker& baker) {
    for (auto& [name, thumbs] : _sheets) AddCollageSheet(baker, name, std::move(thumbs));
  }

 private:
  void Add(const std::string& path, Collage thumb) {
    if (!_painted.Add(path)) return;
    const size_t slash = path.rfind('/');
    thumb.id = path.substr(slash + 1);
    _sheets[path.substr(0, slash)].push_back(std::move(thumb));
  }

  Collage Draw(const LevelCAHandlerBase& handler, int index, const Animation& animation, const Shared<Sprite>& item) {
    AvatarPose pose{.animation = animation.GetName(), .time = PickMoment(animation)};
    if (const auto* skinned = dynamic_cast<const LevelCAItemWithSkinHandlerBase*>(&handler)) {
      pose.propSkin = skinned->GetSkinName();
    }
    Collage thumb;
    thumb.size = kEntrySize;
    thumb.layers = PoseAvatar(_rig, _outfit, pose);
    const auto* held = dynamic_cast<const LevelCAItemHandlerBase*>(&handler);
    if (item && held && !dynamic_cast<const LevelCAHidingItemHandlerBase*>(held)) {
      thumb.layers.push_back(Hold(*item, held->GetHandForEntry(index), animation, pose.time));
    }
    Bounds view = BoundsOf(thumb.layers);
    if (Contains(_settings.portraits, handler.GetFolderName())) {
      const float cut = (kWaistHeight - (view.center.y - view.extents.y)) / 2;
      view.center.y += cut;
      view.extents.y -= cut;
      thumb.margin = 0;
    }
    thumb.view = view;
    return thumb;
  }

  float PickMoment(const Animation& animation) const {
    if (const float* share = _settings.moments.Find(animation.GetName())) return *share * animation.GetDuration();
    std::vector<std::string> skins;
    for (const auto& [category, skin] : _outfit) {
      if (_rig->FindSkin(skin)) skins.push_back(skin);
    }
    const std::vector<PosedSprite> rest = Figure::ListPosedSprites(_rig, skins);
    std::pair<float, float> farthest{0, 0};
    for (int sample = 0; sample <= kSamples; ++sample) {
      const float time = std::lerp(kEarliest, kLatest, static_cast<float>(sample) / kSamples) * animation.GetDuration();
      const auto posed = Figure::ListPosedSprites(_rig, skins, animation.GetName(), time);
      farthest = std::max(farthest, {DistanceFromRest(posed, rest), time});
    }
    return farthest.second;
  }

  Collage::Layer Hold(const Sprite& item, CharacterHandType hand, const Animation& animation, float time) const {
    Figure figure(_rig);
    Pose pose = figure.MakeRestPose();
    animation.Apply(time, pose);
    figure.SetPose(pose);
    const int bone = _rig->FindBone(hand == CharacterHandType::RightHand ? "Hold_Point_R" : "Hold_Point_L").value();
    Matrix byItsMiddle;
    byItsMiddle.origin = {-item.GetArea().GetCenter(), 0};
    return {item.GetPath(), figure.GetBones().at(bone).GetMatrix() * byItsMiddle};
  }

  Settings _settings;
  Shared<Rig> _rig = Resources::LoadOrThrow<Rig>("Avatar");
  Outfit _outfit = AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType();
  OrderedSet<std::string> _painted;
  OrderedMap<std::string, std::vector<Collage>> _sheets;
};

/// The animation menu's pictures: for each entry of each handler, the avatar at a telling moment of its animation.
void DrawAnimationThumbs(Baker& baker) {
  if (baker.ListSources("avatars/", "menu-thumbs.json").empty()) return;
  ThumbPainter painter(FromJson<Settings>(baker.ReadSource(kSettingsPath)));

  std::multimap<const Type*, Ref<LevelCAHandlerBase>> onItems;
  for (const std::string& path : Templates::List("Items")) {
    if (const auto handler = Templates::Load<LevelCAHandlerBase>(path)) onItems.emplace(&handler->GetType(), handler);
  }
  for (const Type* type : Type::GetAll()) {
    if (!type->IsA(LevelCAHandlerBase::StaticType()) || type->IsAbstract()) continue;
    const auto [first, last] = onItems.equal_range(type);
    for (auto it = first; it != last; ++it) painter.Paint(*it->second, FindFirstSprite(it->second->GetObject()));
    if (first == last) painter.Paint(static_cast<LevelCAHandlerBase&>(*type->Create()));
  }
  for (const auto& config : Resources::LoadAll<LevelCAInspectorConfig>(LevelCAInspectorConfig::kFolder)) {
    LevelCAInspectorConfigItemHandler handler;
    handler.SetConfig(config);
    painter.Paint(handler);
  }
  painter.Bake(baker);
}

const Step kStep("animation thumbnails", Stage::Draw, &DrawAnimationThumbs);

}  // namespace
}  // namespace bake
