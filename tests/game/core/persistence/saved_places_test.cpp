#include "engine/scene/content.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/retired_scene_objects.h"
#include "support/level_test.h"

namespace game {
namespace {

/// What each place held when it shipped: by scene, the paths of its items by scene guid.
constexpr std::string_view kShippedItems = "text/ShippedSceneItems.json";

class SavedPlacesTest : public LevelTest {
 protected:
  /// The paths of what the scene's file placed, by scene guid.
  static std::map<std::string, std::string> ListPlacedThings() {
    std::map<std::string, std::string> things;
    for (const Ref<PDPrefab>& prefab : Scenes::FindAll<PDPrefab>(Include::Inactive)) {
      if (!prefab->isRuntimeSpawn) things[PDSceneObject::GuidOf(prefab->GetObject())] = prefab->GetObject().GetPath();
    }
    return things;
  }

  /// The placed things that a load removes when its save does not hold them.
  static std::map<std::string, Ref<PDPrefab>> ListRemovableItems() {
    std::map<std::string, Ref<PDPrefab>> items;
    for (const Ref<PDPrefab>& prefab : Scenes::FindAll<PDPrefab>(Include::Inactive)) {
      if (!prefab->isRuntimeSpawn && prefab->HasComponent<IHasPersistentData>()) {
        items[PDSceneObject::GuidOf(prefab->GetObject())] = prefab;
      }
    }
    return items;
  }

  /// The place's entry in the list of what shipped, as it stands.
  static std::string WriteEntry(std::string_view scene, const std::map<std::string, Ref<PDPrefab>>& items) {
    std::vector<std::pair<std::string, std::string>> byPath;
    for (const auto& [guid, item] : items) byPath.emplace_back(item->GetObject().GetPath(), guid);
    std::ranges::sort(byPath);
    std::string entry = fmt::format("  \"{}\": {{\n", scene);
    for (const auto& [path, guid] : byPath) {
      entry += fmt::format("    \"{}\": \"{}\"{}\n", guid, path, &path == &byPath.back().first ? "" : ",");
    }
    return entry + "  }";
  }

  static std::vector<std::string> ListPlaces() {
    std::vector<std::string> places;
    for (const std::string& scene : Content::ListNames("scenes", "", ".json")) {
      if (scene.starts_with("Level_")) places.push_back(scene);
    }
    return places;
  }
};

// A load takes a placed thing that saved no records for one that was carried off.
TEST_F(SavedPlacesTest, NothingIsMissingOnTheSecondVisit) {
  int places = 0;
  for (const std::string& scene : ListPlaces()) {
    ++places;
    GoTo(scene);
    const auto before = ListPlacedThings();
    GoTo(scene);
    const auto after = ListPlacedThings();
    for (const auto& [guid, path] : before) EXPECT_TRUE(after.contains(guid)) << scene << ": " << path;
  }
  EXPECT_GT(places, 0);
}

// A save made before an item was added to its place does not hold it, and a load takes it for one that the player took
// away. An item that was renamed or moved has a new guid, which such a save does not hold either, and the guid that
// it leaves behind may come back as a copy that the player once carried off.
TEST_F(SavedPlacesTest, WhatAPlaceGainedSinceItShippedIsMarkedAsNew) {
  using ShippedItems = OrderedMap<std::string, OrderedMap<std::string, std::string>>;
  const auto shipped = Content::ReadDocument(kShippedItems).GetRoot().As<ShippedItems>();
  for (const std::string& scene : ListPlaces()) {
    GoTo(scene);
    const auto items = ListRemovableItems();
    const OrderedMap<std::string, std::string>* held = shipped.Find(scene);
    if (!held) {
      ADD_FAILURE() << scene << " is not in tests/assets/" << kShippedItems << ". Add it as it stands now:\n"
                    << WriteEntry(scene, items);
      continue;
    }
    for (const auto& [guid, item] : items) {
      EXPECT_TRUE(held->Contains(guid) || item->HasComponent<PDNewSceneItem>())
          << scene << ": " << item->GetObject().GetPath() << " (" << guid << ") came after the place shipped, "
          << "and older saves lose it. Give it a PDNewSceneItem, or its former path as \"id\" if it was renamed or "
          << "moved.";
    }
    for (const auto& [guid, path] : *held) {
      EXPECT_TRUE(PDSceneObject::All.FindObject(guid) || RetiredSceneObjects::IsRetiredHere(guid, 0))
          << scene << ": " << path << " (" << guid << ") has left the place. Give what stands there now its path as "
          << "\"id\", or put its guid in RetiredSceneObjects.";
    }
  }
}

}  // namespace
}  // namespace game
