/*
 * Finds a picture or video address in a stored cloud reply and hands it to the loader of the base
 * class. Without a reply, or with an empty address, nothing is loaded and the miss is logged.
 */
#include "features/kit/cloud_requests/afccr_media.h"

#include "features/kit/cloud_requests/afccr_response_values.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCCRTextureComponent, AFCTextureComponentBase, _cloudResponseKey, _path);
REGISTER_COMPONENT(AFCCRVideoComponent, AFCVideoComponentBase, _cloudResponseKey, _path);

// Takes the data as an argument, so that the request handler can ask for the address before the
// reply is stored.
std::optional<std::string> AFCCRTextureComponent::GetUrlIn(const Json& data) const {
  return AFCCRResponseValues::GetText(data, _path);
}

void AFCCRTextureComponent::LoadTexture() {
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  if (!data) return;
  // A missing address becomes empty text, so both cases end in the one check below.
  std::string url = GetUrlIn(*data).value_or("");
  if (url.empty()) return Utils::SystemLogError("_url is null or empty!");
  LoadTextureFromUrl(std::move(url));
}

void AFCCRVideoComponent::LoadVideo() {
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  if (!data) return;
  std::string url = AFCCRResponseValues::GetText(*data, _path).value_or("");
  if (url.empty()) return Utils::SystemLogError("_url is null or empty!");
  LoadVideoFromUrl(std::move(url));
}

}  // namespace mivo
