#pragma once

#include "engine/scene/remote_content.h"
#include "features/kit/core/afc_fallback_handler.h"
#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

/// Makes a sub-template under its object, once: the remote one of its key, or on a fallback screen the app's own
/// below "MivoCore/AF/".
class AFCInstantiateAssetHandler : public AFCMessageDrivenHandlerBase, public IAFCLocalContentUser {
  ENGINE_TYPE(AFCInstantiateAssetHandler);

 public:
  static constexpr std::string_view kLocalFolder = "MivoCore/AF/";

  bool UseLocalAsset = false;

  void PerformAction() override;
  void UseLocalContent() override { UseLocalAsset = true; }

 protected:
  void OnTeardown() override;

 private:
  void InstantiateLocal() const;

  // Settings
  /// The key of the remote template.
  std::string _assetReference;
  /// Below "MivoCore/AF/".
  std::string _localPath;
  CallList _onAssetLoaded;

  bool _didCallLoadAssets = false;
  RemoteOperation _handle;
};

}  // namespace mivo
