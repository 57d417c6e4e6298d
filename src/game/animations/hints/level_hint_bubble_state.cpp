/*
 * Remembers which hints were used, one State per bubble type, read from its file on first access
 * and then kept in memory. MarkAsUsed changes only that memory and sets a dirty flag, and
 * SaveDirtyData writes the flagged types out.
 */
#include "game/animations/hints/level_hint_bubble_state.h"

#include "framework/storage/file_manager.h"
#include "framework/utils/stored_data.h"

namespace game::LevelHintBubbleState {
namespace {

struct StateMatch {
  int matchId = 0;
  std::vector<int> subMatcheIds{};
  ENGINE_RECORD(StateMatch, matchId, subMatcheIds);
};

struct State {
  LevelHintBubbleType type = LevelHintBubbleType::None;
  std::vector<StateMatch> used;
  ENGINE_RECORD(State, type, used);

  // The working form, left out of the record; "used" is its list form for the file, converted by
  // the two hooks below.
  OrderedMap<int, std::vector<int>> hashedUsed;
  bool isDirty = false;

  void OnBeforeSerialize() {
    used.clear();
    for (const auto& [matchId, subMatchIds] : hashedUsed) used.push_back({matchId, subMatchIds});
  }
  void OnAfterDeserialize() {
    for (const StateMatch& match : used) hashedUsed[match.matchId] = match.subMatcheIds;
  }
};

PerRun<std::map<LevelHintBubbleType, State>> states;

std::string FileNameOf(LevelHintBubbleType type) { return fmt::format("{}{}", FOLDER_NAME, type); }

Folder GetFolder() {
  // Drops the trailing slash that FileNameOf relies on.
  return FileManager::instance->GetFolder().Subfolder(FOLDER_NAME.substr(0, FOLDER_NAME.size() - 1));
}

State& EnsureState(LevelHintBubbleType type) {
  const auto [entry, isNew] = states.try_emplace(type);
  State& state = entry->second;
  if (!isNew) return state;
  if (const std::optional<std::string> text = FileManager::instance->TryLoadTextFile(FileNameOf(type))) {
    // Text that does not parse counts as nothing used.
    state = Utils::TryLoadSerializableClassFromString<State>(*text).value_or(State());
  }
  // Comes after the load, which replaces the whole State, type included.
  state.type = type;
  return state;
}

int SubMatchIdOf(const ILevelHintBubbleTarget& target) {
  const auto* subTarget = dynamic_cast<const ILevelHintBubbleSubTarget*>(&target);
  // Targets without sub-kinds all count as sub match 0.
  return subTarget ? subTarget->GetSubMatchID() : 0;
}

}  // namespace

void MarkAsUsed(LevelHintBubbleType type, int matchId, int subMatchId) {
  State& state = EnsureState(type);
  // Marking the same pair again adds nothing and causes no write.
  if (AddUnique(state.hashedUsed[matchId], subMatchId)) state.isDirty = true;
}

void MarkAsUsed(const ILevelHintBubbleTarget& target) {
  MarkAsUsed(target.GetHintBubbleType(), target.GetMatchID(), SubMatchIdOf(target));
}

bool IsUsed(LevelHintBubbleType type, int matchId, int subMatchId) {
  return Contains(EnsureState(type).hashedUsed.GetOr(matchId), subMatchId);
}

bool IsUsed(const ILevelHintBubbleTarget& target) {
  return IsUsed(target.GetHintBubbleType(), target.GetMatchID(), SubMatchIdOf(target));
}

void SaveDirtyData() {
  for (auto& [type, state] : states) {
    if (!state.isDirty) continue;
    GetFolder().Create();
    // A failed write leaves the flag set, so the next call tries again.
    state.isDirty = !FileManager::instance->SaveTextFile(FileNameOf(type), ToJson(state));
  }
}

void DeleteAllData() {
  states.clear();
  GetFolder().DeleteAll();
}

}  // namespace game::LevelHintBubbleState
