/*
 * Turns a reply's message object into a popup and a list of named texts, and shows the popup or
 * opens its page. Every value is first reduced to text, so the service may send numbers or strings
 * alike. A popup is kept only when title, description and button text are all non-blank; the
 * fields are read independently of it.
 */
#include "cloud/client/client_message.h"

#include "cloud/parents/for_parents_manager.h"
#include "engine/core/strings.h"
#include "framework/utils/logging.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

/// A value's text: strings as they are, numbers and flags written out.
std::string TextOf(const DataReader& value) {
  if (value.IsText()) return value.AsText();
  if (value.IsNull()) return "";
  return WriteJson(value.GetJson());
}

/// The message's addresses are pages of the parents' area.
void OpenAddress(const std::string& address) {
  // A running parents' area is sent to the page; otherwise its scene is opened with the address.
  if (ForParentsManager::Instance)
    ForParentsManager::Instance->ReturnToWebView(address);
  else
    ForParentsManager::OpenScene(address);
}

Callback<> OpenerOf(const std::string& address) {
  // A blank address gives an empty callback, so that button has no page to open.
  if (IsBlank(address)) return {};
  return {TheRun(), [address] { OpenAddress(address); }};
}

std::string ReadText(const DataReader& object, std::string_view key) {
  const std::optional<DataReader> found = object.Find(key);
  return found ? TextOf(*found) : "";
}

}  // namespace

bool ClientMessage::Popup::IsValid() const { return !IsBlank(title) && !IsBlank(description) && !IsBlank(cta); }

ClientMessage::ClientMessage(const DataReader& message) {
  if (const std::optional<DataReader> found = message.Find("popup"); found && found->IsObject()) {
    // A flag is on only when its text is exactly "1", which both the number 1 and the string "1"
    // give. A JSON true becomes the text "true" and leaves the flag off.
    Popup read{.title = ReadText(*found, "title"),
               .description = ReadText(*found, "description"),
               .cta = ReadText(*found, "cta"),
               .ctaUrl = ReadText(*found, "ctaUrl"),
               .closeUrl = ReadText(*found, "closeUrl"),
               .isForcedMessage = ReadText(*found, "isForcedMessage") == "1",
               .showLogo = ReadText(*found, "showLogo") == "1",
               .autoOpenUrl = ReadText(*found, "autoOpenUrl") == "1"};
    Utils::SystemLog(fmt::format("ctaUrl: [{}]", read.ctaUrl));
    Utils::SystemLog(fmt::format("closeUrl: [{}]", read.closeUrl));
    if (read.IsValid()) popup = std::move(read);
  }
  if (const std::optional<DataReader> found = message.Find("fields"); found && found->IsObject()) {
    found->ForEachMember([&](const std::string& name, const DataReader& value) {
      std::string valueText = TextOf(value);
      if (!IsBlank(valueText)) fields.emplace_back(name, std::move(valueText));
    });
  }
}

ClientMessage::ClientMessage(std::string title, std::string description, std::string cta)
    : popup(Popup{.title = std::move(title), .description = std::move(description), .cta = std::move(cta)}),
      isLocalMessage(true) {}

bool ClientMessage::TryShowPopup() const {
  // Checked again although the parsing constructor drops incomplete popups, because the other
  // constructor stores its texts unchecked and the member is public.
  if (!popup || !popup->IsValid()) return false;
  // Comes before the window check, since opening a page directly needs no WindowManager. Without
  // an address the flag has no effect and the popup is shown.
  if (!IsBlank(popup->ctaUrl) && popup->autoOpenUrl) {
    OpenAddress(popup->ctaUrl);
    return true;
  }
  if (!WindowManager::instance) return false;
  // The flag is passed inverted: a forced message hands over false here.
  WindowManager::instance->ShowMessage(popup->title, popup->description, popup->cta, OpenerOf(popup->ctaUrl),
                                       !popup->isForcedMessage, OpenerOf(popup->closeUrl), popup->showLogo);
  return true;
}

}  // namespace mivo
