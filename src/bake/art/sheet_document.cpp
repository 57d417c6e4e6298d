/*
 * Parses a sheet, indexes its elements by id and finds its sprites, then writes out the markup
 * that one sprite needs to stand alone. The index and the sprites point into the tree under
 * `_root`, which must therefore stay unchanged once the constructor has filled them.
 */
#include "bake/art/sheet_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

[[noreturn]] void Fail(const XmlNode& node, std::string_view reason) {
  throw std::runtime_error(fmt::format("line {}: {}", node.line, reason));
}

// `MarkupOf` drops these transforms, which loses only the place on the sheet if they are plain
// translates. "translate(4,5) scale(2)" has two brackets and is refused.
void CheckPlacement(const XmlNode& group) {
  const std::string* transform = group.Attribute("transform");
  if (transform && (!transform->starts_with("translate(") || std::ranges::count(*transform, '(') != 1)) {
    Fail(group, "a sprite is placed by a plain translate; scale or rotate inside its group");
  }
}

/// The ids named by `href="#id"` and `url(#id)`.
std::vector<std::string_view> References(std::string_view markup) {
  std::vector<std::string_view> ids;
  // Quotes within an attribute are escaped when a node is written out, hence the last two forms.
  // `url(&quot;#glow&quot;)` yields "glow".
  for (const std::string_view opening : {"href=\"#", "url(#", "url(&apos;#", "url(&quot;#"}) {
    for (size_t at = markup.find(opening); at != markup.npos; at = markup.find(opening, at)) {
      at += opening.size();
      ids.push_back(markup.substr(at, markup.find_first_of("\")&", at) - at));
    }
  }
  return ids;
}

}  // namespace

const std::string* SheetSprite::Inherited(std::string_view key) const {
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    if (const std::string* value = (*group)->Attribute(key)) return value;
  }
  return nullptr;
}

SheetDocument::SheetDocument(std::string_view svg) : _root(ParseXml(svg)) {
  Index(_root);
  std::vector<const XmlNode*> groups{&_root};
  FindSprites(groups);
  if (_sprites.empty()) Fail(_root, "the sheet has no sprite, which is a <g> with an id");
}

void SheetDocument::Index(const XmlNode& node) {
  if (node.name == "style") _styles += node.Markup();
  if (const std::string* id = node.Attribute("id")) {
    // The key is a view of the text in the node itself.
    const auto [first, isNew] = _elementsById.emplace(*id, &node);
    if (!isNew) Fail(node, fmt::format("the id \"{}\" is already used on line {}", *id, first->second->line));
  }
  for (const XmlNode& child : node.children) Index(child);
}

// Looks only at groups directly within groups. A group with an id is a sprite and is not searched
// further, so ids inside it make no more sprites.
void SheetDocument::FindSprites(std::vector<const XmlNode*>& groups) {
  for (const XmlNode& child : groups.back()->children) {
    if (child.name != "g") continue;
    groups.push_back(&child);
    if (const std::string* id = child.Attribute("id")) {
      for (const XmlNode* group : groups) CheckPlacement(*group);
      _sprites.push_back({*id, groups});
    } else {
      FindSprites(groups);
    }
    groups.pop_back();
  }
}

std::string SheetDocument::RootTag() const {
  return _root.OpenTag({"viewBox", "width", "height", "preserveAspectRatio"});
}

std::string SheetDocument::MarkupOf(const SheetSprite& sprite) const {
  std::string markup = sprite.groups.back()->InnerMarkup();
  // Wraps from the sprite's own group outwards and stops short of the root at 0, whose tag the
  // caller supplies.
  for (size_t i = sprite.groups.size() - 1; i > 0; --i) {
    markup = sprite.groups[i]->OpenTag({"transform"}) + ">" + markup + "</g>";
  }
  std::set<std::string_view> seen;
  std::string definitions = _styles;
  // The root's attributes and the styles can refer to elements too, so they are searched along
  // with the sprite.
  AddReferenced(RootTag() + _styles + markup, seen, definitions);
  return markup + "<defs>" + definitions + "</defs>";
}

void SheetDocument::AddReferenced(std::string_view markup, std::set<std::string_view>& seen,
                                  std::string& definitions) const {
  for (const std::string_view id : References(markup)) {
    const auto element = _elementsById.find(id);
    if (element == _elementsById.end()) throw std::runtime_error(fmt::format("the sheet has no \"#{}\"", id));
    // Marked before the recursion, so elements that refer to each other end it. The index's key is
    // kept because `id` views markup that may be gone later.
    if (!seen.insert(element->first).second) continue;
    const std::string definition = element->second->Markup();
    definitions += definition;
    AddReferenced(definition, seen, definitions);
  }
}

}  // namespace bake
