#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace engine {

/// How values of a type are read from data and written to it. See codecs.h.
template <class T>
struct Codec;

/// Finds what a reference in a data file points at.
class RefResolver {
 public:
  using Accepts = bool (*)(Object&);

  virtual ~RefResolver() = default;
  /// Throws `DataError` when the path leads to nothing that is accepted.
  virtual Object& Resolve(std::string_view path, Accepts accepts, const std::type_info& wanted) const = 0;
};

/// What is known about the document being read. It must outlive its readers.
struct DataSource {
  /// Names the document in errors.
  std::string file;
  /// Content is strict: an unknown member is an error. Saves and replies are not.
  bool strict = true;
  const RefResolver* resolver = nullptr;
  /// The whole document, from which an error works out its place.
  const Json* root = nullptr;
};

/// One value of a JSON document. Asking for the wrong kind throws a `DataError` that names the file and the place.
class DataReader {
 public:
  DataReader(const Json& value, const DataSource& source) : _value(&value), _source(&source) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;

  template <class T>
  void ReadInto(T& value) const {
    Codec<T>::Read(*this, value);
  }
  template <class T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }

  /// The length of a list.
  size_t GetSize() const;
  DataReader operator[](size_t index) const;

  std::optional<DataReader> Find(std::string_view member) const;
  /// A member that must be there.
  DataReader operator[](std::string_view member) const;
  template <class T>
  T GetOr(std::string_view member, T fallback) const {
    if (const auto found = Find(member)) found->ReadInto(fallback);
    return fallback;
  }
  void ForEachMember(const std::function<void(const std::string& name, const DataReader& value)>& visit) const;
  /// Fails on any other member.
  void AllowOnly(std::initializer_list<std::string_view> members) const;

  [[noreturn]] void Fail(std::string_view reason) const;

  const Json& GetJson() const { return *_value; }
  const DataSource& GetSource() const { return *_source; }

 private:
  [[noreturn]] void FailKind(std::string_view expected) const;

  const Json* _value;
  const DataSource* _source;
};

/// A parsed JSON text, ready to be read.
class DataDocument {
 public:
  /// A file of the game's content, written by hand. These throw `DataError`.
  static DataDocument FromFile(std::string_view text, std::string file);
  /// A save or a reply: unknown members are ignored, and a null leaves a value as it was.
  static DataDocument FromText(std::string_view text);

  DataReader GetRoot() const { return {*_json, *_source}; }
  void SetResolver(const RefResolver* resolver) { _source->resolver = resolver; }

 private:
  DataDocument(std::shared_ptr<Json> json, DataSource source);

  std::shared_ptr<Json> _json;
  std::shared_ptr<DataSource> _source;
};

/// Fills one value of a JSON document. A writer for a member or an element is good until the next one is added.
class DataWriter {
 public:
  explicit DataWriter(Json& value) : _value(&value) {}

  void SetNull() const;
  void SetBool(bool value) const;
  void SetInteger(int64_t value) const;
  /// Written with the fewest digits that read back as the same float.
  void SetFloat(float value) const;
  void SetDouble(double value) const;
  void SetText(std::string_view value) const;
  void SetList() const;
  void SetObject() const;

  template <class T>
  void Write(const T& value) const {
    Codec<T>::Write(*this, value);
  }

  DataWriter AddElement() const;
  /// The name must be new to this object.
  DataWriter AddMember(std::string_view name) const;

 private:
  Json* _value;
};

}  // namespace engine
