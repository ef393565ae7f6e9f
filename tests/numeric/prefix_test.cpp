/*
 * Checks that the factor of a unit prefix is taken from the line as typed, since the word itself
 * is in small letters.
 */
#include "numeric/prefix.h"

#include <gtest/gtest.h>

#include "text/unicode.h"

namespace vardelo {
namespace {

TEST(PrefixFactor, ReadsThePrefixAsTyped) {
  // The first place where the word stands decides, so "2 mm 3 Mm" gives milli. Case separates Mrad
  // from mrad, but KM is still kilo.
  const struct {
    TextView word;
    TextView typed;
    // 0 where no prefix is read, as for bar.
    double factor;
  } cases[] = {
      {u"mrad", u"5 Mrad", 1e6},
      {u"mrad", u"5 mrad", 1e-3},
      {u"murad", u"5 Murad", 1e-6},
      {u"murad", u"5 µrad", 1e-6},
      {u"km", u"5 KM", 1e3},
      {u"dam", u"5 DAm", 10},
      {u"dm", u"5 Dm", 0.1},
      {u"pm", u"5 Pm", 1e15},
      {u"ym", u"5 ym", 1e-24},
      {u"kohm", u"5 k\x81", 1e3},
      {u"mm", u"2 mm 3 Mm", 1e-3},
      {u"bar", u"5 bar", 0},
      {u"km2", u"5 sq km", 0},
      // The word stands in the line with signs that the parser drops.
      {u"kw/m2", u"5 kW/m^2", 1e3},
      {u"mj/kg", u"5 MJ/(kg)", 1e6},
      {u"pa", u"5 PicoA", 1e-12},
      {u"kw*h", u"1 kW.h", 1e3},
      {u"mw*h", u"1 MW.h", 1e6},
  };
  for (const auto& [word, typed, factor] : cases) {
    EXPECT_EQ(PrefixFactor(word, typed), factor) << ToUtf8(typed);
  }
}

}  // namespace
}  // namespace vardelo
