#include "cloud/analytics/event_queue_manager.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <limits>
#include <mutex>

#include "cloud/analytics/analytics_manager.h"
#include "engine/core/strings.h"
#include "engine/crypto/crypto.h"
#include "engine/storage/background_work.h"
#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

constexpr std::string_view kBaseFolder = "MivoCore_Analytics_1";
constexpr int64_t kLastEventTimeStepMilliseconds = 1000;

/// The hyphenated lower-case form, and nothing else: the id becomes a folder that is written and deleted.
bool IsGuid(std::string_view text) {
  constexpr size_t kLength = 36;
  if (text.size() != kLength) return false;
  for (size_t i = 0; i < kLength; ++i) {
    const char letter = text[i];
    const bool isHyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
    if (isHyphenPlace ? letter != '-' : !((letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f')))
      return false;
  }
  return true;
}

/// The number after the last "_" of an event file's name; 0 for a name without one.
int EventIdOf(std::string_view name) {
  const size_t underscore = name.rfind('_');
  return underscore == std::string_view::npos ? 0 : ParseInt(name.substr(underscore + 1)).value_or(0);
}

std::string GameStateName() { return fmt::format("State_Game_{}", SettingsManager::MainSettings().gameId); }

}  // namespace

/// The files that the main thread and the background lane both write. Each holds the latest value when it is
/// written, under a lock, so that a late write never puts an older one back.
struct EventQueueManager::Files {
  std::string lane;
  std::string basePath;
  std::string gameStateName;
  std::atomic<int> nextEventId = 1;
  std::atomic<int64_t> lastEventTime = 0;
  std::mutex mutex;
  /// Files of answered records that the lane has yet to delete, which a scan must not list again.
  std::set<std::string> deleting;

  Folder Base() const { return Folder(basePath); }

  void WriteGameState() {
    const std::lock_guard lock(mutex);
    Write(gameStateName, ToJson(QueueGameState{nextEventId.load()}));
  }

  void WriteLastEventTime() {
    const std::lock_guard lock(mutex);
    Write("LastEventTime", std::to_string(lastEventTime.load()));
  }

  void Write(const std::string& name, const std::string& text) const {
    try {
      Base().Write(name, text);
    } catch (const StorageError& error) {
      Utils::SystemLogException(fmt::format("SaveTextFile: Failed! path[{}]", Base().PathOf(name)), error);
    }
  }
};

/// A batch's files, read by the lane. The main thread looks at the lists only once it has seen `isDone`.
struct EventQueueManager::BatchRead {
  std::string folder;
  std::vector<std::string> names;
  std::vector<QueueItem> items;
  std::vector<std::string> missing;
  std::vector<std::string> blank;
  std::atomic<bool> isDone = false;

  void Read() {
    const Folder from(folder);
    for (const std::string& name : names) {
      try {
        std::string text = from.Read(name);
        if (Trim(text).empty()) blank.push_back(name);
        items.push_back({name, std::move(text)});
      } catch (const StorageError&) {
        missing.push_back(name);
      }
    }
  }
};

Json QueueItem::CreateObject() const {
  if (dataString.empty()) {
    Utils::SystemLogError(fmt::format("stringData is null or empty filePath[{}]", fileName));
    return Json::object();
  }
  try {
    const std::shared_ptr<Json> result = ParseJson(dataString, fileName);
    if (result->is_null()) {
      Utils::SystemLogError(fmt::format("result is null! stringData[{}]", dataString));
    } else if (!result->is_object()) {
      Utils::SystemLogError(
          fmt::format("result type is wrong! stringData[{}] type[{}]", dataString, result->type_name()));
    } else {
      return std::move(*result);
    }
  } catch (const DataError& error) {
    Utils::SystemLogError(
        fmt::format("Failed to create object from stringData[{}] exception[{}]", dataString, error.what()));
  }
  return Json::object();
}

EventQueueManager::EventQueueManager() : _files(std::make_shared<Files>()) {}
EventQueueManager::~EventQueueManager() = default;

void EventQueueManager::Init() {
  const FileManager& fileManager = *FileManager::instance;
  const bool isShared = !Utils::IsAndroid() && !fileManager.GetSharedFolderPath().empty();
  const Folder files(isShared ? fileManager.GetSharedFolderPath() : fileManager.GetFolderPath());
  _baseFolder = files.Subfolder(Utils::GetKeyForEnvironment(kBaseFolder));
  _files->basePath = _baseFolder->GetPath();
  _files->gameStateName = GameStateName();
  _files->lane = "analytics:" + _files->basePath;
  try {
    _baseFolder->Create();
  } catch (const StorageError& error) {
    Utils::SystemLogException(fmt::format("CreateDirectory: Failed! path[{}]", _baseFolder->GetPath()), error);
  }
  LoadState();
  LoadEventFilesNames();
}

void EventQueueManager::LoadState() {
  _globalState.reset();
  try {
    if (_baseFolder->HasFile("State_Global")) {
      _globalState = TryFromJson<QueueGlobalState>(_baseFolder->Read("State_Global"));
    }
  } catch (const StorageError&) {
  }
  if (!_globalState || !IsGuid(_globalState->configGuid)) {
    _globalState = QueueGlobalState{Crypto::NewGuid()};
    _files->Write("State_Global", ToJson(*_globalState));
  }
  _itemsFolder = _baseFolder->Subfolder("Items").Subfolder(_globalState->configGuid);
  try {
    _itemsFolder->Create();
    _itemsFolder->DeleteAbandonedWrites();
  } catch (const StorageError& error) {
    Utils::SystemLogException(fmt::format("CreateDirectory: Failed! path[{}]", _itemsFolder->GetPath()), error);
  }
  _gameState.reset();
  try {
    if (_baseFolder->HasFile(GameStateName())) {
      _gameState = TryFromJson<QueueGameState>(_baseFolder->Read(GameStateName()));
    }
  } catch (const StorageError&) {
  }
  if (!_gameState) _gameState = QueueGameState{};
  _files->nextEventId = _gameState->nextEventId;
}

void EventQueueManager::LoadStateIfNeeded() {
  if (!HasState()) LoadState();
}

void EventQueueManager::LoadEventFilesNames() {
  LoadStateIfNeeded();
  _eventfilesNames.clear();
  _writtenNames.clear();
  try {
    std::vector<std::string> names = _itemsFolder->ListFiles();
    const std::lock_guard lock(_files->mutex);
    for (std::string& name : names) {
      if (Count(_eventfilesNames) >= MAX_FILES) break;
      // What a killed write left behind is no record, and what was answered is not sent again.
      if (!name.starts_with('.') && !_files->deleting.contains(name)) _eventfilesNames.push_back(std::move(name));
    }
  } catch (const StorageError& error) {
    Utils::SystemLogException("LoadFilesNames: Failed!", error);
    _eventfilesNames.clear();
  }
  std::ranges::stable_sort(_eventfilesNames, {}, [](const std::string& name) { return EventIdOf(name); });
}

int EventQueueManager::GetNextEventID() {
  LoadStateIfNeeded();
  const int id = _gameState->nextEventId;
  // A count that has reached the end of its range, as only a damaged state file can hold, starts again at 1.
  _gameState->nextEventId = id == std::numeric_limits<int>::max() ? 1 : id + 1;
  _files->nextEventId = _gameState->nextEventId;
  BackgroundWork::Run(_files->lane, [files = _files] { files->WriteGameState(); });
  return id;
}

std::string EventQueueManager::GetConfigGuid() {
  LoadStateIfNeeded();
  return _globalState->configGuid;
}

int64_t EventQueueManager::GetLastEventTimestamp() const {
  try {
    if (_baseFolder && _baseFolder->HasFile("LastEventTime")) {
      return ParseLong(_baseFolder->Read("LastEventTime")).value_or(0);
    }
  } catch (const StorageError&) {
  }
  return 0;
}

bool EventQueueManager::CanWriteFiles() const { return Count(_eventfilesNames) + Count(_writtenNames) < MAX_FILES; }

void EventQueueManager::AddItemToQueue(const EventDataBase& record) {
  LoadStateIfNeeded();
  QueueItem item{fmt::format("{}_{}", record.gameId, record.id), WriteJson(record.GetRequestObject())};
  if (CanWriteFiles()) {
    _writtenNames.insert(item.fileName);
    BackgroundWork::Run(_files->lane, [folder = *_itemsFolder, item] {
      try {
        folder.Write(item.fileName, item.dataString);
      } catch (const StorageError& error) {
        Utils::SystemLogException(fmt::format("Failed! _itemsFolder[{}]", folder.GetPath()), error);
      }
    });
    UpdateLastEventTime(record);
  }
  if (AnalyticsManager::ShouldLogDetails()) {
    Utils::SystemLog(fmt::format("Analytics: Added event to batch: id[{}] type[{}] data[{}]", record.id, record.type,
                                 item.dataString));
  }
  _queueItems.push_back(std::move(item));
}

void EventQueueManager::UpdateLastEventTime(const EventDataBase& record) {
  if (EventTypeExtensionMethods::ShouldUpdateLastEventTimeInMainThread(record.type)) {
    _lastEventUpdateTime = record.timestamp;
    _files->lastEventTime = record.timestamp;
    _files->WriteLastEventTime();
  } else if (record.timestamp - _lastEventUpdateTime >= kLastEventTimeStepMilliseconds) {
    _lastEventUpdateTime = record.timestamp;
    _files->lastEventTime = record.timestamp;
    BackgroundWork::Run(_files->lane, [files = _files] { files->WriteLastEventTime(); });
  }
}

Routine EventQueueManager::LoadNextBatch(bool shouldLoadEventsOnMainThread, int maxEvents, int applicationPauseCount,
                                         UseItems useItems) {
  LoadStateIfNeeded();
  std::vector<QueueItem> items(_queueItems.begin(), _queueItems.begin() + std::min(maxEvents, Count(_queueItems)));
  if (AnalyticsManager::ShouldLogDetails())
    Utils::SystemLog(fmt::format("Analytics: LoadNextBatch: Got {} events from RAM", items.size()));

  const auto read = std::make_shared<BatchRead>();
  read->folder = _itemsFolder->GetPath();
  read->names.assign(_eventfilesNames.begin(), _eventfilesNames.begin() + std::min(maxEvents, Count(_eventfilesNames)));
  if (shouldLoadEventsOnMainThread) {
    // What leaves now must not be numbered again after a kill.
    _files->WriteGameState();
    read->Read();
  } else {
    // Behind the writes asked for before, so the records in memory are numbered on disk by the time they leave.
    BackgroundWork::Run(_files->lane, [read] {
      read->Read();
      read->isDone.store(true, std::memory_order_release);
    });
    co_await Until([&read] { return read->isDone.load(std::memory_order_acquire); });
    if (applicationPauseCount != *AppLifecycleListener::ApplicationPauseCounter) {
      Utils::SystemLog("Analytics(Stopping): Queue: ApplicationPause Count is different. stopping process.");
      useItems(std::nullopt);
      co_return;
    }
  }
  for ([[maybe_unused]] const std::string& name : read->blank) {
    Utils::SystemLogException("Analytics Load File Error",
                              std::runtime_error("Analytics file content is null or white space!"));
  }
  std::erase_if(_eventfilesNames, [&](const std::string& name) { return Contains(read->missing, name); });
  int fromFiles = 0;
  const size_t fromMemory = items.size();
  for (QueueItem& item : read->items) {
    const auto sameName = [&](const QueueItem& other) { return other.fileName == item.fileName; };
    if (std::none_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(fromMemory), sameName)) {
      items.push_back(std::move(item));
      ++fromFiles;
    }
  }
  if (AnalyticsManager::ShouldLogDetails() && fromFiles > 0) {
    Utils::SystemLog(fmt::format("Analytics: LoadNextBatch: Got {} events from Files", fromFiles));
  }
  useItems(std::move(items));
}

void EventQueueManager::DeleteEventItems(const std::vector<QueueItem>& items) {
  BackgroundWork::Run(_files->lane, [files = _files] { files->WriteGameState(); });
  std::vector<std::string> names;
  for (const QueueItem& item : items) names.push_back(item.fileName);
  const auto isSent = [&](const std::string& name) { return Contains(names, name); };
  std::erase_if(_eventfilesNames, isSent);
  std::erase_if(_queueItems, [&](const QueueItem& item) { return isSent(item.fileName); });
  {
    const std::lock_guard lock(_files->mutex);
    for (const std::string& name : names) {
      _writtenNames.erase(name);
      _files->deleting.insert(name);
    }
  }
  BackgroundWork::Run(_files->lane, [files = _files, folder = *_itemsFolder, names = std::move(names)] {
    for (const std::string& name : names) {
      try {
        folder.Delete(name);
      } catch (const StorageError&) {
      }
      const std::lock_guard lock(files->mutex);
      files->deleting.erase(name);
    }
  });
}

void EventQueueManager::DeleteAllData() {
  _eventfilesNames.clear();
  BackgroundWork::Join();
  try {
    _baseFolder->DeleteAll();
  } catch (const StorageError& error) {
    Utils::SystemLogException(fmt::format("DeleteAllData: Failed! path[{}]", _baseFolder->GetPath()), error);
  }
  _queueItems.clear();
  _globalState.reset();
  _gameState.reset();
  Init();
  _files->WriteGameState();
}

std::string EventQueueManager::GetLog() const {
  std::string log = fmt::format("{}\n{}\nEvent In Files - Start\n", WriteJson(*ParseJson(ToJson(*_globalState)), 2),
                                WriteJson(*ParseJson(ToJson(*_gameState)), 2));
  for (const std::string& name : _eventfilesNames) {
    try {
      log += _itemsFolder->Read(name) + "\n";
    } catch (const StorageError& error) {
      Utils::SystemLog(
          fmt::format("ReadAllText: Failed! path[{}] Exception[{}]", _itemsFolder->PathOf(name), error.what()));
    }
  }
  log += "Event In Files - End\nEvent In RAM - Start\n";
  for (const QueueItem& item : _queueItems) log += item.fileName + " ||| " + item.dataString + "\n";
  return log + "Event In RAM - End";
}

}  // namespace mivo
