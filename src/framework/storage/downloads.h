#pragma once

#include "engine/net/http_message.h"
#include "framework/mivo.h"

namespace engine {
class AudioClip;
class Texture;
}  // namespace engine

namespace mivo {

namespace WebRequestResultExtentionMethods {
constexpr bool IsError(HttpResult result) { return result != HttpResult::InProgress && result != HttpResult::Success; }
}  // namespace WebRequestResultExtentionMethods

/// Routines that fetch pictures and sounds. Failures are logged. Downloads take http and https addresses only, so an
/// address from a server can never read a file of the device.
namespace Utils {

using AssignTexture = Callback<const Shared<Texture>&>;
using AssignAudioClip = Callback<const Shared<AudioClip>&, const std::string& /*bytes*/>;
using AssignText = Callback<const std::string&>;

/// Hands over the texture, its bytes or both. After a failure it calls neither.
Routine DownloadTexture(std::string uri, AssignTexture assign, AssignText assignData = {});
Routine DownloadAudioClip(std::string uri, AssignAudioClip assignClip, Callback<> onFailure = {});

/// These hand over the name, once `FileManager` has a file under it.
Routine DownloadTextureAndSave(std::string name, std::string url, AssignText assign, Callback<> onFailed = {},
                               bool isSharedTexture = false);
Routine DownloadAudioClipAndSave(std::string name, std::string url, AssignText assign, Callback<> onFailure = {});

/// As the downloads, for the app's own files.
Routine ReadTextureFile(std::string path, AssignTexture assign);
Routine ReadAudioClipFile(std::string path, AssignAudioClip assignClip);

}  // namespace Utils

}  // namespace mivo
