#pragma once

#include "framework/mivo.h"

namespace mivo {

/// A message for the player that the service can attach to any reply, or that the app makes itself.
class ClientMessage {
 public:
  struct Popup {
    std::string title;
    std::string description;
    std::string cta;
    /// Page paths of the parents' area.
    std::string ctaUrl;
    std::string closeUrl;
    bool isForcedMessage = false;
    bool showLogo = false;
    bool autoOpenUrl = false;

    bool IsValid() const;
  };

  std::optional<Popup> popup;
  /// Only the entries whose text is not blank.
  std::vector<std::pair<std::string, std::string>> fields;
  bool isLocalMessage = false;

  /// From a reply's "client_message" object.
  explicit ClientMessage(const DataReader& message);
  ClientMessage(std::string title, std::string description, std::string cta);

  /// Whether it showed or opened something.
  bool TryShowPopup() const;
};

}  // namespace mivo
