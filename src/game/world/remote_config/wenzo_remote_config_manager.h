#pragma once

#include "cloud/client/response.h"
#include "game/world/remote_config/config_data.h"

namespace game {

/// Asks the maker's service how the world map should present its buildings, at start and on every resume, keeps
/// the last good answer and downloads the pictures it names, so that marks and popups can show once they are here.
class WenzoRemoteConfigManager : public Component {
  ENGINE_TYPE(WenzoRemoteConfigManager);

 public:
  /// "tavro-land/remote-config": the configuration, in the verified part.
  class CloudResponse : public Response {
   public:
    /// Null unless the reply is Ok.
    Shared<ConfigData> configData;

    explicit CloudResponse(std::string_view responseText);
  };

  static constexpr std::string_view OPERATION = "tavro-land/remote-config";
  /// The pictures of the configuration, kept from cleanup until a later one no longer names them.
  static constexpr std::string_view TEXTURES_GROUP_KEY = "Wenzo_RemoteConfigTextures";

  static inline Ref<WenzoRemoteConfigManager> Instance;
  /// A picture of the item has arrived.
  static inline StaticEvent<const ConfigData::ZoneBuildingItem&, const std::string&> OnTextureDownloadedAction;

  /// Empty until a good reply.
  const ConfigData& Data() const { return *_data; }
  /// A request is on its way, or waits for the cloud.
  bool IsInProgress() const { return _isInProgress; }

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(FetchConfig()); }
  void OnGameResume() { StartRoutine(FetchConfig()); }
  Routine FetchConfig();
  void DownloadTextures();

  Shared<const ConfigData> _data = MakeShared<ConfigData>();
  bool _isInProgress = false;
};

}  // namespace game
