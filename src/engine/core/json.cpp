#include "engine/core/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace engine {

namespace {

/// The library's messages open with a tag, such as "[json.exception.parse_error.101] ".
[[noreturn]] void FailParse(std::string_view source, const Json::exception& error) {
  const std::string_view reason = error.what();
  throw DataError(fmt::format("{}: {}", source, reason.substr(reason.find("] ") + 2)));
}

/// Builds the document, and refuses one so deep that walking it could exhaust the stack.
class Parser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  Parser(Json& result, std::string_view source, bool isHandWritten)
      : json_sax_dom_parser(result), _source(source), _isHandWritten(isHandWritten) {}

  bool start_object(size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
  bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

  bool key(std::string& name) {
    if (_isHandWritten && !_namesByDepth.back().insert(name).second) {
      throw DataError(fmt::format("{}: the member \"{}\" is given twice", _source, name));
    }
    return json_sax_dom_parser::key(name);
  }

 private:
  bool Enter() {
    if (_namesByDepth.size() >= kMaxJsonDepth) throw DataError(fmt::format("{}: nested too deeply", _source));
    _namesByDepth.emplace_back();
    return true;
  }
  bool Leave() {
    _namesByDepth.pop_back();
    return true;
  }

  std::string_view _source;
  bool _isHandWritten;
  std::vector<std::set<std::string>> _namesByDepth;
};

std::shared_ptr<Json> Parse(std::string_view text, std::string_view source, bool isHandWritten) {
  auto json = NewJson();
  Parser parser(*json, source, isHandWritten);
  try {
    Json::sax_parse(text, &parser, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/isHandWritten);
  } catch (const Json::exception& error) {
    FailParse(source, error);
  }
  return json;
}

}  // namespace

std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view source) { return Parse(text, source, false); }

std::shared_ptr<Json> ParseJsonFile(std::string_view text, std::string_view file) { return Parse(text, file, true); }

std::shared_ptr<Json> NewJson() { return std::make_shared<Json>(); }

std::string WriteJson(const Json& json, int indent) {
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace engine
