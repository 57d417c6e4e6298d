/*
 * Carries out four kinds of action: a cloud operation, a page of the parents' area, a game and an
 * outside address. `SetData` replaces the template's settings, and `ExecuteImplement` reads
 * whatever they are when the handler is executed. The cloud call and the game report their result
 * from a callback, which may come after `ExecuteImplement` has returned. The other two report
 * before it returns.
 */
#include "features/kit/remote_data/afcrd_handlers.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/response.h"
#include "cloud/parents/for_parents_manager.h"
#include "engine/device/device.h"
#include "features/kit/core/afc_template_guards.h"
#include "features/kit/remote_data/afcrd_handlers_data.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCRDCloudCallHandler, AFCRDHandlerBase, _op, _postData);
REGISTER_COMPONENT(AFCRDOpenForParentsHandler, AFCRDHandlerBase, _path);
REGISTER_COMPONENT(AFCRDOpenGameHandler, AFCRDHandlerBase, _gameId, _appContentData);
REGISTER_COMPONENT(AFCRDOpenUrlHandler, AFCRDHandlerBase, _url);

void AFCRDCloudCallHandler::SetData(const CloudCallData& data) {
  _op = data.op;
  _postData = data.postData;
}

void AFCRDCloudCallHandler::ExecuteImplement() {
  if (_op.empty()) {
    Utils::SystemLogError("op is null or empty!");
    return Fail();
  }
  // The name may come from the server's data as well as from the template, so it is checked at the
  // time of sending, whichever set it.
  if (!AFCTemplateGuards::IsCloudOperationAllowed(_op)) return Fail();
  if (!MivoCloudManager::Instance) return Fail();
  Json data = Json::object();
  // The text goes in as one JSON string and is not parsed, so `{"a":1}` arrives as text and not as
  // an object. When it is empty, the key is left out.
  if (!_postData.empty()) data["afc_data"] = _postData;
  MivoCloudManager::Instance->SendLoggedOperation(_op, std::move(data), {this, [this](const Response& response) {
                                                                           // A screen that is closing hears no more.
                                                                           if (GetObject().IsBeingDestroyed()) return;
                                                                           response.IsResultOk() ? Succeed() : Fail();
                                                                         }});
}

void AFCRDOpenForParentsHandler::SetData(const OpenForParentsData& data) { _path = data.path; }

void AFCRDOpenForParentsHandler::ExecuteImplement() {
  if (_path.empty()) {
    Utils::SystemLogError("_path is null or empty!");
    return Fail();
  }
  // An open area is sent to the new page in place. If the flag is set but there is no manager to
  // ask, the scene is opened instead.
  if (*ForParentsManager::IsSceneOpen && ForParentsManager::Instance) {
    ForParentsManager::Instance->ReturnToWebView(_path);
  } else {
    ForParentsManager::OpenScene(_path);
  }
  // Neither call gives a result that is read here, so success means only that the page was asked
  // for.
  Succeed();
}

void AFCRDOpenGameHandler::SetData(const OpenGameData& data) {
  _gameId = data.gameId;
  // An entry that gives only a game id therefore opens that game with the template's content
  // target.
  if (data.appContentData && data.appContentData->actionType != AppContentData::ActionType::None) {
    _appContentData = *data.appContentData;
  }
}

void AFCRDOpenGameHandler::ExecuteImplement() {
  if (!LibraryDataManager::Instance) return Fail();
  // The gate is fixed on here, so neither the template nor the server's entry can turn it off.
  LibraryDataManager::Instance->OpenGame(_gameId, /*showParentalGate=*/true, _appContentData,
                                         {this, [this](bool isSuccess) { isSuccess ? Succeed() : Fail(); }});
}

void AFCRDOpenUrlHandler::SetData(const OpenUrlData& data) { _url = data.url; }

void AFCRDOpenUrlHandler::ExecuteImplement() {
  if (_url.empty()) {
    Utils::SystemLogError("_url is null or empty!");
    return Fail();
  }
  // Only web, mail and store addresses leave the app: the server's text reaches nothing else.
  Device::Current().OpenAddress(_url) ? Succeed() : Fail();
}

}  // namespace mivo
