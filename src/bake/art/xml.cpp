/*
 * Reads XML into a tree with GLib's parser, and writes nodes back as markup. The parser's
 * callbacks share a stack: a start pushes a node, text joins the top one, and an end moves the top
 * one into its parent. The nameless entry at the bottom ends up holding the root.
 */
#include "bake/art/xml.h"

#include <glib.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

/// The elements that are open, outermost first, under one that stands for the document.
using OpenElements = std::vector<XmlNode>;

void StartElement(GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* data,
                  GError**) {
  XmlNode& node = static_cast<OpenElements*>(data)->emplace_back();
  node.name = name;
  // The two arrays run in step, and a null key ends them.
  for (; *keys; ++keys, ++values) node.attributes.emplace_back(*keys, *values);
  g_markup_parse_context_get_position(context, &node.line, nullptr);
}

void EndElement(GMarkupParseContext*, const char*, void* data, GError**) {
  OpenElements& open = *static_cast<OpenElements*>(data);
  // The bottom entry is never popped, so even the root, at index 1, has a parent here.
  open[open.size() - 2].children.push_back(std::move(open.back()));
  open.pop_back();
}

void AddText(GMarkupParseContext*, const char* characters, gsize length, void* data, GError**) {
  const std::string_view text(characters, length);
  // Blank runs, such as indentation, are dropped; other text keeps its spaces.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
  static_cast<OpenElements*>(data)->back().children.emplace_back().text = text;
}

std::string Escaped(const std::string& text) {
  // The parser has resolved entities, so text must be escaped again: "a & b" becomes "a &amp; b".
  g_autofree char* escaped = g_markup_escape_text(text.data(), std::ssize(text));
  return escaped;
}

}  // namespace

const std::string* XmlNode::Attribute(std::string_view key) const {
  for (const auto& [attribute, value] : attributes) {
    if (attribute == key) return &value;
  }
  return nullptr;
}

std::string XmlNode::OpenTag(std::initializer_list<std::string_view> omitted) const {
  std::string tag = "<" + name;
  for (const auto& [key, value] : attributes) {
    if (std::ranges::find(omitted, key) == omitted.end()) tag += " " + key + "=\"" + Escaped(value) + "\"";
  }
  return tag;
}

std::string XmlNode::InnerMarkup() const {
  std::string markup;
  for (const XmlNode& child : children) markup += child.Markup();
  return markup;
}

std::string XmlNode::Markup() const {
  // An element without children is still written as a pair of tags.
  return name.empty() ? Escaped(text) : OpenTag() + ">" + InnerMarkup() + "</" + name + ">";
}

XmlNode ParseXml(std::string_view text) {
  // The null entries let comments and processing instructions pass unrecorded. The CDATA flag
  // below sends such sections to `AddText`, or they would be lost too.
  const GMarkupParser parser = {StartElement, EndElement, AddText, nullptr, nullptr};
  OpenElements open(1);
  g_autoptr(GMarkupParseContext) context =
      g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
  g_autoptr(GError) error = nullptr;
  // The second call finds elements that were never closed. It runs only if the first succeeded, so
  // `error` is set once.
  if (!g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error) ||
      !g_markup_parse_context_end_parse(context, &error)) {
    throw std::runtime_error(error->message);
  }
  if (open.front().children.size() != 1) throw std::runtime_error("expected one root element");
  return std::move(open.front().children.front());
}

}  // namespace bake
