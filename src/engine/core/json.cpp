/*
 * Builds a JSON document as the library's parser reports it piece by piece, and writes one back as
 * text. Each value lands in the slot that `_next` points to, and the stack of open levels tells
 * whether that is a new list element or the member named last. Parsing stops at the first problem,
 * which leaves as a `DataError` that begins with the source. Both parse functions take the same
 * path and differ in one flag.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/data.h"

namespace engine {

namespace {

/// Builds the document. Unlike the library's own builder, it refuses one so deep that walking it could exhaust the
/// stack, and does not compare each name with all those before it, which would take minutes for a huge object.
class Builder final : public Json::json_sax_t {
 public:
  Builder(Json& root, std::string_view source, bool isHandWritten)
      : _next(&root), _source(source), _isHandWritten(isHandWritten) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override { return Put(value); }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(value); }
  bool binary(Json::binary_t&) override { Fail("binary data"); }
  bool start_object(size_t) override { return Enter(Json::object()); }
  bool start_array(size_t) override { return Enter(Json::array()); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }

  bool key(std::string& name) override {
    Level& level = _levels.back();
    auto& members = level.container->get_ref<Json::object_t&>();
    // Where a repeated name is allowed, it reuses the first slot, so {"a":1,"b":2,"a":3} ends as a
    // = 3, b = 2, in that order.
    if (const size_t* position = level.positions.Find(name)) {
      if (_isHandWritten) Fail(fmt::format("the member \"{}\" is given twice", name));
      _next = &members.data()[*position].second;
      return true;
    }
    DataWriter(*level.container).AddMember(name);
    level.positions.Add(name, members.size() - 1);
    _next = &members.back().second;
    return true;
  }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    // The library's messages open with a tag, such as "[json.exception.parse_error.101] ".
    const std::string_view reason = error.what();
    Fail(reason.substr(reason.find("] ") + 2));
  }

 private:
  /// A list or an object that is still open.
  struct Level {
    Json* container;
    // Indexes rather than pointers, since the members move when their storage grows.
    OrderedMap<std::string, size_t> positions;
  };

  bool Put(Json value) {
    // A list grows by one element to hold the value. In an object `key` has already chosen the
    // slot, and the root uses the one given to the constructor.
    if (!_levels.empty() && _levels.back().container->is_array()) _next = &_levels.back().container->emplace_back();
    *_next = std::move(value);
    return true;
  }
  bool Enter(Json container) {
    // 128 open levels pass and the 129th is refused.
    if (_levels.size() >= kMaxJsonDepth) Fail("nested too deeply");
    // The container is stored before its level opens, or `Put` would take it for its own parent.
    // `_next` then points at it in place.
    Put(std::move(container));
    _levels.push_back({_next, {}});
    return true;
  }
  bool Leave() {
    _levels.pop_back();
    return true;
  }
  [[noreturn]] void Fail(std::string_view reason) const { throw DataError(fmt::format("{}: {}", _source, reason)); }

  Json* _next;
  std::string_view _source;
  bool _isHandWritten;
  std::vector<Level> _levels;
};

std::shared_ptr<Json> Parse(std::string_view text, std::string_view source, bool isHandWritten) {
  auto json = NewJson();
  Builder builder(*json, source, isHandWritten);
  // Failures are thrown by `Fail`, so the returned flag is not needed.
  Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/isHandWritten);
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
