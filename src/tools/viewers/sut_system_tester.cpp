/*
 * Finds the items in the folders of the shipped textures and tries them on a skeleton one after
 * another. OnStart puts on the base skins, which stay, then lists the items and starts the timed
 * show. Both the show and the wheel go through SetClothing, which remembers the item's index and
 * the skins it added, so that the next change takes off just those.
 */
#include "tools/viewers/sut_system_tester.h"

#include <set>

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "engine/ui/text.h"
#include "framework/utils/logging.h"
#include "tools/viewers/sut_utils.h"

namespace tools {
namespace {

/// The body and face that every item is tried on.
constexpr std::string_view kBaseSkins[] = {"Body_Whites/Body_Whites", "Body_Shad/Body_Shad", "Ear_Shad/Ear_Shad",
                                           "Body_Other/Body_Other",   "Eyes/1_Color",        "Mouth/1"};
constexpr float kSecondsPerItem = 1;

/// The last name of a path, whichever separator it uses.
std::string_view LastNameOf(std::string_view path) {
  const size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

/// Every folder that holds a texture set below the items' folder, and the folders above them, without that folder.
std::vector<std::string> ListItemFolders() {
  // The root ends in a slash, so cutting off its length leaves a relative path that does not start
  // with one.
  const std::string root = fmt::format("{}{}/", SUTUtils::kRootFolder, SUTSystemTester::kSpineKey);
  std::set<std::string> folders;
  for (const std::string& path : Texture::ListAssets(root)) {
    std::string_view relative = std::string_view(path).substr(root.size());
    // Walks up from the innermost folder: "Hat/Hat_1/Top" gives "Hat/Hat_1", then "Hat". A slash
    // at 0 has to end the loop, since `slash - 1` would wrap around and the search would start
    // again from the end.
    for (size_t slash = relative.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = relative.rfind('/', slash - 1)) {
      folders.emplace(relative.substr(0, slash));
    }
  }
  return {folders.begin(), folders.end()};
}

}  // namespace

REGISTER_COMPONENT(SUTSystemTester, Component, _itemKeyText);

std::vector<std::string> SUTSystemTester::FindItemKeys(std::span<const std::string> folders) {
  std::vector<std::string> keys;
  for (const std::string& folder : folders) {
    // The digit may stand anywhere in the path: "Hat" is passed over as a mere group, while
    // "Hat/Hat_1" gives the key "Hat_1".
    if (std::ranges::any_of(folder, [](char c) { return c >= '0' && c <= '9'; })) {
      AddUnique(keys, std::string(LastNameOf(folder)));
    }
  }
  // The order is by character, so "Hat_10" comes before "Hat_2".
  std::ranges::sort(keys);
  return keys;
}

void SUTSystemTester::OnStart() {
  _skeletonAnimation = GetComponent<SkeletonRenderer>();
  AddBaseSkins();
  _items = FindItemKeys(ListItemFolders());
  StartRoutine(ShowAll());
}

void SUTSystemTester::AddBaseSkins() {
  // The base skins go into the figure's own skin, so the rig's common one is left as it is.
  Skin& worn = SUTUtils::GetOwnSkin(*_skeletonAnimation);
  for (const std::string_view name : kBaseSkins) {
    if (const Shared<const Skin> skin = _skeletonAnimation->FindSkin(name)) {
      worn.Add(*skin);
    } else {
      Utils::SystemLogError(fmt::format("No skin found! skinName[{}]", name));
    }
  }
  SUTUtils::RefreshSkeletonAnimation(*_skeletonAnimation);
}

Routine SUTSystemTester::ShowAll() {
  for (int i = 0; i < Count(_items); ++i) {
    // The wait comes first, so the base skins are seen alone for a second before item 0.
    co_await Seconds(kSecondsPerItem);
    SetClothing(i);
  }
}

void SUTSystemTester::OnFrame() {
  const float wheel = Input::Wheel().y;
  if (wheel == 0 || _items.empty()) return;
  // Otherwise the timed show would soon replace the item chosen by hand. Nothing here starts it
  // again.
  StopAllRoutines();
  int index = _currentItemIndex + (wheel > 0 ? 1 : -1);
  // With five items, a step back from 0 gives -1 and so 4, and a step on from 4 gives 5 and so 0.
  if (index < 0) index = Count(_items) - 1;
  if (index >= Count(_items)) index = 0;
  SetClothing(index);
}

void SUTSystemTester::SetClothing(int index) {
  _currentItemIndex = index;
  Skin& worn = SUTUtils::GetOwnSkin(*_skeletonAnimation);
  // This has to come before AddSkin, which empties the same list and with it the record of what to
  // take off.
  for (const Shared<const Skin>& added : _addedSkins) worn.Remove(*added);
  _addedSkins.clear();

  const std::string& itemKey = _items.at(index);
  Utils::SystemLog(itemKey);
  if (_itemKeyText) _itemKeyText->SetText(itemKey);
  SUTUtils::AddSkin(kSpineKey, itemKey, *_skeletonAnimation, {}, &_addedSkins, nullptr, true);
}

}  // namespace tools
