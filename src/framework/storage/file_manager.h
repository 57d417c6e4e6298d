#pragma once

#include "framework/storage/file_store.h"

namespace engine {
class AudioClip;
class Sprite;
class Texture;
}  // namespace engine

namespace mivo {

/// Keeps texts, textures and sounds under plain names: privately, or shared with the maker's other apps.
///
/// A name may lie in a subfolder, which the caller makes first, but it cannot leave the folder. Nothing throws: a
/// failure is logged and gives false, none or null. A save replaces the whole file or leaves it as it was.
class FileManager : public Component {
  ENGINE_TYPE(FileManager);

 public:
  using TextureCallback = Callback<const Shared<Texture>&>;
  using AudioClipCallback = Callback<const Shared<AudioClip>&>;

  static constexpr std::string_view FILES_LIST_KEY = "MivoCore_FilesList";
  static inline Ref<FileManager> instance;

  bool IsReady() const { return _isReady; }
  /// The folder of the private files.
  const Folder& GetFolder() const;
  const std::string& GetFolderPath() const { return GetFolder().GetPath(); }
  /// Empty on Android, where another app may hold the shared files.
  std::string GetSharedFolderPath() const { return _sharedFolder ? _sharedFolder->GetPath() : ""; }
  /// The names of the private textures, oldest first.
  const std::vector<std::string>& GetFilesList() const { return _nameList.list; }

  /// Forgets which textures exist, since another app may have changed them.
  void OnGameResume();
  /// The loads that this manager runs never call back.
  void StopAndDiscardAllAsyncOperations();

  // Texts. A missing file gives none without a log.
  std::optional<std::string> TryLoadTextFile(std::string_view fileName) const;
  bool SaveTextFile(std::string_view fileName, std::string_view content);
  bool DeleteTextFile(std::string_view fileName, bool logErrorIfNotExist = false);

  std::optional<std::string> TryLoadSharedTextFile(std::string_view fileName) const;
  bool SaveSharedTextFile(std::string_view fileName, std::string_view content);
  bool DeleteSharedTextFile(std::string_view fileName, bool logErrorIfNotExist = false);

  // Textures. One that was loaded is handed out again until the scene changes, even if its file is overwritten.
  /// Also puts the list of names right, when it disagrees with the disk.
  bool TextureExists(const std::string& textureName);
  bool SaveTexture(const std::string& textureName, const Shared<Texture>& texture, bool allowOverwrite);
  bool SaveTexture(const std::string& textureName, std::string_view textureBytes, bool allowOverwrite);
  /// Saves as `SaveTexture` or `SaveSharedTexture` do, overwriting, but writes the disk on a thread of its own, so
  /// that the frame does not wait for it. `onSaved` is called once the file is there.
  Routine SaveTextureInBackground(std::string textureName, std::string textureBytes, bool isShared, Callback<> onSaved);
  Shared<Texture> TryLoadTexture(const std::string& textureName);
  Shared<Sprite> GetSprite(const std::string& textureName);
  bool DeleteTexture(const std::string& textureName, bool logErrorIfNotExist = false);
  /// After a folder was deleted whole: forgets the textures whose names lie under it.
  void ForgetTexturesIn(std::string_view folder);

  bool SharedTextureExists(const std::string& textureName);
  bool SaveSharedTexture(const std::string& textureName, const Shared<Texture>& texture, bool allowOverwrite);
  bool SaveSharedTexture(const std::string& textureName, std::string_view textureBytes, bool allowOverwrite);
  /// Never overwrites.
  Routine SaveSharedTextureAsync(std::string textureName, std::string textureBytes);
  Shared<Texture> TryLoadSharedTexture(const std::string& textureName);
  /// Answers once, with null for a failure, and within the call when there is nothing to read.
  void TryLoadSharedTextureAsync(std::string textureName, TextureCallback assign);
  Shared<Sprite> GetSharedSprite(const std::string& textureName);
  void RemoveSharedTextureFromMemory(const std::string& textureName, bool logErrorIfNotFound = false);
  bool DeleteSharedTexture(const std::string& textureName, bool logErrorIfNotExist = false);

  // Sounds. A load answers once, with null for a failure. Android shares none.
  bool AudioClipExists(std::string_view fileName) const;
  void TryLoadAudioClip(std::string fileName, AudioClipCallback assign);
  bool SaveAudioClip(std::string_view fileName, std::string_view data);
  bool DeleteAudioClip(std::string_view fileName, bool logErrorIfNotExist = false);

  Routine TryLoadSharedAudioClip(std::string fileName, AudioClipCallback assign);
  bool SaveSharedAudioClip(std::string_view fileName, std::string_view data);
  bool DeleteSharedAudioClip(std::string_view fileName, bool logErrorIfNotExist = false);

 private:
  struct NameList {
    std::vector<std::string> list;

    ENGINE_RECORD(NameList, list);
  };

  struct AsyncTextureRequest {
    bool isDone = false;
  };

  /// What is remembered of the private or of the shared textures, by name.
  struct TextureCache {
    std::unordered_map<std::string, Shared<Texture>> loaded;
    std::unordered_map<std::string, bool> exists;

    Shared<Texture> Find(const std::string& name) const;
  };

  void OnCreate() override;
  void OnStart() override { _isReady = true; }
  void OnLowMemory();
  void ClearCachedTextures();

  FileStore PrivateFiles(std::string_view operation) const { return {GetFolder(), operation}; }
  FileStore SharedFiles(std::string_view operation) const;
  FileStore SharedAudioFiles(std::string_view operation) const;

  void LoadFilesList();
  void SetListed(const std::string& textureName, bool isListed);
  Routine LoadSharedTexture(std::string textureName, TextureCallback assign);
  Routine ReadSharedTexture(std::string textureName, TextureCallback onRead);

  bool _isReady = false;
  NameList _nameList;
  std::optional<Folder> _sharedFolder;
  TextureCache _textures;
  TextureCache _sharedTextures;
  std::unordered_map<std::string, Shared<AsyncTextureRequest>> _sharedTexturesAsyncLoadingInProgress;
};

}  // namespace mivo
