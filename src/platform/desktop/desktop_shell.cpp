/*
 * Starts other programs and shows message boxes for the game. Addresses and apps both go through
 * `StartProgram`, which passes the words directly as arguments and does not wait for the program
 * to finish. A true result therefore means that the program was started, not that it succeeded.
 * Dialogs are different: they block the caller until they are answered.
 */
#include "platform/desktop/desktop_shell.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace platform {

using namespace engine;

namespace {

bool StartProgram(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  // The argument list must end in a null pointer. The others point into `words`, which must not
  // change before the spawn.
  arguments.push_back(nullptr);

  // In a session of its own, it outlives the terminal that the game was started from.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    Log::Warning("Cannot start {}: {}", words[0], std::generic_category().message(error));
    return false;
  }
  // An ended child stays a zombie until someone waits for it, so a detached thread does that while
  // the game goes on.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool DesktopShell::OpenAddress(const std::string& address) { return StartProgram({"xdg-open", address}); }

bool DesktopShell::StartApp(const AppManifest& app, const Folder& phone) {
  // Only an absolute path is started: a bare "game" would be searched for in PATH by
  // `posix_spawnp`.
  return app.program.starts_with('/') && StartProgram({app.program, "--profile", phone.GetPath()});
}

void DesktopShell::ShowDialog(const SystemDialog& dialog) {
  constexpr int kNegative = 0;
  constexpr int kPositive = 1;
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNegative, dialog.negativeText.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kPositive, dialog.positiveText.c_str()}};
  const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                               .window = SDL_GetKeyboardFocus(),
                               .title = dialog.title.c_str(),
                               .message = dialog.message.c_str(),
                               .numbuttons = std::size(buttons),
                               .buttons = buttons,
                               .colorScheme = nullptr};
  // Starts as the negative answer, so a box that cannot be shown never runs `onPositive`.
  int pressed = kNegative;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) Log::Warning("Cannot show a dialog: {}", SDL_GetError());
  if (pressed == kPositive) dialog.onPositive();
}

}  // namespace platform
