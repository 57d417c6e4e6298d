#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "support/level_test.h"

namespace testing_support {

/// A level whose things come and go, so that they are found by their template.
class GardenTest : public LevelTest {
 public:
  /// The copies in play, oldest first within one visit.
  static std::vector<Ref<game::LevelItem>> Copies(std::string_view templatePath) {
    std::vector<Ref<game::LevelItem>> copies = *game::LevelItem::LevelItemListIncludeInactive;
    const std::string guid = game::PDPrefabReference::FromPath(templatePath).prefabGuid;
    std::erase_if(copies, [&](const auto& item) { return item->GetPDPrefabGuid() != guid; });
    return copies;
  }

  void TapAndSettle(std::string_view path, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Tap(std::string(path));
      Settle();
    }
  }
};

}  // namespace testing_support
