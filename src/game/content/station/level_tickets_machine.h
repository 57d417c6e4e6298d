#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

class LevelSpawner;

/// Takes a bank note in at its slot and prints a ticket for it. Only the newest few tickets stay about.
class LevelTicketsMachine : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelTicketsMachine);

 public:
  static constexpr int MAX_TICKETS = 5;

  /// Draws the note in, and prints a ticket once it is gone.
  void Operate(LevelItem& note);
  void SpawnTicket();

 private:
  void SwallowNote(Ref<LevelItem> note);

  // Settings
  Ref<LevelSpawner> _spawner;
  PDPrefabReference _prefab;
  Ref<SceneObject> _entryPoint;
  Ref<SceneObject> _spawnPoint;
};

/// The note slot of a `LevelTicketsMachine`: a single bank note let go on it goes in.
class LevelTicketsMachineSlot : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelTicketsMachineSlot);

 public:
  bool TryLevelItemDropInteraction(LevelItem& item) override;

 private:
  // Settings
  Ref<LevelTicketsMachine> _ticketsMachine;
};

}  // namespace game
