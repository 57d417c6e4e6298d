#pragma once

#include "framework/mivo.h"

namespace engine {
class Text;
}

/// Puts Hebrew and Arabic into the order in which they are drawn, from left to right and line by line. Words of other
/// scripts and numbers keep theirs. Rich-text tags are written between marks, as in "~<b>~word~</b>~".
namespace mivo::RTLUtils {

/// The options of one conversion. All but the two that force a direction need a label.
struct RTLData {
  /// Breaks the lines beforehand, as a label would wrap a reversed text from its end.
  bool lines = true;
  /// Without `lines`: turns line breaks into spaces.
  bool removeLines = false;
  /// Moves a label that is aligned to a side to where its text starts.
  bool align = false;
  bool forceRTL = false;
  bool forceLTR = false;
  /// The width of a line. Below zero it counts from the label's own, which is -1.
  int fixedLineSize = -1;
  /// Above zero, the size at which lines are measured.
  float fixedFontSize = -1;

  ENGINE_RECORD(RTLData, lines, removeLines, align, forceRTL, forceLTR, fixedLineSize, fixedFontSize);
};

enum class CharType { Undecided, LTR, RTL };

std::string GetRTLText(std::string_view text, const RTLData& data = {}, Ref<Text> label = {});
void SetRTLText(std::string_view text, const RTLData& data, Text& label);

CharType GetCharType(char32_t character);
/// True when the first letter runs from left to right, or there is none.
bool Anchor(std::u32string_view text);
void FixAlignment(Text& label, bool isLeftToRight);

}  // namespace mivo::RTLUtils
