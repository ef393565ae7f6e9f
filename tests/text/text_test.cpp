/*
 * Checks the text helpers and the conversion between UTF-8 and the program's own one-unit
 * character codes, in which some control codes stand for Ω and overlined Roman numerals.
 */
#include "text/text.h"

#include <gtest/gtest.h>

#include "text/unicode.h"

namespace vardelo {
namespace {

// "@" and "[" are the neighbours of A and Z, and × lies among the accented capitals; none of them
// may change.
TEST(Text, LowerCasingFollowsTheCodePage) {
  EXPECT_EQ(ToLower(u"AZ@[ÀÉÞ×ß\x8A\x8C\x8E\x9F\x8D"), u"az@[àéþ×ß\x9A\x9C\x9Eÿ\x8D");
}

TEST(Text, TrimRemovesOnlyBlanks) {
  EXPECT_EQ(Trim(u"  a b\t "), u"a b\t");
  EXPECT_EQ(Trim(u"   "), u"");
}

// Three blanks become two: the first pair shrinks to one, and the third is left over without
// forming a new pair.
TEST(Text, ReplaceAllDoesNotRescan) {
  Text text = u"a   b    c";
  ReplaceAll(text, u"  ", u" ");
  EXPECT_EQ(text, u"a  b  c");
}

TEST(Unicode, EveryCodeReadsBackAsItIsShown) {
  for (char16_t code = 1; code < 256; ++code) {
    const Text text(1, code);
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text) << "code " << int{code};
  }
}

TEST(Unicode, ShowsTheSpecialCodes) {
  EXPECT_EQ(ToUtf8(u"\x81\x80\x9Fµ\n\x7F"), "\u03A9€Ÿ\u00B5\u240A\u2421");
  EXPECT_EQ(ToUtf8(u"\x8D\x8E\x8F\x90\x9D\x9E"), "V\u0305X\u0305L\u0305C\u0305D\u0305M\u0305");
}

// A sequence cut short gives a single "?", and the intact character after it must survive.
TEST(Unicode, ReadsLookAlikesAndReplacesTheRest) {
  EXPECT_EQ(FromUtf8("\u2126\u03BC\u212BŽž\t"), u"\x81µÅ\x8E\x9E\t");
  EXPECT_EQ(FromUtf8("漢😀I\u0305"), u"??I?");
  EXPECT_EQ(FromUtf8("\xB0z\xE2\x82z\xC3"), u"?z?z?");
}

}  // namespace
}  // namespace vardelo
