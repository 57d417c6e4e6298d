/*
 * Holds the parts of Device that do not depend on the platform: the signature comparison, shared
 * files, the check on outgoing addresses and the queue of delayed answers. Shared file requests
 * are queued by AnswerNextFrame and run in the PlatformEvents phase, so a callback does not run
 * inside the call that asked for it. Storage errors are logged there and reach the caller as none
 * or false.
 */
#include "engine/device/device.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/net/address.h"
#include "engine/scene/app.h"

namespace engine {
namespace {

constexpr std::string_view kMailAndStoreSchemes[] = {"mailto", "market", "amzn", "appmarket", "itms-apps"};

PerRun<std::vector<std::function<void()>>> answers;

const PhaseStep kAnswer(
    Phase::PlatformEvents,
    [] {
      // The list is emptied before the work runs. Work that an answer queues therefore waits for
      // the next run and does not disturb this loop.
      for (const auto& work : std::exchange(*answers, {})) Guarded(TheRun(), work);
    },
    -1);

}  // namespace

void AnswerNextFrame(std::function<void()> work) { answers.push_back(std::move(work)); }

Device& Device::Current() { return Services::Get<Device>(); }

bool Device::HasSameSignature(std::string_view package) const {
  const auto app = FindApp(package);
  // An empty signature matches nothing, not even another empty one.
  return app && !app->signature.empty() && app->signature == _app.signature;
}

void Device::ReadSharedFile(std::string package, std::string name, Callback<const std::optional<std::string>&> onDone) {
  // The strings are captured by value because the work outlives this call. The device is captured
  // as a bare pointer and must still exist when the work runs.
  AnswerNextFrame([=, this] {
    std::optional<std::string> bytes;
    try {
      bytes = GetSharedFiles(package).Read(name);
    } catch (const StorageError& error) {
      Log::Warning("{}", error.what());
    }
    onDone(bytes);
  });
}

void Device::WriteSharedFile(std::string package, std::string name, std::string bytes, Callback<bool> onDone) {
  AnswerNextFrame([=, this, bytes = std::move(bytes)] {
    try {
      GetSharedFiles(package).Write(name, bytes);
      onDone(true);
    } catch (const StorageError& error) {
      Log::Warning("{}", error.what());
      onDone(false);
    }
  });
}

bool Device::MayOpen(std::string_view address) {
  return IsWebAddress(address) || std::ranges::count(kMailAndStoreSchemes, SchemeOf(address)) > 0;
}

// The platform's OpenCheckedAddress is reached from here only after MayOpen has agreed.
bool Device::OpenAddress(std::string_view address) {
  if (MayOpen(address)) return OpenCheckedAddress(address);
  // The rest of an address may hold a token.
  Log::Warning("An address with the scheme \"{}\" is not opened: it is no web, mail or store address",
               SchemeOf(address));
  return false;
}

}  // namespace engine
