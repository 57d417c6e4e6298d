/*
 * Announces a window's opening, closing and teardown through static events and plays its sounds.
 * Closing here destroys nothing; the subclass ends it. The manager drops the window from its list
 * at teardown, not at the close.
 */
#include "framework/windows/window.h"

#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/settings_manager.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {
constexpr std::string_view kNoSound = "__NO_SOUND__";
}

REGISTER_COMPONENT(Window, Component, openWindowSoundName, closeWindowSoundName, CloseWindow);

void Window::OnWindowOpen() {
  PlaySound(openWindowSoundName);
  OnWindowOpenEvent(*this);
}

void Window::CloseWindow() {
  OnWindowCloseEvent(*this);
  // An empty name is filled from the settings before the check, so the default may itself be
  // silence.
  if (closeWindowSoundName.empty()) closeWindowSoundName = SettingsManager::ExtraSettings().defaultCloseWindowSound;
  if (closeWindowSoundName != kNoSound) PlaySound(closeWindowSoundName);
}

void Window::OnTeardown() {
  if (AppLifecycleListener::IsApplicationQuitting()) return;
  OnWindowDestroyEvent(*this);
  if (WindowManager::instance) WindowManager::instance->OnWindowDestroyed(*this);
}

void Window::PlaySound(std::string_view soundName) { WindowManager::PlaySound(soundName); }

}  // namespace mivo
