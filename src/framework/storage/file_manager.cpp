#include "framework/storage/file_manager.h"

#include <atomic>

#include "engine/render/sprite.h"
#include "engine/scene/app.h"
#include "engine/storage/background_work.h"
#include "engine/storage/profile.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/ios_bridges.h"
#include "framework/app/manager.h"
#include "framework/storage/android_file_manager.h"
#include "framework/storage/downloads.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(FileManager, Component);

namespace {

/// Logs the error unless the condition holds, and gives the condition.
template <class... Args>
bool Require(bool condition, fmt::format_string<Args...> error, Args&&... args) {
  if (!condition) Utils::SystemLogError(fmt::format(error, std::forward<Args>(args)...));
  return condition;
}

bool IsNamed(std::string_view textureName) { return Require(!textureName.empty(), "textureName is null or empty!"); }

bool IsNamedForLoad(std::string_view textureName) {
  return Require(!textureName.empty(), "textureName is null or empty");
}

/// How a write on a thread of its own stands.
enum : int { kWriting, kWritten, kNotWritten };

std::string AudioFileOf(std::string_view fileName) { return fmt::format("{}.mp3", fileName); }

std::optional<Folder> OpenSharedFolder(const Folder& dataFolder) {
  if (Utils::IsEditor()) {
    const Folder folder = dataFolder.GetParent().Subfolder("SharedFiles");
    Utils::CallLoggingFailure(fmt::format("Create SharedFiles Directory: Failed! path[{}]", folder.GetPath()),
                              [&] { folder.Create(); });
    return folder;
  }
  const std::string appGroupPath = Utils::IsIOS() ? IOSMivoAPI::GetAppGroupSharedFolder() : "";
  return appGroupPath.empty() ? std::nullopt : std::optional(Folder(appGroupPath));
}

Shared<Texture> ReadTexture(const FileStore& files, const std::string& textureName, std::string_view namePrefix) {
  const std::string file = TextureFileOf(textureName);
  const std::optional<std::string> bytes = files.Read(file);
  if (!bytes) return nullptr;
  Shared<Texture> texture = Texture::Decode(*bytes, std::string(namePrefix) + textureName);
  if (!texture) {
    Utils::SystemLog(
        fmt::format("Failed to load image for textureName[{}] in path[{}]", textureName, files.DescribePath(file)));
  }
  return texture;
}

Routine LoadAudioClip(FileStore files, std::string fileName, FileManager::AudioClipCallback assign) {
  Shared<AudioClip> clip;
  std::optional<std::string> path;
  if (Require(!fileName.empty(), "fileName is null or empty")) path = files.Find(AudioFileOf(fileName));
  if (path) {
    const Utils::AssignAudioClip keep(TheRun(),
                                      [&](const Shared<AudioClip>& read, const std::string&) { clip = read; });
    co_await Utils::ReadAudioClipFile(*path, keep);
    if (!clip) Log::Info("TryLoadAudioClip: audioClip is null for fileName[{}] in path[{}]", fileName, *path);
  }
  assign(clip);
}

}  // namespace

void FileManager::OnCreate() {
  if (!BecomeTheInstance(*this, instance)) return;
  App::OnLowMemory.Add(this, &FileManager::OnLowMemory);
  Scenes::OnActiveChanged.Add(this, &FileManager::ClearCachedTextures);
  _sharedFolder = OpenSharedFolder(GetFolder());
  // Not left to the start: a texture saved before that would replace the stored list with its one name.
  LoadFilesList();
}

const Folder& FileManager::GetFolder() const { return Profile::Current().GetFiles(); }

void FileManager::OnGameResume() {
  _textures.exists.clear();
  _sharedTextures.exists.clear();
}

void FileManager::StopAndDiscardAllAsyncOperations() {
  StopAllRoutines();
  _sharedTexturesAsyncLoadingInProgress.clear();
}

void FileManager::OnLowMemory() {
  Utils::SystemLog("OnLowMemory");
  if (!Utils::IsAndroidBuild()) ClearCachedTextures();
}

void FileManager::ClearCachedTextures() {
  _textures.loaded.clear();
  _sharedTextures.loaded.clear();
}

Shared<Texture> FileManager::TextureCache::Find(const std::string& name) const {
  const auto found = loaded.find(name);
  return found == loaded.end() ? nullptr : found->second;
}

FileStore FileManager::SharedFiles(std::string_view operation) const {
  if (Utils::IsAndroidBuild()) return AndroidFileManager::Instance->GetFiles(operation);
  Require(_sharedFolder.has_value(), "sharedFolderPath is null or empty");
  return {_sharedFolder, operation};
}

FileStore FileManager::SharedAudioFiles(std::string_view operation) const {
  if (!Require(!Utils::IsAndroidBuild(), "{}: ANDROID NOT SUPPORTED!", operation)) return {std::nullopt, operation};
  return SharedFiles(operation);
}

// Texts

std::optional<std::string> FileManager::TryLoadTextFile(std::string_view fileName) const {
  if (!Require(!fileName.empty(), "TryLoadTextFile: fileName is null or empty")) return std::nullopt;
  return PrivateFiles("TryLoadTextFile").ReadIfExists(fileName);
}

bool FileManager::SaveTextFile(std::string_view fileName, std::string_view content) {
  return PrivateFiles("SaveTextFile").Write(fileName, content);
}

bool FileManager::DeleteTextFile(std::string_view fileName, bool logErrorIfNotExist) {
  return PrivateFiles("DeleteTextFile").Delete(fileName, logErrorIfNotExist);
}

std::optional<std::string> FileManager::TryLoadSharedTextFile(std::string_view fileName) const {
  if (!Require(!fileName.empty(), "TryLoadSharedTextFile: fileName is null or empty")) return std::nullopt;
  return SharedFiles("TryLoadSharedTextFile").ReadIfExists(fileName);
}

bool FileManager::SaveSharedTextFile(std::string_view fileName, std::string_view content) {
  return SharedFiles("SaveSharedTextFile").Write(fileName, content);
}

bool FileManager::DeleteSharedTextFile(std::string_view fileName, bool logErrorIfNotExist) {
  return SharedFiles("DeleteSharedTextFile").Delete(fileName, logErrorIfNotExist);
}

// Private textures

void FileManager::LoadFilesList() {
  const std::string text = StoredSettings::GetString(FILES_LIST_KEY);
  if (text.empty()) return;
  Utils::CallLoggingFailure(fmt::format("LoadFilesList: Failed! FILES_LIST_KEY[{}]", FILES_LIST_KEY),
                            [&] { _nameList = FromJson<NameList>(text); });
}

void FileManager::SetListed(const std::string& textureName, bool isListed) {
  const bool hasChanged = isListed ? AddUnique(_nameList.list, textureName) : RemoveFirst(_nameList.list, textureName);
  if (hasChanged) StoredSettings::SetString(FILES_LIST_KEY, ToJson(_nameList));
}

bool FileManager::TextureExists(const std::string& textureName) {
  if (!IsNamed(textureName)) return false;
  if (!_textures.exists.contains(textureName)) {
    _textures.exists[textureName] = PrivateFiles("FileExists").Has(TextureFileOf(textureName));
  }
  const bool exists = _textures.exists[textureName];
  if (exists != Contains(_nameList.list, textureName)) {
    const std::string_view problem =
        exists ? "is NOT in the list but actually exists!" : "is in the list but not actually exists!";
    Utils::SystemLogError(fmt::format("Name {} {}", textureName, problem));
    SetListed(textureName, exists);
  }
  return exists;
}

bool FileManager::SaveTexture(const std::string& textureName, const Shared<Texture>& texture, bool allowOverwrite) {
  return Require(texture != nullptr, "texture is null! textureName[{}]", textureName) &&
         SaveTexture(textureName, texture->EncodePng(), allowOverwrite);
}

bool FileManager::SaveTexture(const std::string& textureName, std::string_view textureBytes, bool allowOverwrite) {
  const bool isSaved =
      IsNamed(textureName) && Require(!textureBytes.empty(), "textureBytes is null! textureName[{}]", textureName) &&
      Require(allowOverwrite || !TextureExists(textureName), "Texture {} already exists!", textureName) &&
      PrivateFiles("SaveTexture").Write(TextureFileOf(textureName), textureBytes);
  if (!isSaved) return false;
  _textures.exists.erase(textureName);
  SetListed(textureName, true);
  return true;
}

Routine FileManager::SaveTextureInBackground(std::string textureName, std::string textureBytes, bool isShared,
                                             Callback<> onSaved) {
  if (!IsNamed(textureName) || !Require(!textureBytes.empty(), "textureBytes is null! textureName[{}]", textureName)) {
    co_return;
  }
  FileStore store = isShared ? SharedFiles("SaveSharedTexture") : PrivateFiles("SaveTexture");
  std::string file = TextureFileOf(textureName);
  // A single thread at the folder's lane: a thread each would hold memory of its own.
  std::string lane = store.GetWriteLane();
  const auto result = MakeShared<std::atomic<int>>(kWriting);
  BackgroundWork::Run(std::move(lane),
                      [store = std::move(store), file = std::move(file), bytes = std::move(textureBytes), result] {
                        result->store(store.Write(file, bytes) ? kWritten : kNotWritten, std::memory_order_release);
                      });
  co_await Until([&] { return result->load(std::memory_order_acquire) != kWriting; });
  if (result->load(std::memory_order_acquire) != kWritten) co_return;
  if (isShared) {
    _sharedTextures.exists.erase(textureName);
  } else {
    _textures.exists.erase(textureName);
    SetListed(textureName, true);
  }
  onSaved();
}

Shared<Texture> FileManager::TryLoadTexture(const std::string& textureName) {
  if (!IsNamedForLoad(textureName)) return nullptr;
  if (Shared<Texture> cached = _textures.Find(textureName)) return cached;
  if (!TextureExists(textureName)) return nullptr;
  Shared<Texture> texture = ReadTexture(PrivateFiles("TryLoadTexture"), textureName, "");
  if (texture) {
    _textures.loaded[textureName] = texture;
  } else {
    SetListed(textureName, false);
  }
  return texture;
}

Shared<Sprite> FileManager::GetSprite(const std::string& textureName) {
  const Shared<Texture> texture = TryLoadTexture(textureName);
  return Require(texture != nullptr, "No texture found with name {}", textureName) ? Sprite::Create(texture) : nullptr;
}

bool FileManager::DeleteTexture(const std::string& textureName, bool logErrorIfNotExist) {
  if (!TextureExists(textureName)) {
    Require(!logErrorIfNotExist, "Texture {} doesn't exists!", textureName);
    return false;
  }
  const FileStore files = PrivateFiles("DeleteTexture");
  const std::string file = TextureFileOf(textureName);
  if (!files.Delete(file, /*logErrorIfNotExist=*/false) && files.Has(file)) return false;
  _textures.exists.erase(textureName);
  _textures.loaded.erase(textureName);
  SetListed(textureName, false);
  return true;
}

void FileManager::ForgetTexturesIn(std::string_view folder) {
  const auto isInside = [&](const std::string& name) { return name.starts_with(folder); };
  std::erase_if(_textures.exists, [&](const auto& entry) { return isInside(entry.first); });
  std::erase_if(_textures.loaded, [&](const auto& entry) { return isInside(entry.first); });
  if (std::erase_if(_nameList.list, isInside) > 0) StoredSettings::SetString(FILES_LIST_KEY, ToJson(_nameList));
}

// Shared textures

bool FileManager::SharedTextureExists(const std::string& textureName) {
  if (!IsNamed(textureName)) return false;
  if (!_sharedTextures.exists.contains(textureName)) {
    _sharedTextures.exists[textureName] = SharedFiles("FileExists").Has(TextureFileOf(textureName));
  }
  return _sharedTextures.exists[textureName];
}

bool FileManager::SaveSharedTexture(const std::string& textureName, const Shared<Texture>& texture,
                                    bool allowOverwrite) {
  return Require(texture != nullptr, "SaveSharedTexture: texture is null! textureName[{}]", textureName) &&
         SaveSharedTexture(textureName, texture->EncodePng(), allowOverwrite);
}

bool FileManager::SaveSharedTexture(const std::string& textureName, std::string_view textureBytes,
                                    bool allowOverwrite) {
  const bool isSaved =
      IsNamed(textureName) &&
      Require(!textureBytes.empty(), "SaveSharedTexture: textureBytes is null! textureName[{}]", textureName) &&
      Require(allowOverwrite || !SharedTextureExists(textureName), "SaveSharedTexture: Texture {} already exists!",
              textureName) &&
      SharedFiles("SaveSharedTexture").Write(TextureFileOf(textureName), textureBytes);
  if (isSaved) _sharedTextures.exists.erase(textureName);
  return isSaved;
}

Routine FileManager::SaveSharedTextureAsync(std::string textureName, std::string textureBytes) {
  const bool canSave = IsNamed(textureName) &&
                       Require(!textureBytes.empty(), "textureBytes is null! textureName[{}]", textureName) &&
                       Require(!SharedTextureExists(textureName), "Texture {} already exists!", textureName);
  if (!canSave) co_return;
  if (Utils::IsAndroidBuild()) {
    co_await AndroidFileManager::Instance->SaveTextureBytesAsync(textureName, std::move(textureBytes));
  } else {
    SharedFiles("SaveSharedTexture").Write(TextureFileOf(textureName), textureBytes);
  }
  _sharedTextures.exists.erase(textureName);
}

Shared<Texture> FileManager::TryLoadSharedTexture(const std::string& textureName) {
  if (!IsNamedForLoad(textureName)) return nullptr;
  if (Shared<Texture> cached = _sharedTextures.Find(textureName)) return cached;
  if (!SharedTextureExists(textureName)) return nullptr;
  Shared<Texture> texture = ReadTexture(SharedFiles("TryLoadSharedTexture"), textureName, "SharedTexture_");
  if (texture) _sharedTextures.loaded[textureName] = texture;
  return texture;
}

void FileManager::TryLoadSharedTextureAsync(std::string textureName, TextureCallback assign) {
  if (!IsNamedForLoad(textureName)) return assign(nullptr);
  if (const Shared<Texture> cached = _sharedTextures.Find(textureName)) return assign(cached);
  StartRoutine(LoadSharedTexture(std::move(textureName), std::move(assign)));
}

Routine FileManager::LoadSharedTexture(std::string textureName, TextureCallback assign) {
  if (_sharedTexturesAsyncLoadingInProgress.contains(textureName)) {
    const Shared<AsyncTextureRequest> request = _sharedTexturesAsyncLoadingInProgress[textureName];
    co_await Until([&] { return request->isDone; });
  } else if (SharedTextureExists(textureName)) {
    const auto request = MakeShared<AsyncTextureRequest>();
    _sharedTexturesAsyncLoadingInProgress[textureName] = request;
    const TextureCallback keep(this, [&](const Shared<Texture>& texture) {
      if (!texture) return;
      texture->SetName("SharedTexture_Async_" + textureName);
      _sharedTextures.loaded[textureName] = texture;
    });
    co_await ReadSharedTexture(textureName, keep);
    request->isDone = true;
    _sharedTexturesAsyncLoadingInProgress.erase(textureName);
  }
  assign(_sharedTextures.Find(textureName));
}

Routine FileManager::ReadSharedTexture(std::string textureName, TextureCallback onRead) {
  if (Utils::IsAndroidBuild()) return AndroidFileManager::Instance->GetTexture2DAsync(textureName, onRead);
  return Utils::ReadTextureFile(_sharedFolder->PathOf(TextureFileOf(textureName)), onRead);
}

Shared<Sprite> FileManager::GetSharedSprite(const std::string& textureName) {
  const Shared<Texture> texture = TryLoadSharedTexture(textureName);
  if (!Require(texture != nullptr, "No shared texture found with name {}", textureName)) return nullptr;
  return Sprite::Create(texture);
}

void FileManager::RemoveSharedTextureFromMemory(const std::string& textureName, bool logErrorIfNotFound) {
  if (!IsNamed(textureName) || _sharedTextures.loaded.erase(textureName) > 0) return;
  Require(!logErrorIfNotFound, "No shared texture found in chache for textureName[{}]", textureName);
}

bool FileManager::DeleteSharedTexture(const std::string& textureName, bool logErrorIfNotExist) {
  if (!SharedTextureExists(textureName)) {
    Require(!logErrorIfNotExist, "Texture {} doesn't exists!", textureName);
    return false;
  }
  _sharedTextures.exists.erase(textureName);
  if (!SharedFiles("DeleteSharedTexture").Delete(TextureFileOf(textureName), logErrorIfNotExist)) return false;
  _sharedTextures.loaded.erase(textureName);
  return true;
}

// Sounds

bool FileManager::AudioClipExists(std::string_view fileName) const {
  return PrivateFiles("AudioClipExists").Has(AudioFileOf(fileName));
}

void FileManager::TryLoadAudioClip(std::string fileName, AudioClipCallback assign) {
  StartRoutine(LoadAudioClip(PrivateFiles("TryLoadAudioClip"), std::move(fileName), std::move(assign)));
}

bool FileManager::SaveAudioClip(std::string_view fileName, std::string_view data) {
  return Require(!data.empty(), "SaveAudioClip: data is null! fileName[{}]", fileName) &&
         PrivateFiles("SaveAudioClip").Write(AudioFileOf(fileName), data);
}

bool FileManager::DeleteAudioClip(std::string_view fileName, bool logErrorIfNotExist) {
  return PrivateFiles("DeleteAudioClip").Delete(AudioFileOf(fileName), logErrorIfNotExist);
}

Routine FileManager::TryLoadSharedAudioClip(std::string fileName, AudioClipCallback assign) {
  return LoadAudioClip(SharedAudioFiles("TryLoadSharedAudioClip"), std::move(fileName), std::move(assign));
}

bool FileManager::SaveSharedAudioClip(std::string_view fileName, std::string_view data) {
  return Require(!data.empty(), "data is null! fileName[{}]", fileName) &&
         SharedAudioFiles("SaveSharedAudioClip").Write(AudioFileOf(fileName), data);
}

bool FileManager::DeleteSharedAudioClip(std::string_view fileName, bool logErrorIfNotExist) {
  return SharedAudioFiles("DeleteSharedAudioClip").Delete(AudioFileOf(fileName), logErrorIfNotExist);
}

}  // namespace mivo
