/*
 * Checks how a typed line becomes the state: pairs of a value and a cleaned unit word, kept in
 * slots. Most tests use Parsed, which runs a whole line through Enter on a fresh state, so they
 * see the slots as they are after listing. The others compare listings, to show that nothing is
 * left from an earlier line and that a failed calculation changes nothing.
 */
#include <utility>

#include "support/listing.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

State Parsed(std::string_view line) {
  State state;
  Enter(line, state);
  return state;
}

TEST(Parser, SplitsALineIntoPairs) {
  // A word without a number gets the value 0, a number without a word gets an empty word, and
  // unused slots hold both.
  EXPECT_THAT(Parsed("  Air   24°C    1.1atm    55%rh").slots,
              ElementsAre(FieldsAre(0, u"air"), FieldsAre(24, u"°c"), FieldsAre(1.1, u"atm"),
                          FieldsAre(55, u"o/orh"), FieldsAre(0, u"")));
  // A whole number followed by a fraction is one value: 2 1/2 is 2.5, not two pairs.
  EXPECT_THAT(Parsed("6 ft  2 1/2 in").slots[1], FieldsAre(2.5, u"in"));
  EXPECT_THAT(Parsed("2 ft 3").slots[1], FieldsAre(3, u""));
  // There are five slots, so whatever follows the fifth value stays in its word, further numbers
  // included.
  EXPECT_THAT(Parsed("1 we 2 d 3 h 4 min 5 s 6 s").slots[4], FieldsAre(5, u"s 6 s"));
}

TEST(Parser, EvaluatesTheValueBeforeTheWord) {
  // The letter v takes a square root, so 1+v16+v25 is 1 + 4 + 5, or 10.
  const std::pair<std::string_view, double> cases[] = {
      {"45.5e-2mi", 0.455}, {"1e3m", 1000},        {"10^-12 m", 1e-12},      {"1+v16+v25 m", 10},
      {"2pi rad", 2 * gPi}, {"2 PI rad", 2 * gPi}, {"(1/2)pi rad", gPi / 2}, {"pi/2 rad", gPi / 2},
      {"pi^-1 m", 1 / gPi}, {"5 (dpi)", 5},
  };
  for (const auto& [line, value] : cases) {
    // The tolerance scales with the value, so 1e-12 is checked as strictly as 1000.
    EXPECT_THAT(Parsed(line).gValue1(), DoubleNear(value, value * 1e-14)) << line;
  }
}

TEST(Parser, CleansTheUnitWord) {
  // Case is read before it is lost: pA becomes "picoa" but Pa "pa", and Nm is a product while NM
  // is one unit. Plurals, long names, powers and dots are brought to one spelling.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"3 meters", "meter"},
      {"3 lbs", "lbs"},
      {"5 ft/sec", "ft/s"},
      {"10 seconds", "s"},
      {"2 minutes", "min"},
      {"5 micros", "mus"},
      {"5 micro", "micro"},
      {"5 pA", "picoa"},
      {"5 Pa", "pa"},
      {"5 mS", "msiemens"},
      {"5 Sv", "sv"},
      {"H2SO4", "h2so4"},
      {"2 sq. ft", "ft2"},
      {"2 cubic feet", "feet3"},
      {"5 m^2", "m2"},
      {"5 s^-1", "sinv"},
      {"5 s-1", "sinv"},
      {"4 mpa*m^(1/2)", "mpa*mv"},
      {"4 mpa*Vm", "mpa*vm"},
      {"10%", "o/o"},
      {"5 µm", "mum"},
      {"5 kΩ", "kohm"},
      {"5Å", "ao"},
      {"5 l/100km", "cl/km"},
      {"5 (dpi)", "dpi"},
      {"5 dynes", "dyn"},
      {"5 ccm", "cm3"},
      {"5 ev", "ev"},
      {"10.5 N.m", "n*m"},
      {"1 ft.lbf", "ft*lbf"},
      {"1 h.p.", "hp"},
      {"1 p.s.i.", "psi"},
      {"2 sq. Miles", "mile2"},
      {"5 ft.", "ft"},
      {"50 Nm", "n*m"},
      {"50 NM", "nm"},
      {"Schwefelsäure", "schwefelsäure"},
      {"Sigma", "sigma"},
  };
  for (const auto& [line, word] : cases) EXPECT_EQ(ToUtf8(Parsed(line).gUnit1()), word) << line;
}

TEST(Parser, TurnsBaseAndHexIntoARadixAndDigits) {
  // The digits keep their case, because it can matter in the larger bases. They also stay text:
  // 1E999 in base 16 is a row of digits, not a power of ten that overflows.
  const struct {
    std::string_view line;
    double radix;
    TextView digits;
  } cases[] = {
      {"7fF base 16", 16, u"7fF"}, {"FFhex", 16, u"FF"},        {"101 BASE 2", 2, u"101"},
      {"4S8 base 32", 32, u"4S8"}, {"1E999 hex", 16, u"1E999"}, {"10.1 base 2", 2, u"10.1"},
  };
  for (const auto& [line, radix, digits] : cases) {
    SCOPED_TRACE(line);
    const State state = Parsed(line);
    EXPECT_FALSE(state.gConstantsRoute);
    EXPECT_EQ(state.gUnit1(), u"base");
    // The parts are spread over the slots: "base" is the first word, the radix the second value
    // and the digits the third word.
    EXPECT_EQ(state.gValue2(), radix);
    EXPECT_EQ(state.gUnit3(), digits);
  }
}

TEST(Parser, KeepsNothingOfTheLineBefore) {
  State state = Parsed("air 20C 1bar");
  // The second line has fewer pairs than the first, so slots that were not cleared would show
  // here.
  EXPECT_EQ(Enter("1 mi", state), Enter("1 mi"));
  EXPECT_THAT(state.slots[1], FieldsAre(0, u""));
}

TEST(Parser, AValueThatFailsIsReportedAndChangesNothing) {
  // Division by zero and overflow both count as failures. One bad value in a later pair refuses
  // the whole line, so the valid 30C is not stored and the temperature stays at 25.
  for (const std::string_view line : {"1/0", "1e999", "1/0 mi", "6 mi 1/0 in", "air 30C 1/0bar"}) {
    State state;
    EXPECT_EQ(Enter(line, state), kCannotBeComputed) << line;
    EXPECT_EQ(state.gAirTemperature, 25);
  }
  // This is the name of a constant, so it must not be treated as a calculation that failed.
  EXPECT_NE(Enter("h/2pi"), kCannotBeComputed);
  EXPECT_EQ(Enter("1 mi 1e999"), Enter("1 mi"));
}

}  // namespace
}  // namespace vardelo
