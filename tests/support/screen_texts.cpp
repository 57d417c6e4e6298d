/*
 * Merges the JSON files of the localization folder into one object and returns it as text. Without
 * the folder the result is an empty object.
 */
#include "support/screen_texts.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string ReadScreenTexts(const std::string& contentFolder) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::object();
  const std::filesystem::path folder =
      std::filesystem::path(contentFolder) / "text/MivoCore/AF/DefaultData/Localization";
  if (!std::filesystem::is_directory(folder)) return texts.dump();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    std::ostringstream text;
    text << file.rdbuf();
    // Comments in the files are allowed, but malformed JSON throws. A top-level key that occurs
    // again replaces the earlier value whole.
    texts.update(nlohmann::ordered_json::parse(text.str(), nullptr, true, true));
  }
  return texts.dump();
}

}  // namespace testing_support
