/*
 * Swaps marked tags such as "~<b>~" for single placeholder characters and later puts the tags back
 * without their marks. Hide must come first, because it fills the list that the other methods look
 * placeholders up in. It adds to that list without clearing it, so each text needs its own
 * TagMarks.
 */
#include "framework/localization/tag_marks.h"

namespace mivo {

std::u32string_view TagMarks::Tag::GetName() const {
  // Both "<color=red>" and "</color>" give "color", which is what lets them pair.
  const std::u32string_view rest = std::u32string_view(text).substr(IsClosing() ? 2 : 1);
  return rest.substr(0, rest.find_first_of(U"= >"));
}

void TagMarks::FindTags(std::u32string_view text) {
  for (size_t start = text.find(U"~<"); start != text.npos;) {
    const size_t end = text.find(U'~', start + 1);
    if (end == text.npos) return;
    const bool isTag = text[end - 1] == U'>';
    if (isTag) _tags.push_back({std::u32string(text.substr(start + 1, end - start - 1)), start});
    // After a malformed mark the search resumes at its closing "~", which may open the next one:
    // in "~<a~<b>~" the tag <b> is still found.
    start = text.find(U"~<", isTag ? end + 1 : end);
  }
}

void TagMarks::PairTags() {
  for (int closing = 0; closing < Count(_tags); ++closing) {
    if (!_tags[closing].IsClosing()) continue;
    // Searching backwards gives each closing tag the nearest free opening tag of its name, so
    // nested pairs match from the inside out.
    for (int opening = closing - 1; opening >= 0; --opening) {
      Tag& tag = _tags[opening];
      if (tag.IsClosing() || tag.partner || tag.GetName() != _tags[closing].GetName()) continue;
      tag.partner = kFirstPlaceholder + closing;
      _tags[closing].partner = kFirstPlaceholder + opening;
      break;
    }
  }
}

std::u32string TagMarks::Hide(std::u32string_view text) {
  FindTags(text);
  PairTags();
  std::u32string hidden(text);
  // Going from the back keeps the earlier positions valid while the text shrinks.
  for (int i = Count(_tags) - 1; i >= 0; --i) {
    const Tag& tag = _tags[i];
    if (tag.partner || !_isReversed) hidden.replace(tag.position, tag.text.size() + 2, 1, kFirstPlaceholder + i);
  }
  return hidden;
}

std::u32string TagMarks::CloseAtLineEnds(std::u32string_view text) const {
  std::u32string result;
  std::u32string open;
  for (const char32_t character : text) {
    if (character == U'\n') {
      // The last tag opened is closed first. With b and i open, a break becomes </i></b>, the
      // newline, then <b><i>. Each open tag needs a partner here, which Hide ensures for text that
      // is to be reversed.
      for (auto tag = open.rbegin(); tag != open.rend(); ++tag) result += GetTag(*tag).partner.value();
      result += U'\n' + open;
      continue;
    }
    result += character;
    if (!IsPlaceholder(character)) continue;
    if (GetTag(character).IsClosing()) {
      std::erase(open, GetTag(character).partner.value());
    } else {
      open += character;
    }
  }
  return result;
}

std::u32string TagMarks::Restore(std::u32string_view text) const {
  std::u32string restored;
  for (const char32_t character : text) {
    if (IsPlaceholder(character)) {
      // Reversal puts the closing placeholder ahead of the opening one, so each yields its
      // partner's text and the pair reads in order again.
      restored += GetTag(_isReversed ? GetTag(character).partner.value() : character).text;
    } else {
      restored += character;
    }
  }
  return restored;
}

}  // namespace mivo
