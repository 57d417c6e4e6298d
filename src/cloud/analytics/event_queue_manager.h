#pragma once

#include "cloud/analytics/event_data.h"
#include "engine/storage/folder.h"

namespace mivo {

/// A queued record: the name of its file and its JSON text.
struct QueueItem {
  std::string fileName;
  std::string dataString;

  /// The record back as an object; an empty object, logged, when its text is none.
  Json CreateObject() const;
};

struct QueueGlobalState {
  std::string configGuid;
  ENGINE_RECORD(QueueGlobalState, configGuid);
};

struct QueueGameState {
  int nextEventId = 1;
  ENGINE_RECORD(QueueGameState, nextEventId);
};

/// The records on their way to the service. Each is kept in memory and in a small file of its own, so that a killed
/// app loses none that was written; a record is deleted once a batch that held it was answered Ok.
///
/// Files are written, read and deleted by one background lane, in the order asked, so that a frame never waits for
/// the disk, a file is never deleted before it was written, and a record leaves only after the state that numbers
/// it is on disk: a killed app then never hands out its number again.
class EventQueueManager {
 public:
  static constexpr int MAX_FILES = 1000;

  /// What a batch hands on: none when it was stopped.
  using UseItems = std::function<void(std::optional<std::vector<QueueItem>>)>;

  EventQueueManager();
  ~EventQueueManager();

  void Init();
  void LoadState();
  void LoadEventFilesNames();
  int GetNextEventID();
  std::string GetConfigGuid();
  int64_t GetLastEventTimestamp() const;
  bool HasItemsToSend() const { return !_eventfilesNames.empty() || !_queueItems.empty(); }
  void AddItemToQueue(const EventDataBase& record);
  /// A routine of the analytics manager. In a pause, files are read in the call.
  Routine LoadNextBatch(bool shouldLoadEventsOnMainThread, int maxEvents, int applicationPauseCount, UseItems useItems);
  void DeleteEventItems(const std::vector<QueueItem>& items);
  void DeleteAllData();
  std::string GetLog() const;

  /// For tests and diagnostics.
  const std::vector<std::string>& GetEventFilesNames() const { return _eventfilesNames; }
  const std::vector<QueueItem>& GetQueueItems() const { return _queueItems; }
  const Folder& GetItemsFolder() const { return *_itemsFolder; }

 private:
  struct Files;
  struct BatchRead;

  bool HasState() const { return _globalState && _gameState; }
  void LoadStateIfNeeded();
  bool CanWriteFiles() const;
  void UpdateLastEventTime(const EventDataBase& record);
  void ReadFiles(BatchRead& read) const;

  std::optional<QueueGlobalState> _globalState;
  std::optional<QueueGameState> _gameState;
  std::optional<Folder> _baseFolder;
  std::optional<Folder> _itemsFolder;
  int64_t _lastEventUpdateTime = 0;
  std::vector<std::string> _eventfilesNames;
  /// Files written since the last scan, which it did not list.
  std::set<std::string> _writtenNames;
  std::vector<QueueItem> _queueItems;
  /// What the background lane shares; it outlives the queue at quit.
  std::shared_ptr<Files> _files;
};

}  // namespace mivo
