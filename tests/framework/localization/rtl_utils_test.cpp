/*
 * Checks how right-to-left text is turned from the order in which it is stored into the order in
 * which it is drawn, first as plain strings and then on a label that wraps. The Hebrew helper is
 * applied to the input and to the expected value alike, so the tables stay in Latin letters while
 * the converter works on real Hebrew. Lowercase letters, digits and marks pass through the helper
 * unchanged and act as left-to-right or neutral text.
 */
#include "framework/localization/rtl_utils.h"

#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "support/app_test.h"

namespace mivo {
namespace {

using RTLUtilsTest = AppTest;

/// Capitals stand for Hebrew letters, so that an editor shows the cases in the order in which they are stored.
std::string Hebrew(std::string_view text) {
  std::u32string characters = utf8::Decode(text);
  for (char32_t& character : characters) {
    // Keeps the distance from 'A': 'C' is two further, so it becomes 0x05D0 + 2 = 0x05D2.
    if (character >= 'A' && character <= 'Z') character += 0x05D0 - 'A';
  }
  return utf8::Encode(characters);
}

TEST_F(RTLUtilsTest, TextsComeOutInTheOrderInWhichTheyAreDrawn) {
  const struct {
    const char* logical;
    const char* visual;
    bool forceRTL = false;
  } cases[] = {
      {"", ""},
      {"ABC DE!\n\nFG", "!ED CBA\n\nGF"},
      {"AB two words CD", "DC two words BA"},
      {"AB 120 CD 3.5 E", "E 3.5 DC 120 BA"},
      {"AB (CD) é", "é (DC) BA"},
      {"say (ABC DE) now", "say (ED CBA) now"},
      {"all done.", ".all done", true},
      // Tags
      {"~<b>~word~</b>~", "<b>word</b>"},
      {"~<b>~ABC~</b>~", "<b>CBA</b>"},
      {"A ~<b>~BC~</b>~ D ~<b>~EF~</b>~", "<b>FE</b> D <b>CB</b> A"},
      {"A~<color=red>~B~</color>~C~<color=blue>~D~</color>~", "<color=blue>D</color>C<color=red>B</color>A"},
      {"A ~<b>~BC\nDE~</b>~ F", "<b>CB</b> A\nF <b>ED</b>"},
      // Malformed marks
      {"a ~<b", "a ~<b"},
      {"~<~<~<b>~a~</b>~~<", "~<~<<b>a</b>~<"},
      {"A~<b>~B", "B~<b>~A"},
  };
  for (const auto& [logical, visual, forceRTL] : cases)
    EXPECT_EQ(RTLUtils::GetRTLText(Hebrew(logical), {.forceRTL = forceRTL}), Hebrew(visual)) << logical;
}

TEST_F(RTLUtilsTest, AnyNumberOfTagsSurvives) {
  std::string logical = "A";
  std::string visual = "A";
  for (int i = 0; i < 40; ++i) {
    // Each round appends to the stored text but inserts at the front of the drawn one, so the last
    // tag is drawn first. The padding to two digits keeps each color at six.
    logical += fmt::format("~<color=#0000{:02}>~B~</color>~", i);
    visual.insert(0, fmt::format("<color=#0000{:02}>B</color>", i));
  }
  EXPECT_EQ(RTLUtils::GetRTLText(Hebrew(logical)), Hebrew(visual));
}

TEST_F(RTLUtilsTest, ALabelIsWrappedBeforeItIsReversedSoThatItReadsFromTheTop) {
  const Ref<Text> label =
      Spawn(R"({ "rect": [160, 200], "text": { "fontSize": 32, "alignment": "UpperLeft" } })").GetComponent<Text>();
  // Two words fit on a line. Reversing before wrapping would put the last word, EBA, on the top
  // line. The space at the break stays with the first line and so ends up at its left.
  RTLUtils::SetRTLText(Hebrew("ABC ABD ABE"), {.align = true}, *label);
  EXPECT_EQ(label->GetText(), Hebrew(" DBA CBA\nEBA"));
  EXPECT_EQ(label->GetAlignment(), TextAlignment::UpperRight);

  // A text without Hebrew must also undo the right alignment that the call before left on the
  // label.
  RTLUtils::SetRTLText("one\ntwo", {.lines = false, .removeLines = true, .align = true}, *label);
  EXPECT_EQ(label->GetText(), "one two");
  EXPECT_EQ(label->GetAlignment(), TextAlignment::UpperLeft);
}

}  // namespace
}  // namespace mivo
