#pragma once

#include "game/game.h"

namespace game {

/// What one order brings to the place that made it.
struct DeliverySystemPackage {
  struct Item {
    std::string prefabGuid;
    int amount = 0;

    bool operator==(const Item&) const = default;

    ENGINE_RECORD(Item, prefabGuid, amount);
  };

  /// The id of the scene that ordered, which tells the player's houses apart.
  std::string sceneName;
  /// UTC Unix milliseconds.
  int64_t orderTime = 0;
  float duration = 0;
  std::vector<Item> items;

  /// In whole seconds gone by, and never more than the duration, so that a clock that was turned back cannot keep the
  /// box away for ever.
  float GetTimeLeft() const;
  bool DidPassDuration() const { return GetTimeLeft() == 0; }
  void SetOrderTimeAsNow();

  bool operator==(const DeliverySystemPackage&) const = default;

  ENGINE_RECORD(DeliverySystemPackage, sceneName, orderTime, duration, items);
};

/// The orders on their way: one for each place, the newest.
class DeliverySystemState {
 public:
  bool IsDirty() const { return _isDirty; }
  void ClearDirty() { _isDirty = false; }

  const DeliverySystemPackage* Find(std::string_view sceneName) const;
  /// Replaces an older order of the same place.
  void Add(DeliverySystemPackage package);
  /// Only if the place still waits for this very order, so that a newer one is not lost.
  void Remove(const DeliverySystemPackage& package);

  /// The file's text, and back. A later entry of the same place wins.
  std::string ToText() const;
  static DeliverySystemState FromText(std::string_view text);

 private:
  struct File {
    std::vector<DeliverySystemPackage> _items;

    ENGINE_RECORD(File, _items);
  };

  OrderedMap<std::string, DeliverySystemPackage> _packages;
  bool _isDirty = false;
};

}  // namespace game
