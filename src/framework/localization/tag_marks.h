#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Stands one character in for each marked tag of a text, so that measuring and reordering leave the tags whole.
class TagMarks {
 public:
  explicit TagMarks(bool isReversed) : _isReversed(isReversed) {}

  /// A malformed mark stays as text. So does a tag without a partner, if the text is to be reversed.
  std::u32string Hide(std::u32string_view text);
  bool IsPlaceholder(char32_t character) const { return character - kFirstPlaceholder < _tags.size(); }
  /// Lines are reversed one by one, so a pair that spans several is closed and opened again at each break.
  std::u32string CloseAtLineEnds(std::u32string_view text) const;
  /// In a reversed text, the two tags of a pair change places.
  std::u32string Restore(std::u32string_view text) const;

 private:
  /// Beyond Unicode, so that no text holds one.
  static constexpr char32_t kFirstPlaceholder = 0x110000;

  struct Tag {
    std::u32string text;
    /// Where its opening mark is in the original.
    size_t position = 0;
    /// The placeholder of the other tag of its pair.
    std::optional<char32_t> partner = {};

    bool IsClosing() const { return text.starts_with(U"</"); }
    std::u32string_view GetName() const;
  };

  void FindTags(std::u32string_view text);
  void PairTags();
  const Tag& GetTag(char32_t placeholder) const { return _tags[placeholder - kFirstPlaceholder]; }

  bool _isReversed;
  std::vector<Tag> _tags;
};

}  // namespace mivo
