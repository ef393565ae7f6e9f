/*
 * Checks what a typed keyword leads to: a listing, the end of the program, or the apology, which
 * may be followed by a reading as a Roman numeral. Most tests type a line with Enter and compare
 * the listed lines. The values of constants are also checked against formulas, with ListedValue
 * picking a number out of a listing.
 */
#include <cmath>
#include <numbers>

#include "core/router.h"
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The empty last string is part of the apology, so a comparison with this list also covers the
// blank line.
const Lines kConstantNotAvailable = {" Sorry! constant not  (yet) available. ",
                                     " Désolé! constante pas  (encore) disponible. ",
                                     " Konstante leider  (noch) nicht verfügbar! ", ""};

// The number after `lead` in the line of the keyword's listing that begins with it.
double ListedValue(std::string_view keyword, std::string_view lead) {
  for (const std::string& line : Enter(keyword)) {
    // std::stod stops at the first character that cannot belong to the number, so a following
    // error range or unit does no harm.
    if (line.starts_with(lead)) return std::stod(line.substr(lead.size()));
  }
  // Records a failure without ending the test, so the 0 returned next may cause a second failure
  // in the caller.
  ADD_FAILURE() << keyword << " lists no line that begins with " << lead;
  return 0;
}

TEST(Keywords, AreFoundAsPeopleTypeThem) {
  // Covers mixed case, accented capitals, trailing blanks and a number after the word.
  const ListedCase firstLines[] = {
      {"Protons", "mass of proton:"},
      {"ÉLECTRON", "mass of electron:"},
      {"µN", "Bohr magneton:"},
      {"µe/µµ", "electron magnetic moment:"},
      {"h/2pi", "Planck constants h and h-:"},
      {"kilo 5", "1E+24  =   Y   [yotta]"},
      {"pi  ", "pi (Ludolf's number):"},
      {"C", "speed of light in vacuum:"},
      {"H2SO4       ", "H2SO4, sulfuric acid, Schwefelsäure, acide sulfurique"},
  };
  for (const auto& [input, line] : firstLines) EXPECT_EQ(Enter(input).at(0), line) << input;
}

TEST(Keywords, SomeSpellingsListMore) {
  const struct {
    std::string_view input;
    size_t count;
    std::string_view last;
  } cases[] = {
      {"gas", 3, "8.31451 J/mol/K"},
      {"r", 14, "8.31451 J/mol/K"},
      {"me", 20, "µe = 928.47701E-26 +/- 3.1E-30 J/T"},
      {"elektron", 23, "e = 1.60217733E-19 +/- 4.9E-26 C"},
      {"u", 3, "1.6605402E-27 kg"},
      {"amu", 11, "g-factor  gµ = 2.002331846 +/- 1.7E-8"},
  };
  for (const auto& [input, count, last] : cases) {
    const Lines lines = Enter(input);
    // Stops here on a wrong count, so that back() is not called on an empty listing.
    ASSERT_EQ(lines.size(), count) << input;
    EXPECT_EQ(lines.back(), last);
  }
}

// A number after a quit word still quits, but further words do not, and "e" alone is a constant.
TEST(Keywords, OnlyAQuitWordQuits) {
  State state;
  ResultList list;
  for (const TextView line :
       {u"End", u"ende", u"fin", u"exits", u"STOP", u"beenden", u"quitter 3"}) {
    EXPECT_EQ(EvaluateLine(line, state, list), Outcome::kQuit);
    EXPECT_THAT(list.Lines(), IsEmpty());
  }
  for (const TextView line : {u"end of story", u"e"}) {
    EXPECT_EQ(EvaluateLine(line, state, list), Outcome::kListed);
  }
}

TEST(Constants, MatchTheirNamesAndUnits) {
  EXPECT_DOUBLE_EQ(ListedValue("pi", "e^(pi/2) = "), std::exp(std::numbers::pi / 2));
  EXPECT_DOUBLE_EQ(ListedValue("pi", "e^(-pi/2) = i^i = "), std::exp(-std::numbers::pi / 2));
  // Avogadro's number over the molar volume of an ideal gas in cubic metres: 6.022e23 / 0.022414
  // is about 2.687e25 per m3.
  EXPECT_NEAR(ListedValue("loschmidt", "no  (0°C, 1 atm) = "), 6.0221367e23 / 22.41410e-3, 1e19);
  // The gyromagnetic ratio is an angular frequency, 2 pi times the one in hertz, within 81 rad/s/T.
  EXPECT_NEAR(ListedValue("gp", "gp = "),
              2 * std::numbers::pi * ListedValue("gp", "gp/2/pi = ") * 1e6, 81);
  ExpectListed({
      {"loschmidt", "no  (0°C, 1 atm) = 2.686763E25 +/- 2.3E20 per m3"},
      {"loschmidt", "2.686763E25 per m3"},
      {"gp", "gp = 267522128 +/- 81 rad/s/T [1/s/T]"},
      {"gp", "267522128 rad/s/T"},
      {"gp", "g'p  (uncorrected, water, 25°C) = 267515255 +/- 81 rad/s/T"},
      {"year", "a = 31558150 s"},  // 365.25636 days
      {"hall", "25812.8056 Ω   [ohm]"},
  });
}

// The apology comes first and the numeral's listing follows it. XLII is 42, which is 222 in base 4
// (32 + 8 + 2) and the code of "*".
TEST(UnknownKeyword, IsReadAsARomanNumeral) {
  const Lines lines = Enter("xlii");
  ASSERT_GT(lines.size(), 4);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), kConstantNotAvailable);
  EXPECT_THAT(
      Lines(lines.begin() + 4, lines.end()),
      ElementsAre("", "XLII      (roman)", "", "42", "", "101010     bin   [base 2 , b, binary]",
                  "222     base 4", "52     oct   [base 8 , o, octal]", "42     base 10  (decimal)",
                  "2A     hex   [base 16, h]", "1A     base 32", "a     base 64", "a     base 128",
                  "", "*      (ASCII)"));
  // 256 lies just above the last character code, so the listing ends in an empty line instead of a
  // character.
  EXPECT_EQ(Enter("CCLVI").back(), "");
  // IIV shows that an irregular numeral is accepted and listed in its regular form. The overlined
  // letters count thousands: 3000000 + 900000 + 90000 + 9000 + 999 is 3999999, the largest
  // numeral.
  ExpectListed({{"IIV", "V      (roman)"}, {"M̅M̅M̅C̅M̅X̅C̅MX̅CMXCIX", "3999999"}});
}

TEST(UnknownKeyword, ThatIsNoNumeralGetsTheApologyAlone) {
  // A fourth M, a number after the numeral or a small letter among overlined ones is enough to
  // rule out a numeral.
  for (const std::string_view line : {"xyz", "<", "air humid", "MMMM", "XIV 5", "M̅M̅M̅iM̅"}) {
    EXPECT_EQ(Enter(line), kConstantNotAvailable) << line;
  }
}

}  // namespace
}  // namespace vardelo
