#pragma once

#include "cloud/client/app_content_data.h"
#include "framework/mivo.h"

namespace mivo {

/// What every entry of the remote data has: the id of the handler that it is for.
struct DataBase {
  std::string id;

  ENGINE_RECORD(DataBase, id);
};

struct CloudCallData : DataBase {
  std::string op;
  /// Sent as it stands.
  std::string postData;

  ENGINE_DERIVED_RECORD(CloudCallData, DataBase, op, postData);
};

struct OpenForParentsData : DataBase {
  std::string path;

  ENGINE_DERIVED_RECORD(OpenForParentsData, DataBase, path);
};

struct OpenGameData : DataBase {
  int gameId = 0;
  /// Absent in most entries.
  Shared<AppContentData> appContentData;

  ENGINE_DERIVED_RECORD(OpenGameData, DataBase, gameId, appContentData);
};

struct OpenUrlData : DataBase {
  std::string url;

  ENGINE_DERIVED_RECORD(OpenUrlData, DataBase, url);
};

/// The settings that the server gives the remote-data handlers of a feature's screen, by their ids, so that it can
/// change where a button leads without a new template. A list that the data leaves out is none.
struct AFCRDHandlersData {
  std::optional<std::vector<CloudCallData>> cloudCallDataList;
  std::optional<std::vector<OpenForParentsData>> openForParentsDataList;
  std::optional<std::vector<OpenGameData>> openGameDataList;
  std::optional<std::vector<OpenUrlData>> openUrlDataList;

  ENGINE_RECORD(AFCRDHandlersData, cloudCallDataList, openForParentsDataList, openGameDataList, openUrlDataList);

  /// None, with a log, for a text that is not such a record.
  static Shared<AFCRDHandlersData> Parse(std::string_view text);
};

}  // namespace mivo
