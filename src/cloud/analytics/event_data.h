#pragma once

#include <nlohmann/json_fwd.hpp>

#include "cloud/analytics/analytics_context.h"
#include "cloud/analytics/event_type.h"
#include "framework/app/scene_map.h"
#include "framework/utils/platform.h"

namespace mivo {

/// What every analytics record holds. A kind adds its values, which travel as the strings of "data".
class EventDataBase {
 public:
  static constexpr int STRUCTURE_VERSION = 7;

  int id = 0;
  int gameId = 0;
  int mivocoreVersion = 0;
  int buildNumber = 0;
  EventType type = EventType::None;
  int64_t timestamp = 0;
  Context::Items context;

  virtual ~EventDataBase() = default;

  /// The record as it is stored and sent.
  virtual Json GetRequestObject() const;
  static std::string GetStringFromBool(bool value) { return value ? "1" : "0"; }

 protected:
  /// A kind's values in their order, after those of the kind it extends. None means the record has no "data".
  virtual void AddData(std::vector<std::string>& /*data*/) const {}
  virtual bool HasData() const { return false; }
};

/// A kind whose values are given as they are sent.
class EventDataItemsBase : public EventDataBase {
 public:
  std::vector<std::string> items;

 protected:
  void AddData(std::vector<std::string>& data) const override { data.insert(data.end(), items.begin(), items.end()); }
  bool HasData() const override { return true; }
};

class EventDataDeviceNew : public EventDataBase {
 public:
  std::string model, system;
  PlatformType platform = PlatformType::None;
  std::string identifierForVendor;
  bool isSimulator = false;
  std::string language, country, timezone;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

class EventDataDeviceModified : public EventDataBase {
 public:
  std::string system, language, country, timezone;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

class EventDataDownloadBase : public EventDataBase {
 public:
  int newBuildNumber = 0;
  int newMivocoreVersion = 0;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};
class EventDataDownloadInstall : public EventDataDownloadBase {};
class EventDataDownloadUpdate : public EventDataDownloadBase {};
class EventDataDownloadReinstall : public EventDataDownloadBase {};

class EventDataGameStart : public EventDataBase {};
class EventDataGameResume : public EventDataBase {};
class EventDataGamePause : public EventDataBase {};
class EventDataIdleStarted : public EventDataBase {};
class EventDataIdleEnded : public EventDataBase {};

class EventDataUseTimeBase : public EventDataBase {
 public:
  UseTimeEventType useTimeEventType = UseTimeEventType::None;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};
class EventDataUseTimeStart : public EventDataUseTimeBase {};
class EventDataUseTimeEnd : public EventDataUseTimeBase {};

class EventDataSceneOpen : public EventDataBase {
 public:
  SceneName scene = SceneName::None;
  std::string gameSceneName;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

class EventDataAlive : public EventDataBase {
 public:
  int targetGameId = 0;
  int64_t targetTimestamp = 0;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

class EventDataParentalGateBase : public EventDataBase {
 public:
  ParentalGateType gateType = ParentalGateType::None;
  std::string pgContext;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};
class EventDataParentalGateOpened : public EventDataParentalGateBase {};
class EventDataParentalGateClosed : public EventDataParentalGateBase {};
class EventDataParentalGateFailed : public EventDataParentalGateBase {};
class EventDataParentalGateSucceeded : public EventDataParentalGateBase {};

class EventDataUserInteraction : public EventDataItemsBase {};
class EventDataGameEvent : public EventDataItemsBase {};

class DailyActiveEvent : public EventDataBase {
 public:
  int64_t localTimestamp = 0;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

class RateUsEventData : public EventDataBase {
 public:
  RateUsEventType rateUsEventType = RateUsEventType::None;
  std::string extraData;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

class SnapshotEventData : public EventDataBase {
 public:
  SnapshotEventType snapshotEventType = SnapshotEventType::None;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};
class SnapshotEventDataSaveScreenshotClick : public SnapshotEventData {};
class SnapshotEventDataBannerClick : public SnapshotEventData {
 public:
  int targetGameId = 0;
  int position = 0;
  bool isInstalled = false;

 protected:
  void AddData(std::vector<std::string>& data) const override;
};

class GameUpdateEventData : public EventDataBase {
 public:
  GameUpdateEventType gameUpdateEventType = GameUpdateEventType::None;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

class GameContentEventData : public EventDataBase {
 public:
  GameContentEventType gameContentEventType = GameContentEventType::None;
  std::string contentId;
  int position = 0;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

}  // namespace mivo
