/*
 * Gives the app under test its phone, with profile, network, decoders and a record of the sounds
 * played, and waits for work that takes real time. ProvideDevice runs at every launch and reads
 * _manifest and _facts as they are then, so a change to them counts from the next launch.
 * Installed apps and the app's own profile share the scratch folder, which outlasts a relaunch.
 */
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/device/orientation.h"
#include "engine/net/http.h"
#include "engine/storage/profile.h"
#include "platform/curl/curl_transport.h"
#include "platform/desktop/desktop_device.h"
#include "platform/sndfile/sndfile_decoder.h"
#include "support/app_test.h"
#include "support/media.h"

namespace testing_support {
namespace {

constexpr std::chrono::seconds kRealTimeLimit(30);

/// The real client, on a device whose only network is the loopback address.
class LoopbackOnlyTransport : public platform::CurlTransport {
 public:
  // libcurl heeds this variable, so loopback requests go direct even where the environment sets a
  // proxy.
  LoopbackOnlyTransport() { setenv("no_proxy", "127.0.0.1", 1); }

  void Start(Id id, const HttpRequest& request) override {
    if (request.url.find("://127.0.0.1:") == request.url.find(':')) return CurlTransport::Start(id, request);
    _refused.push_back({id, HttpResponse::NoAnswer("Couldn't resolve host name", ConnectionFailure::NameNotResolved)});
  }

  std::vector<Finished> TakeFinished() override {
    std::vector<Finished> finished = CurlTransport::TakeFinished();
    // Emptying the list as it is read delivers each refusal once.
    for (Finished& refused : std::exchange(_refused, {})) finished.push_back(std::move(refused));
    return finished;
  }

 private:
  std::vector<Finished> _refused;
};

}  // namespace

void AppTest::ProvideDevice() {
  DiskSync::SetEnabled(false);
  const Profile& profile = Services::Provide<Profile>(_profile.string(), _manifest.package);
  Services::Provide<Device, platform::DesktopDevice>(profile.GetRoot(), _manifest, _facts, _shell);
  Services::Provide<HttpTransport, LoopbackOnlyTransport>();
  Services::Provide<SoundDecoder, platform::SndfileDecoder>();
  Services::Provide<VideoDecoder, TestVideoDecoder>();
  Orientation::TurnScreenWithoutWindow();
  // Launching does not clear _sounds, so names from an earlier run stay until TakeSounds.
  AudioSource::OnAnyPlayed.Add(
      TheRun(), [this](const AudioSource&, const AudioClip& clip) { _sounds.push_back(clip.GetName()); });
}

void AppTest::InstallApp(const AppManifest& app) { platform::PhoneFolder(Folder(_profile)).Install(app); }

void AppTest::UninstallApp(std::string_view package) {
  platform::PhoneFolder(Folder(_profile)).HomeOf(package).DeleteAll();
}

void AppTest::RelaunchAs(AppManifest app) {
  _manifest = std::move(app);
  Relaunch();
}

void AppTest::AddSound(std::string_view path, float seconds) {
  AddFile(fmt::format("sounds/{}.wav", path), MakeWav(seconds));
}

bool AppTest::WaitUntil(const std::function<bool()>& condition) {
  // The game's clock never runs ahead of real time here, as on a device: the game's own time-outs for real work,
  // such as a download, would otherwise run out sooner the busier the machine.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const Clock::time_point limit = start + kRealTimeLimit;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::kFrameSeconds));
  for (int frames = 0; !condition(); ++frames) {
    if (Clock::now() > limit) {
      ADD_FAILURE() << "The condition did not come true in " << kRealTimeLimit.count() << " s of real time";
      return false;
    }
    // Frame n is due n/60 s after the start, the first at once. A late frame does not sleep, so
    // the game catches up but never gets ahead.
    std::this_thread::sleep_until(start + frames * frame);
    Step();
  }
  return true;
}

void AppTest::WaitForNetwork() {
  WaitUntil([] { return Http::GetPendingCount() == 0; });
}

}  // namespace testing_support
