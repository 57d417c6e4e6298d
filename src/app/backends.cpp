#include "app/backends.h"

#include <malloc.h>

#include "app/command_line.h"
#include "app/manifest.h"
#include "engine/core/services.h"
#include "engine/storage/profile.h"
#include "platform/curl/curl_transport.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/web_page_process.h"
#include "platform/image/sdl_image_codec.h"
#include "platform/openal/openal_output.h"
#include "platform/sndfile/sndfile_decoder.h"

namespace app {

using namespace engine;
using namespace platform;

void ProvideBackends(const Options& options) {
  // Left to itself, the allocator would keep the room of every picture that was ever decoded.
  constexpr int kReturnedBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);

  // With nobody there, no browser may open and no dialog wait for an answer.
  const bool isAttended = !options.isHeadless && options.script.empty();
  std::shared_ptr<Shell> shell = std::make_shared<RecordingShell>();
  if (isAttended) shell = std::make_shared<DesktopShell>();

  AppManifest manifest = TavroManifest();
  manifest.program = std::filesystem::read_symlink("/proc/self/exe");
  const Profile& profile = Services::Provide<Profile>(options.profile.string(), manifest.package);
  Services::Provide<Device, DesktopDevice>(profile.GetRoot(), manifest, DesktopDevice::ReadHostFacts(), shell);
  Services::Provide<HttpTransport, CurlTransport>();
  // Pages are shown in portrait, in a window as high as the game's. Without a display there is no web view.
  if (!options.isHeadless) {
    const int height = options.size.y;
    Services::Provide<WebViewBackend, WebPageProcess>(
        std::filesystem::path(manifest.program).parent_path() / "tavro_web_view", height * 9 / 16, height);
  }
  Services::Provide<ImageCodec, SdlImageCodec>();
  Services::Provide<SoundDecoder, SndfileDecoder>();
}

void ProvideSoundOutput() {
  if (const auto output = OpenAlOutput::Open()) Services::Adopt<AudioOutput>(output);
}

}  // namespace app
