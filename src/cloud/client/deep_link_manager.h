#pragma once

#include "cloud/client/app_content_data.h"

namespace mivo {

/// The links by which the maker's apps open each other. The sender appends a signed token to the other app's link;
/// the receiver reads the content target out of the link that it was opened with, and offers it to the game.
class DeepLinkManager : public Component {
  ENGINE_TYPE(DeepLinkManager);

 public:
  static constexpr int MIVOCORE_VERSION = 106;

  /// What a link's token carries.
  struct Data {
    int gameId = 0;
    int mivocoreVersion = MIVOCORE_VERSION;
    int buildNumber = 0;
    std::optional<AppContentData> appContentData;

    ENGINE_RECORD(Data, gameId, mivocoreVersion, buildNumber, appContentData);
  };

  static inline Ref<DeepLinkManager> Instance;
  /// The game's handlers of a received target. Each answers whether it used it; the last answer counts.
  static inline StaticHook<bool(const AppContentData&)> TryUseDeepLinkContentAction;

  /// The link, "?" and a token that names this app and the target.
  static std::string AddDataToUrl(std::string_view url, const AppContentData& content);
  /// False when nobody handles targets.
  static bool InvokeDeepLinkContentAction(const AppContentData& content);

  /// The target of the last link received.
  const std::optional<AppContentData>& LastContent() const { return _lastContent; }

 private:
  void OnCreate() override;
  void OnDeepLinkActivated(const std::string& url);
  Routine HandleWhenCloudIsReady(std::string url);
  void Handle(const std::string& url);
  Routine OfferAfterFrames();

  std::optional<AppContentData> _lastContent;
  RoutineHandle _waitForCloud;
};

}  // namespace mivo
