#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace engine {
class SkeletonRenderer;
class TrackEntry;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelDropArea;
class LevelItem;

/// Which item a `LevelItemConvertorMachine` turns into which.
class LevelItemConvertorMachineData : public DataAsset {
  ENGINE_TYPE(LevelItemConvertorMachineData);

 public:
  struct Item {
    PDPrefabReference input;
    PDPrefabReference output;

    ENGINE_RECORD(Item, input, output);
  };

  std::vector<Item> items;
};

/// A machine with an input and an output tray: what is let go on the input is taken in while the machine works, and
/// its product comes out on the output tray. The input tray takes only what the table knows.
class LevelItemConvertorMachine : public Component {
  ENGINE_TYPE(LevelItemConvertorMachine);

 public:
  static constexpr std::string_view WORKING_ANIMATION = "Working";
  static constexpr std::string_view IDLE_ANIMATION = "Idle";

  void PopulateHashedData();
  void CanInputDropAreaConsumeItem(LevelItem& item, bool& canConsume);
  void OnInputDropItemEndDrop(LevelItem& item);

 private:
  void OnCreate() override;
  void GiveProduct(const PDPrefabReference& output, const TrackEntry* entry);

  // Settings
  Shared<LevelItemConvertorMachineData> _data;
  Ref<LevelDropArea> _inputDropArea;
  Ref<LevelDropArea> _outputDropArea;
  Ref<SkeletonRenderer> _skeletonAnimation;
  /// Without it, or without a name, the machine works silently.
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;

  /// From an input's template guid to what it becomes.
  OrderedMap<std::string, PDPrefabReference> _hashedData;
};

}  // namespace game
