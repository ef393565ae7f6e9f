/*
 * Types whole lines through Enter and compares the listings. Pairs of spellings must give equal
 * listings, while input that is refused or out of range must give a message.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::HasSubstr;

TEST(Router, HoldsNoMilliOrPicoUnitForACapitalMOrP) {
  // Read without regard to case, "1 Mm" would pass for a millimetre, a factor of 1e9 away from
  // what was typed, so these lines must be refused.
  for (const char* line :
       {"1 Mm", "1 Mg", "1 Mbar", "1 Ms", "1 MPa*s", "1 Ml/h", "1 MmHg", "1 Pm", "1 Pg", "1 Pc"}) {
    EXPECT_EQ(Enter(line).front(), kNotAvailable) << line;
  }
  // Without a small letter the case says nothing, and these are words of their own.
  const std::pair<std::string_view, std::string_view> same[] = {
      {"5 MM", "5 mm"},   {"1 MBAR", "1 mbar"}, {"1 Mile", "1 mile"}, {"1 Meile", "1 meile"},
      {"1 Min", "1 min"}, {"1 Mph", "1 mph"},   {"1 Pt", "1 pt"},     {"1 Ps", "1 ps"},
  };
  for (const auto& [typed, lowerCase] : same) EXPECT_EQ(Enter(typed), Enter(lowerCase)) << typed;
}

TEST(Router, ReadsADotBetweenLettersAsAProduct) {
  const std::pair<std::string_view, std::string_view> same[] = {
      {"10.5 N.m", "10.5 N*m"}, {"1 Pa.s", "1 Pa*s"},  {"1 ft.lbf", "1 ft*lbf"},
      {"1 kW.h", "1 kW*h"},     {"1 W.h", "1 W*h"},    {"50 Nm", "50 N*m"},
      {"1 h.p.", "1 hp"},       {"1 p.s.i.", "1 psi"}, {"2 sq. mile", "2 sq mile"},
  };
  for (const auto& [dotted, written] : same) EXPECT_EQ(Enter(dotted), Enter(written)) << dotted;
  EXPECT_THAT(Enter("10.5 N.m").front(), HasSubstr("10.5   J"));
  // A kilowatt hour is 1000 W for 3600 s, thus 3600 kJ.
  EXPECT_THAT(Enter("1 kW.h"), testing::Contains(HasSubstr("3600   kJ")));
  // A dot makes no new units: a product without a listing is refused, and so is a dot after a
  // prefix.
  for (const char* line : {"1 N.s", "1 kW.s", "5 k.W"}) {
    EXPECT_EQ(Enter(line).front(), kNotAvailable) << line;
  }
  // The case decides here: nm and NM agree, while the mixed Nm is the product N*m of the list
  // above.
  EXPECT_EQ(Enter("50 nm"), Enter("50 NM"));
  EXPECT_NE(Enter("50 nm"), Enter("50 Nm"));
}

TEST(Router, SaysSoWhenNoNumberOfAListingCouldBeComputed) {
  // 1e308 km would be 1e311 m, above the largest double of about 1.8e308. The messages must then
  // be the whole listing, with no rows beside them.
  for (const char* line : {"1e308 km", "1e308 kWh", "3081 dB", "1e308 psi", "1e308 h"}) {
    EXPECT_EQ(Enter(line), kCannotBeComputed) << line;
  }
}

TEST(Router, TakesACapitalSInAKeywordForALetter) {
  const std::pair<std::string_view, std::string_view> same[] = {
      {"Schwefelsäure 20%", "schwefelsäure 20%"},
      {"H2SO4", "h2so4"},
      {"Sigma", "sigma"},
      {"Sackur", "sackur"},
  };
  for (const auto& [capital, lowerCase] : same) {
    const Lines lines = Enter(capital);
    EXPECT_EQ(lines, Enter(lowerCase)) << capital;
    // Two refusals would be equal as well, so the comparison alone would pass for a keyword that
    // is not found.
    EXPECT_THAT(lines.front(), testing::Not(HasSubstr("not  (yet) available"))) << capital;
  }
}

}  // namespace
}  // namespace vardelo
