#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The keychain on Android. Changes are passed on to the maker's other apps, and an app that has no entries imports
/// theirs when it starts. Callers go through `KeychainManager`.
class AndroidKeycainManager : public Component {
  ENGINE_TYPE(AndroidKeycainManager);

 public:
  static constexpr std::string_view HAVE_DATA = "v2_MivoCore_AndroidKeychain_HaveData";
  static inline Ref<AndroidKeycainManager> Instance;

  /// False until the import is over. Entries may be missing before that.
  bool IsReady() const { return _isReady; }

  /// Empty when it is absent.
  std::string GetString(std::string_view key) const;
  std::string GetStringFromExternalApp(std::string_view key, std::string_view fromPackageName) const;
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Prepare()); }
  Routine Prepare();
  Routine ImportFromPeers();

  bool _isReady = false;
  /// The app that reads are served from, for this run, when its entries could not be stored here.
  std::string _temporaryGetPackage;
};

}  // namespace mivo
