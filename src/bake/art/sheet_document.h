#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/xml.h"

namespace bake {

/// Where a sprite stands in its sheet.
struct SheetSprite {
  std::string id;
  /// The root element, the groups that wrap the sprite, and lastly its own.
  std::vector<const XmlNode*> groups;

  /// The attribute on the innermost of the groups that has it, or null.
  const std::string* Inherited(std::string_view key) const;
};

/// An SVG sheet, taken apart so that each sprite can be drawn from a small document of its own. That costs the same
/// however large the sheet is, and the sprite's place on the sheet cannot affect its texels.
class SheetDocument {
 public:
  explicit SheetDocument(std::string_view svg);
  SheetDocument(const SheetDocument&) = delete;

  const std::vector<SheetSprite>& Sprites() const { return _sprites; }

  /// The root's start tag, still open, and without its size.
  std::string RootTag() const;
  /// The sprite at the origin, with the sheet's styles and whatever it refers to.
  std::string MarkupOf(const SheetSprite& sprite) const;

 private:
  void Index(const XmlNode& node);
  void FindSprites(std::vector<const XmlNode*>& groups);
  void AddReferenced(std::string_view markup, std::set<std::string_view>& seen, std::string& definitions) const;

  XmlNode _root;
  std::string _styles;
  std::map<std::string_view, const XmlNode*> _elementsById;
  std::vector<SheetSprite> _sprites;
};

}  // namespace bake
