/*
 * Stores a phone as a directory tree: the device id lies at the root, and an app's manifest and
 * waiting link lie in a subfolder named after its package. Package names become paths only after
 * `IsPackageName` has accepted them; `HomeOf` throws for others, while `FindApp` answers nothing.
 * The class holds only the root folder, so each question is answered from disk.
 */
#include "platform/desktop/phone_folder.h"

#include "engine/crypto/crypto.h"
#include "engine/storage/profile.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kManifestFile = "app.json";
constexpr std::string_view kLinkFile = "link";
constexpr std::string_view kDeviceIdFile = "device-id";

// Package names also come from servers, and must name nothing but a folder directly in the phone's.
bool IsPackageName(std::string_view text) {
  // No slash is allowed and no leading dot, so "com.example.game" passes while "", "..", ".cache"
  // and "a/b" do not.
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
  return !text.empty() && text[0] != '.' && text.find_first_not_of(kLetters) == text.npos;
}

}  // namespace

Folder PhoneFolder::HomeOf(std::string_view package) const {
  if (!IsPackageName(package)) throw StorageError(fmt::format("\"{}\" is no package name", package));
  return _root.Subfolder(package);
}

Folder PhoneFolder::SharedFilesOf(std::string_view package) const {
  return Profile::FilesOf(_root, package).Subfolder("SharedFiles");
}

void PhoneFolder::Install(const AppManifest& app) const {
  const Folder home = HomeOf(app.package).Create();
  const std::string manifest = ToJson(app);
  // An unchanged manifest is not written again, so a repeated install leaves the file alone.
  if (!home.HasFile(kManifestFile) || home.Read(kManifestFile) != manifest) home.Write(kManifestFile, manifest);
}

std::optional<AppManifest> PhoneFolder::FindApp(std::string_view package) const {
  // The name is checked first because `HomeOf` would throw, and a lookup should just find nothing.
  if (!IsPackageName(package) || !HomeOf(package).HasFile(kManifestFile)) return std::nullopt;
  try {
    auto app = FromJson<AppManifest>(HomeOf(package).Read(kManifestFile));
    // The folder's name wins over the one in the manifest, so the result can be passed back to
    // `HomeOf` and leads to the same folder.
    app.package = package;
    return app;
  } catch (const std::runtime_error& error) {
    Log::Warning("The manifest of {} cannot be read: {}", package, error.what());
    return std::nullopt;
  }
}

std::vector<AppManifest> PhoneFolder::ListApps() const {
  std::vector<AppManifest> apps;
  for (const std::string& package : _root.ListSubfolders()) {
    if (auto app = FindApp(package)) apps.push_back(std::move(*app));
  }
  return apps;
}

void PhoneFolder::LeaveLink(std::string_view package, std::string_view link) const {
  HomeOf(package).Write(kLinkFile, link, FileAccess::OwnerOnly);
}

std::string PhoneFolder::TakeLink(std::string_view package) const {
  const Folder home = HomeOf(package);
  if (!home.HasFile(kLinkFile)) return {};
  std::string link = home.Read(kLinkFile);
  // Deleted once read, so a link is handed out one time; the next call returns an empty string.
  home.Delete(kLinkFile);
  return link;
}

std::string PhoneFolder::GetDeviceId() const {
  // Written only while the file is missing, so later calls and later runs read the same id.
  if (!_root.HasFile(kDeviceIdFile)) _root.Write(kDeviceIdFile, Crypto::NewGuid());
  return _root.Read(kDeviceIdFile);
}

}  // namespace platform
