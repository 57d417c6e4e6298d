#pragma once

#include <string>

namespace testing_support {

/// The texts of the feature screens that the app ships in `contentFolder`, by language, as a server sends them under
/// "localization_texts", so that the screens that it sends have their words.
std::string ReadScreenTexts(const std::string& contentFolder);

}  // namespace testing_support
