#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The scheme in lower case, "https" for example. Empty when the text does not begin with one or holds control
/// characters.
std::string SchemeOf(std::string_view address);

/// Whether it is an http or https address with a host.
bool IsWebAddress(std::string_view address);

/// Percent-encodes a text so that it can be a value in a query or a form.
std::string EscapeForAddress(std::string_view text);

}  // namespace engine
