#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Untyped JSON, with members in order. Include <nlohmann/json.hpp> in the rare source file that edits one: it is
/// slow to compile, and `DataReader` and `DataWriter` do without it.
using Json = nlohmann::ordered_json;

/// Data that cannot be used. The text names the file and the place in it.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxJsonDepth = 128;

/// Throws `DataError` when the text is malformed or nested too deeply. `source` names it in that error.
std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view source = "JSON");
/// The same for a file written by hand: it may hold comments, and a repeated member is an error.
std::shared_ptr<Json> ParseJsonFile(std::string_view text, std::string_view file);
/// A JSON null, to be filled through a `DataWriter`.
std::shared_ptr<Json> NewJson();
/// Compact unless an indent is given. Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json, int indent = -1);

}  // namespace engine
