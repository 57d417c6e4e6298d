#include "features/kit/media/afc_instantiate_asset_handler.h"

#include "engine/scene/templates.h"
#include "features/kit/core/afc_template_guards.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCInstantiateAssetHandler, AFCMessageDrivenHandlerBase, _assetReference, _localPath, _onAssetLoaded,
                   UseLocalAsset);

void AFCInstantiateAssetHandler::PerformAction() {
  if (_didCallLoadAssets) return;
  _didCallLoadAssets = true;
  if (UseLocalAsset) return InstantiateLocal();
  if (_assetReference.empty()) return Utils::SystemLogError("_assetReference is nul!");
  _handle = RemoteContent::Instantiate(_assetReference, GetObject());
  // The handle is the component's own, so an answer after its end finds it released.
  _handle.OnCompletedAction().Add(this, [this](const RemoteOperation& handle) {
    if (!handle.IsValid()) return Utils::SystemLogError("handle is not valid!");
    if (!handle.GetResult()) return Utils::SystemLogError("result is null!");
    _onAssetLoaded();
  });
}

void AFCInstantiateAssetHandler::InstantiateLocal() const {
  // The path comes with the template, which may have come from the server: it stays inside the folder.
  if (!AFCTemplateGuards::IsPathInsideFolder(_localPath)) return;
  const std::string path = fmt::format("{}{}", kLocalFolder, _localPath);
  const Ref<SceneObject> original = Templates::Load(path);
  if (!original) return Utils::SystemLogError(fmt::format("No template found at path[{}]", path));
  Instantiate(*original, {.parent = GetObject()});
}

void AFCInstantiateAssetHandler::OnTeardown() {
  AFCMessageDrivenHandlerBase::OnTeardown();
  if (_handle.IsValid()) _handle.Release();
}

}  // namespace mivo
