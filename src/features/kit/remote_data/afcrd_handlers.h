#pragma once

#include "cloud/client/app_content_data.h"
#include "features/kit/remote_data/afcrd_handler_base.h"

namespace mivo {

struct CloudCallData;
struct OpenForParentsData;
struct OpenGameData;
struct OpenUrlData;

/// Sends a cloud operation that the app allows feature screens to send, with the post data as "afc_data".
class AFCRDCloudCallHandler : public AFCRDHandlerBase {
  ENGINE_TYPE(AFCRDCloudCallHandler);

 public:
  void SetData(const CloudCallData& data);

 protected:
  void ExecuteImplement() override;

 private:
  // Settings
  std::string _op;
  std::string _postData;
};

/// Opens a page of the parents' area, or shows it in the area when that is open already.
class AFCRDOpenForParentsHandler : public AFCRDHandlerBase {
  ENGINE_TYPE(AFCRDOpenForParentsHandler);

 public:
  void SetData(const OpenForParentsData& data);
  const std::string& GetPath() const { return _path; }

 protected:
  void ExecuteImplement() override;

 private:
  // Settings
  std::string _path;
};

/// Opens one of the maker's games, or its store page behind the parental gate.
class AFCRDOpenGameHandler : public AFCRDHandlerBase {
  ENGINE_TYPE(AFCRDOpenGameHandler);

 public:
  /// The content target is taken only when the entry has one that asks for something.
  void SetData(const OpenGameData& data);
  int GetGameId() const { return _gameId; }
  const AppContentData& GetAppContentData() const { return _appContentData; }

 protected:
  void ExecuteImplement() override;

 private:
  // Settings
  int _gameId = 0;
  AppContentData _appContentData;
};

/// Opens a web, mail or store address outside the app.
class AFCRDOpenUrlHandler : public AFCRDHandlerBase {
  ENGINE_TYPE(AFCRDOpenUrlHandler);

 public:
  void SetData(const OpenUrlData& data);

 protected:
  void ExecuteImplement() override;

 private:
  // Settings
  std::string _url;
};

}  // namespace mivo
