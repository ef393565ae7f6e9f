/*
 * Checks the listings of electric and magnetic units, from current and voltage to charge and field
 * strength. Much of it turns on the case of letters: a lower-case "m" may be read as both mega and
 * milli, and "s" or "S" may stand for more than siemens. Resistance and conductance also list each
 * other's value as an inverse, which has to be left out for zero.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

// "5 ma" is expected twice because one listing holds both readings: 5000 kA for mega and 0.005 A
// for milli.
TEST(Current, MeetsItsDefinitions) {
  ExpectListed({
      {"1 abampere", "0.01   kA"},
      {"1 gilbert", "795.7747   mA"},
      {"5 mA", "5   mA"},
      {"5 ma", "5000   kA"},
      {"5 ma", "0.005   A"},
      {"1 mua/cm", "0.1   mA/m   [µA/mm, muA/mm]"},
      {"5 ma/mm", "5   GA/m   [MA/mm]"},
      {"5 ma/mm", "5000   mA/m"},
      {"5 mA/cm^2", "50   A/m2   [ampere/m2, amp/m2]"},
      {"3 kA/dm2", "30   A/cm2"},
  });
}

// The lengths cancel part of the prefix: 5E-12 A over 1E-18 m2 is 5E6 A/m2, or 5 A/mm2.
TEST(Current, TellsPicoamperesFromPascals) {
  ExpectListed({
      {"5 pA", "5000   fA"},
      {"5 picoA", "5000   fA"},
      {"1 pA/nm", "0.001   nA/nm"},
      {"5 pA/nm2", "5   A/mm2   [pA/nm2]"},
      {"5 pa/nm2", "5   A/mm2   [pA/nm2]"},
  });
}

TEST(Voltage, MeetsItsDefinitions) {
  ExpectListed({
      {"1 statvolt", "0.2997925   kV"},
      {"1 abvolt", "10   nV"},
      {"5 mv", "5   MV"},
      {"5 mv", "0.005   V"},
      {"5 kV/mm", "50   kV/cm"},
      {"4 V/µm", "4   kV/mm"},
      {"3 mv/nm", "3   kV/mm"},
  });
}

TEST(Resistance, MeetsItsDefinitions) {
  ExpectListed({
      {"4.7 kΩ", "0.0047   MΩ"},
      {"1 abohm", "1   nΩ"},
      {"1 statohm", "898.7552   GΩ"},
      {"1 abmho", "1000000   kS"},
      {"8 ohm^-1", "0.125   Ω   [ohm, volt/ampere, V/A, kg*m2/s3/A2]"},
  });
}

// The milli reading comes last, so the inverse is 1 / 0.005 = 200 S and not 1 / 5E6. A typed Ω
// settles the case, and then the mega reading must be absent.
TEST(Resistance, EndsOnTheInverseOfItsLastReading) {
  EXPECT_THAT(Enter("5 mohm"),
              testing::IsSupersetOf({"5   MΩ", "5   mΩ", "200   S   [siemens, A/V, mho, Ω^-1]"}));
  EXPECT_THAT(Enter("5 mΩ"), testing::Not(testing::Contains("5   MΩ")));
  EXPECT_EQ(Enter("0 ohm").back(), kSeparator);
}

// "5 MS" also lists 5000 ks, since the same letters can be read as megaseconds.
TEST(Conductance, TellsMegasiemensFromMillisiemens) {
  ExpectListed({
      {"5 MS", "5000   kS"},
      {"5 MS", "5000   ks"},
      {"5 mS", "5000   muS   [µS]"},
      {"5 MS/cm", "500   MS/m"},
      {"5 ms/cm", "500   MS/m"},
      {"5 mS/cm", "0.5   S/m   [siemens*m/m2]"},
  });
}

// The bare symbol goes on to the stere as its last line, whereas the spelled-out word stops at the
// inverse, 1 / 4 = 0.25 Ω.
TEST(Conductance, HasFurtherReadingsOnlyForTheSymbol) {
  EXPECT_EQ(Enter("4 S").back(), "4   stere   [s, m^3, m3]");
  EXPECT_THAT(Enter("4 S"), testing::Not(testing::Contains(testing::HasSubstr("hp"))));
  EXPECT_THAT(Enter("4 Siemens").back(), testing::StartsWith("0.25   Ω"));
  EXPECT_EQ(Enter("4 siemens"), Enter("4 Siemens"));
}

// Resistivity and conductivity are inverses: 5 µS/cm is 5E-4 S/m, which gives 2000 Ω*m.
TEST(Resistivity, MeetsItsDefinitions) {
  ExpectListed({
      {"2 µohm*cm", "0.02   Ω*mm2/m"},
      {"2 ohm*mm2/m", "500000   S/m   [siemens*m/m2]"},
      {"5 µS/cm", "2000   Ω*m   [ohm*m, ohm*m2/m]"},
      {"100 %IAC", "58   MS/m"},
      {"50 IACS", "29.000638   MS/m"},
      {"29 MS/m", "~ 50   %IACS  (Cu standard)"},
  });
  EXPECT_EQ(Enter("0 S/m").back(), kSeparator);
}

// Two values of the faraday occur: 96487 C on the C-12 base, and 192991.4 / 2 = 96495.7 C when
// faradays are entered.
TEST(Charge, MeetsItsDefinitions) {
  ExpectListed({
      {"2 A*h", "720   abcoulomb"},
      {"5 mC", "5000   muC   [µC]"},
      {"96487 coulombs", "1   faraday  (base C-12)"},
      {"2 faraday", "192991.4   coulomb   [C, ampere*s, A*s]"},
      {"5 C*cm", "50   C*mm"},
      {"2 C/cm2", "2000   abcoulomb/m2"},
      {"3 C/mm3", "3000   C/cm3"},
  });
}

TEST(CapacitanceAndInductance, MeetTheirDefinitions) {
  ExpectListed({
      {"2 pF", "0.002   nF"},
      {"5 mf", "5000   muF   [µF]"},
      {"1 statfarad", "1.11265   pF"},
      {"1 abhenry", "0.001   muH   [µH]"},
      {"4 MH", "4000   kH"},
  });
}

// One oersted is 1000 / (4 * pi) A/m, which is 250/pi, so this entry also exercises a formula in
// front of the unit.
TEST(Magnetism, MeetsItsDefinitions) {
  ExpectListed({
      {"2 mA/cm", "0.2   amp/m"},
      {"2 MA/cm", "200000000   amp/m"},
      {"3 kOe", "3000   Oe   [oersted]"},
      {"250/pi A/m", "1   Oe   [oersted]"},
      {"2 mWb", "200000   Mx   [maxwell]"},
      {"1 unit pole", "12.56637   Mx   [maxwell]"},
      {"1 gauss", "0.1   mT"},
      {"3 kGs", "300   mT"},
  });
}

}  // namespace
}  // namespace vardelo
