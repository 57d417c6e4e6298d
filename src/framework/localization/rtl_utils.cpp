/*
 * Turns text from reading order into drawing order. GetRTLText settles one base direction for the
 * whole text, hides the tags, breaks the lines to fit the label, reorders line by line and puts
 * the tags back. Lines must be broken before they are reordered, since a reversed text would wrap
 * from its end. The direction of the last placed character is shared state that passes from line
 * to line and from call to call, so the order of calls can affect neutral characters.
 */
#include "framework/localization/rtl_utils.h"

#include "engine/text/unicode.h"
#include "engine/text/utf8.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/localization/alignment.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/tag_marks.h"

namespace mivo::RTLUtils {

namespace {

/// Each is next to its mirror image.
constexpr std::u32string_view kBrackets = U"()[]<>{}";
constexpr std::u32string_view kDigits = U"0123456789²³¹˚⁰⁴⁵⁶⁷⁸⁹₀₁₂₃₄₅₆₇₈₉";

/// The direction of the last character that was placed. Neutral characters at the start of the next line, or of the
/// next text, go by it.
PerRun<bool> currentLetterLtr;

bool IsBrackets(char32_t character) { return Contains(kBrackets, character); }

char32_t ReverseBrackets(char32_t character) {
  // Pairs start at even indices, so flipping the lowest bit finds the partner: "(" at 0 gives 1,
  // and ")" at 1 gives 0.
  return IsBrackets(character) ? kBrackets[kBrackets.find(character) ^ 1] : character;
}

/// The pieces keep their separator at their end.
std::vector<std::u32string_view> SplitAfter(std::u32string_view text, char32_t separator) {
  std::vector<std::u32string_view> pieces;
  while (!text.empty()) {
    const size_t end = text.find(separator);
    // Without a separator `end` is npos, and npos + 1 would wrap to 0: the piece would be empty
    // and the loop would not end.
    pieces.push_back(text.substr(0, end == text.npos ? end : end + 1));
    text.remove_prefix(pieces.back().size());
  }
  return pieces;
}

/// Walks a line in its base direction, and turns each run that goes the other way round.
struct LineOrder {
  bool ltrAnchor;
  /// A text that is wrapped in tags keeps them out of its right-to-left runs.
  bool isWrappedInTags;
  const TagMarks& tags;

  int GetStep() const { return ltrAnchor ? 1 : -1; }

  /// A neutral character inside a run against the base direction stays in it only if the run goes on after it.
  bool IsRTL(std::u32string_view line, int index) const {
    for (; IsValidIndex(line, index); index += GetStep()) {
      const char32_t character = line[index];
      const CharType type = GetCharType(character);
      if (type != CharType::Undecided) return type == CharType::RTL;
      if (Contains(kDigits, character) || (isWrappedInTags && tags.IsPlaceholder(character))) return false;
      if (IsBrackets(character) || index == Count(line) - 1 || currentLetterLtr == ltrAnchor) return !ltrAnchor;
    }
    // Reached when neutral characters run to the edge of the line and the last placed one went
    // against the base direction. Its left-to-right flag, returned as "is right-to-left",
    // therefore means the base direction.
    return currentLetterLtr;
  }

  // Characters in the base direction are appended. Those against it are inserted at the start of
  // their run, which turns the run round. With capitals for Hebrew letters, "AB 12" is walked from
  // its end: "2", then "12", then the space, B and A are appended, which gives "12 BA".
  std::u32string Reorder(std::u32string_view line) const {
    std::u32string visual;
    size_t runStart = 0;
    for (int i = ltrAnchor ? 0 : Count(line) - 1; IsValidIndex(line, i); i += GetStep()) {
      currentLetterLtr = !IsRTL(line, i);
      const char32_t character = ltrAnchor ? line[i] : ReverseBrackets(line[i]);
      if (currentLetterLtr == ltrAnchor) {
        visual += character;
        runStart = visual.size();
      } else {
        visual.insert(runStart, 1, character);
      }
    }
    return visual;
  }
};

std::u32string MakeLines(std::u32string_view text, const Text& label, const RTLData& data, const TagMarks& tags) {
  auto lineWidth = static_cast<float>(data.fixedLineSize);
  // The added 1 makes -1 mean the label's full width, and -11 that width less 10. A result of 0
  // turns line breaking off.
  if (lineWidth < 0) lineWidth += label.GetComponent<RectTransform>()->GetWidth() + 1;
  if (lineWidth == 0) return std::u32string(text);

  const Shared<Font> font = label.GetFont();
  const int fontSize = data.fixedFontSize > 0 ? static_cast<int>(data.fixedFontSize) : label.GetFontSize();
  const auto measure = [&](std::u32string_view word) {
    float width = 0;
    for (const char32_t character : word) {
      if (character != U'\n' && !tags.IsPlaceholder(character))
        width += font->GetAdvance(character, fontSize, label.GetStyle().fontStyle);
    }
    return width;
  };

  std::u32string lines;
  for (const std::u32string_view paragraph : SplitAfter(text, U'\n')) {
    float width = 0;
    for (const std::u32string_view word : SplitAfter(paragraph, U' ')) {
      const float wordWidth = measure(word);
      // With a line of 100 and words of 40, 50 and 30, the first two reach 90 and the third starts
      // a new line. A word wider than the line gets no empty line before it, and one without
      // width, such as a hidden tag, causes no break.
      if (width > 0 && wordWidth > 0 && width + wordWidth > lineWidth) {
        lines += U'\n';
        width = 0;
      }
      lines += word;
      width += wordWidth;
    }
  }
  return lines;
}

std::u32string FitToLabel(std::u32string text, const Text& label, const RTLData& data, const TagMarks& tags) {
  if (data.lines) {
    const bool wrapsItself = label.GetStyle().bestFit && !LocalizationManager::instance->GetCurrentLanguage().isRTL;
    return wrapsItself ? text : MakeLines(text, label, data, tags);
  }
  if (data.removeLines) std::ranges::replace(text, U'\n', U' ');
  return text;
}

}  // namespace

CharType GetCharType(char32_t character) {
  const auto isIn = [&](char32_t first, char32_t last) { return character >= first && character <= last; };
  // These ranges must be tested before IsLetter, which would report Hebrew and Arabic letters as
  // left-to-right.
  if (isIn(0x0590, 0x06FF) || isIn(0xFB50, 0xFDFF) || isIn(0xFE70, 0xFEFF)) return CharType::RTL;
  return IsLetter(character) ? CharType::LTR : CharType::Undecided;
}

bool Anchor(std::u32string_view text) {
  for (const char32_t character : text) {
    if (const CharType type = GetCharType(character); type != CharType::Undecided) return type == CharType::LTR;
  }
  return true;
}

void FixAlignment(Text& label, bool isLeftToRight) {
  const TextAlignment alignment = label.GetAlignment();
  if (IsLeftAligned(alignment) != isLeftToRight) label.SetAlignment(Mirrored(alignment));
}

std::string GetRTLText(std::string_view text, const RTLData& data, Ref<Text> label) {
  if (text.empty()) return {};
  std::u32string logical = utf8::Decode(text);
  // If both directions are forced, right-to-left wins.
  const bool ltrAnchor = !data.forceRTL && (data.forceLTR || Anchor(logical));
  TagMarks tags(!ltrAnchor);
  const LineOrder order{ltrAnchor, text.starts_with('~') && text.ends_with('~'), tags};

  logical = tags.Hide(logical);
  if (label && data.align) FixAlignment(*label, ltrAnchor);
  if (label) logical = FitToLabel(std::move(logical), *label, data, tags);
  // This has to follow FitToLabel, which can still add or remove line breaks.
  if (!ltrAnchor) logical = tags.CloseAtLineEnds(logical);

  std::u32string visual;
  for (std::u32string_view line : SplitAfter(logical, U'\n')) {
    const bool isBroken = line.ends_with(U'\n');
    // The break is kept out of Reorder, because a right-to-left walk begins at the line's end and
    // would draw it first.
    if (isBroken) line.remove_suffix(1);
    visual += order.Reorder(line);
    if (isBroken) visual += U'\n';
  }
  return utf8::Encode(tags.Restore(visual));
}

void SetRTLText(std::string_view text, const RTLData& data, Text& label) {
  label.SetText(GetRTLText(text, data, label));
}

}  // namespace mivo::RTLUtils
