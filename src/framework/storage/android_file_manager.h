#pragma once

#include "engine/render/texture_decode.h"
#include "framework/storage/file_store.h"

namespace engine {
class Texture;
}

namespace mivo {

/// The shared files on Android. One of the maker's apps on the device, the holder, keeps them and serves them to the
/// rest. This elects it and reaches its files; callers go through `FileManager`.
class AndroidFileManager : public Component {
  ENGINE_TYPE(AndroidFileManager);

 public:
  static constexpr std::string_view SAVE_PACAKAGE = "MivoCore_AndroidFile_SavePackage";
  static inline Ref<AndroidFileManager> Instance;
  /// The holder is gone, and its files with it. Not raised for the first election.
  static inline StaticEvent<> OnChangedSavingFilesAppsPackageAction;

  /// Checks that the holder is still there, and elects another if not.
  void OnGameResume();

  /// The holder's folder, for reads, writes and deletes that end within the call.
  FileStore GetFiles(std::string_view operation) const;

  /// Answers with null for a failure. Loads of one file share one read.
  Routine GetTexture2DAsync(std::string textureName, Callback<const Shared<Texture>&> onGetTextureAction);
  /// While the file is already being saved, this only waits for that.
  Routine SaveTextureBytesAsync(std::string textureName, std::string fileBytes);

 private:
  /// A background load or save. It belongs to the routines that wait for it, so it ends when they are stopped.
  struct Transfer {
    bool isDone = false;
    Shared<Texture> texture;
    /// Of what a load read, away from the main thread.
    std::optional<TextureDecode> decode;
  };
  /// By file name.
  using Queue = std::map<std::string, std::weak_ptr<Transfer>>;

  void OnCreate() override;
  bool IsHolderValid() const;
  void ElectHolder();

  static std::shared_ptr<Transfer> FindRunning(Queue& queue, const std::string& fileName);
  std::shared_ptr<Transfer> StartLoad(const std::string& fileName);
  std::shared_ptr<Transfer> StartSave(const std::string& fileName, std::string bytes);
  void LogFailedTransfer(std::string_view operation, std::string_view fileName) const;

  std::string _savingFilesAppsPackage;
  Queue _loadingTexturesQueue;
  Queue _savingFilesQueue;
};

}  // namespace mivo
