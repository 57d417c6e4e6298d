#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

class AFCCRTextureComponent;
class Response;

/// Asks the cloud service for data of a feature screen's own, with an operation that the app allows screens to send,
/// and keeps the verified data of the reply under a response key. The kit's readers, on this screen or a later one,
/// and the end-of-session cards take values out of it by a path of keys.
class AFCCRCloudRequestHandler : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCCRCloudRequestHandler);

 public:
  using ResponseData = std::shared_ptr<const Json>;

  void PerformAction() override;
  void SendCloudRequest() { PerformAction(); }

  /// False, with no data, for a key that has none; a blank key is also logged.
  static bool TryGetResponseData(std::string_view key, ResponseData& data);

 protected:
  void OnTeardown() override;

 private:
  static inline PerRun<std::map<std::string, ResponseData, std::less<>>> _allResponsesData;

  Routine SendRequest();
  void OnResponse(const Response& response);
  void UpdateTextureGroup(const Json& data) const;
  void StoreResponse(ResponseData data);

  // Settings
  std::string _op;
  bool _sendScreenDimensions = false;
  bool _sendInstalledGamesList = false;
  bool _waitForUserSpecificData = false;
  CallList _onFinish;
  std::string _group;
  std::string _responseKey;
  bool _keepResponseDataPostDestroy = false;
  std::vector<Ref<AFCCRTextureComponent>> _textureComponents;

  bool _isGettingDataInProgress = false;
  ResponseData _responseData;
};

}  // namespace mivo
