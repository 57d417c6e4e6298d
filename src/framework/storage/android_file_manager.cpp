#include "framework/storage/android_file_manager.h"

#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/manager.h"
#include "framework/storage/android_rada_vovud_on_device_getter.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AndroidFileManager, Component);

namespace {

/// An empty file that only the holder has.
constexpr std::string_view kMarkerFile = "exists.txt";

const std::string& GetOwnPackage() { return Device::Current().GetApp().package; }

const std::vector<std::string>& GetPeers() {
  return AndroidRadaVovudOnDeviceGetter::Instance->GetMivoAppsOnDeviceNotThis();
}

bool HasMarker(const std::string& package) {
  try {
    return Device::Current().GetSharedFiles(package).HasFile(kMarkerFile);
  } catch (const StorageError&) {
    return false;
  }
}

}  // namespace

void AndroidFileManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  const Folder folder = Device::Current().GetSharedFiles(GetOwnPackage());
  Utils::CallLoggingFailure(fmt::format("Create SharedFiles Directory: Failed! path[{}]", folder.GetPath()),
                            [&] { folder.Create(); });
  OnGameResume();
}

void AndroidFileManager::OnGameResume() {
  const bool hadHolder = StoredSettings::Has(SAVE_PACAKAGE);
  _savingFilesAppsPackage = StoredSettings::GetString(SAVE_PACAKAGE);
  if (IsHolderValid()) return;
  ElectHolder();
  if (hadHolder) OnChangedSavingFilesAppsPackageAction();
}

bool AndroidFileManager::IsHolderValid() const {
  if (_savingFilesAppsPackage == GetOwnPackage()) return true;
  return Contains(GetPeers(), _savingFilesAppsPackage) && HasMarker(_savingFilesAppsPackage);
}

void AndroidFileManager::ElectHolder() {
  const std::vector<std::string>& peers = GetPeers();
  if (const auto holder = std::ranges::find_if(peers, HasMarker); holder != peers.end()) {
    _savingFilesAppsPackage = *holder;
  } else {
    _savingFilesAppsPackage = GetOwnPackage();
    GetFiles("Create exists.txt").Write(kMarkerFile, "");
  }
  StoredSettings::SetString(SAVE_PACAKAGE, _savingFilesAppsPackage);
}

FileStore AndroidFileManager::GetFiles(std::string_view operation) const {
  std::optional<Folder> folder;
  Utils::CallLoggingFailure(fmt::format("{}: Failed! package[{}]", operation, _savingFilesAppsPackage),
                            [&] { folder = Device::Current().GetSharedFiles(_savingFilesAppsPackage); });
  return {std::move(folder), operation};
}

Routine AndroidFileManager::GetTexture2DAsync(std::string textureName,
                                              Callback<const Shared<Texture>&> onGetTextureAction) {
  const std::string fileName = TextureFileOf(textureName);
  std::shared_ptr<Transfer> load = FindRunning(_loadingTexturesQueue, fileName);
  if (!load) load = StartLoad(fileName);
  co_await Until([&] { return load->isDone || (load->decode && load->decode->IsDone()); });
  if (!load->isDone) {
    load->texture = load->decode->GetTexture();
    if (!load->texture) LogFailedTransfer("GetTexture2DAsync", fileName);
    load->isDone = true;
  }
  onGetTextureAction(load->texture);
}

Routine AndroidFileManager::SaveTextureBytesAsync(std::string textureName, std::string fileBytes) {
  const std::string fileName = TextureFileOf(textureName);
  if (_savingFilesAppsPackage == GetOwnPackage()) {
    GetFiles("SaveTextureBytesAsync").Write(fileName, fileBytes);
    co_return;
  }
  std::shared_ptr<Transfer> save = FindRunning(_savingFilesQueue, fileName);
  if (!save) save = StartSave(fileName, std::move(fileBytes));
  co_await Until([&] { return save->isDone; });
}

auto AndroidFileManager::FindRunning(Queue& queue, const std::string& fileName) -> std::shared_ptr<Transfer> {
  std::erase_if(queue, [](const auto& entry) { return entry.second.expired() || entry.second.lock()->isDone; });
  const auto found = queue.find(fileName);
  return found == queue.end() ? nullptr : found->second.lock();
}

auto AndroidFileManager::StartLoad(const std::string& fileName) -> std::shared_ptr<Transfer> {
  auto started = std::make_shared<Transfer>();
  _loadingTexturesQueue[fileName] = started;
  const auto onLoaded = [this, fileName, awaited = std::weak_ptr(started)](const std::optional<std::string>& bytes) {
    const std::shared_ptr<Transfer> load = awaited.lock();
    if (!load) return;
    if (bytes) {
      load->decode.emplace(*bytes, fileName);
      return;
    }
    LogFailedTransfer("GetTexture2DAsync", fileName);
    load->isDone = true;
  };
  Device::Current().ReadSharedFile(_savingFilesAppsPackage, fileName, {this, onLoaded});
  return started;
}

auto AndroidFileManager::StartSave(const std::string& fileName, std::string bytes) -> std::shared_ptr<Transfer> {
  auto started = std::make_shared<Transfer>();
  _savingFilesQueue[fileName] = started;
  const auto onSaved = [this, fileName, awaited = std::weak_ptr(started)](bool isSucceeded) {
    if (!isSucceeded) LogFailedTransfer("SaveTextureBytesAsync", fileName);
    if (const std::shared_ptr<Transfer> save = awaited.lock()) save->isDone = true;
  };
  Device::Current().WriteSharedFile(_savingFilesAppsPackage, fileName, std::move(bytes), {this, onSaved});
  return started;
}

void AndroidFileManager::LogFailedTransfer(std::string_view operation, std::string_view fileName) const {
  Utils::SystemLogError(fmt::format("{}: texture name[{}] authority[{}.publicfileprovider]", operation, fileName,
                                    _savingFilesAppsPackage));
}

}  // namespace mivo
