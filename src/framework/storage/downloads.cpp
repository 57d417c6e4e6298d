#include "framework/storage/downloads.h"

#include "engine/audio/audio_clip.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/render/texture_decode.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

using Fetch = HttpCall (*)(const std::string& uri);

HttpCall FromWeb(const std::string& uri) { return Http::Get(uri); }

HttpCall FromFile(const std::string& path) { return Http::GetFile(path); }

void LogFailure(std::string_view operation, const HttpResponse& response, std::string_view uri) {
  const std::string error = response.Succeeded() ? "The data cannot be decoded" : response.error;
  Utils::SystemLogError(fmt::format("{}: error[{}] uri[{}]", operation, error, uri));
}

Routine FetchTexture(Fetch fetch, std::string uri, Utils::AssignTexture assign, Utils::AssignText assignData) {
  HttpCall call = fetch(uri);
  co_await call;
  const HttpResponse& response = call.GetResponse();
  // Decoded even when only the bytes are wanted, so that an error page is never kept as a picture.
  Shared<Texture> texture;
  if (response.Succeeded()) {
    TextureDecode decode(response.body, {}, assign ? TextureDecode::Use::Draw : TextureDecode::Use::Check);
    co_await decode;
    texture = decode.GetTexture();
  }
  if (!texture) co_return LogFailure("DownloadTexture", response, uri);
  assign(texture);
  assignData(response.body);
}

Routine FetchAudioClip(Fetch fetch, std::string uri, Utils::AssignAudioClip assignClip, Callback<> onFailure) {
  HttpCall call = fetch(uri);
  co_await call;
  const HttpResponse& response = call.GetResponse();
  const std::string name = std::filesystem::path(uri).stem();
  const Shared<AudioClip> clip = response.Succeeded() ? AudioClip::Decode(name, response.body) : nullptr;
  if (clip) co_return assignClip(clip, response.body);
  LogFailure("DownloadAudioClip", response, uri);
  onFailure();
}

}  // namespace

Routine Utils::DownloadTexture(std::string uri, AssignTexture assign, AssignText assignData) {
  if (assign || assignData) return FetchTexture(&FromWeb, std::move(uri), std::move(assign), std::move(assignData));
  SystemLogError("assign and assignData are null! use at least one of them.");
  return {};
}

Routine Utils::DownloadAudioClip(std::string uri, AssignAudioClip assignClip, Callback<> onFailure) {
  return FetchAudioClip(&FromWeb, std::move(uri), std::move(assignClip), std::move(onFailure));
}

Routine Utils::ReadTextureFile(std::string path, AssignTexture assign) {
  return FetchTexture(&FromFile, std::move(path), std::move(assign), {});
}

Routine Utils::ReadAudioClipFile(std::string path, AssignAudioClip assignClip) {
  return FetchAudioClip(&FromFile, std::move(path), std::move(assignClip), {});
}

Routine Utils::DownloadTextureAndSave(std::string name, std::string url, AssignText assign, Callback<> onFailed,
                                      bool isSharedTexture) {
  std::string bytes;
  const AssignText keep(TheRun(), [&](const std::string& data) { bytes = data; });
  co_await DownloadTexture(url, nullptr, keep);
  if (bytes.empty()) co_return onFailed();

  const Ref<FileManager> files = FileManager::instance;
  if (isSharedTexture) {
    co_await files->SaveSharedTextureAsync(name, std::move(bytes));
  } else {
    files->SaveTexture(name, bytes, /*allowOverwrite=*/false);
  }
  // The file counts, not the save: someone else may have stored it meanwhile.
  const bool isStored = isSharedTexture ? files->SharedTextureExists(name) : files->TextureExists(name);
  isStored ? assign(name) : onFailed();
}

Routine Utils::DownloadAudioClipAndSave(std::string name, std::string url, AssignText assign, Callback<> onFailure) {
  const AssignAudioClip save(TheRun(), [=](const Shared<AudioClip>&, const std::string& bytes) {
    FileManager::instance->SaveAudioClip(name, bytes) ? assign(name) : onFailure();
  });
  return DownloadAudioClip(std::move(url), save, onFailure);
}

}  // namespace mivo
