#pragma once

namespace engine {

/// In any script, whatever the locale.
bool IsLetter(char32_t character);

}  // namespace engine
