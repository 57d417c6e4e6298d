#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// An element of an XML document, or a run of text between elements when it has no name.
struct XmlNode {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlNode> children;
  std::string text;
  int line = 0;

  /// Null when the element has no such attribute.
  const std::string* Attribute(std::string_view key) const;

  /// The start tag without its closing bracket, less the attributes named.
  std::string OpenTag(std::initializer_list<std::string_view> omitted = {}) const;
  std::string InnerMarkup() const;
  std::string Markup() const;
};

/// The document's root element. Throws, with the line, when the text is malformed.
XmlNode ParseXml(std::string_view text);

}  // namespace bake
