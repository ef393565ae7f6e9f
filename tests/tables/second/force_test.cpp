/*
 * Checks forces, forces per length, pressures and viscosities. The case of a prefix separates
 * milli from mega, and an input in small letters may get either or both. The last test replaces
 * the gravity in the state and shows which units follow it, since those built on a weight scale
 * with g and those defined by fixed numbers do not.
 */
#include "listing_shape.h"
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// The rhe is the reciprocal of the poise, so 2 rhe are 0.5 P. The reyn is a pound-force second per
// square inch, which makes 144 of them per square foot.
TEST(Force, MeetsItsDefinitions) {
  ExpectListed({
      {"1 kgf", "9.80665   N  [newton, nt,  kg*m/s2]"},
      {"1 lbf", "4.4482216152605   N  [newton, nt,  kg*m/s2]"},
      {"1 ton-force", "2   kip  (kilopound-force)"},
      {"1 kilopound-force", "16000   ozf  (ounce-force)"},
      {"1 dyne/cm", "1   mN/m"},
      {"1 lbf/in", "192   ozf/ft"},
      {"1 atm", "1013.25   hPa  [mbar]"},
      {"1 N/mm2", "10   bar"},
      {"1 kp/mm2", "100   atmf   [kgf/cm2, kp/cm2]  (technical)"},
      {"1 ksi", "144000   psf   [lbf/ft2]"},
      // The torr is 1/760 atm, and the columns of mercury are reckoned in it.
      {"760 torr", "101325   Pa   [N/m2, newton/m2 , kg/m/s2]"},
      {"1 atm", "760   mmHg  (0°C)   [torr]"},
      {"101325000 mpa", "760   mmHg(0°C)  [torr]"},
      {"1 cmHg", "10   mmHg  (0°C)   [torr]"},
      {"1000 mtorr", "1   mmHg  (0°C)   [torr]"},
      {"1 inHg", "25.4   mmHg  (0°C)   [torr]"},
      {"1 inHg", "2.54   cmHg  (0°C)"},
      {"1 ft water", "12   inH2O   [in water]  (39.2°F)"},
      {"1 mPa*s", "0.01   P   [poise, g/cm/s]"},
      {"1 lb/ft/s", "3600   lb/ft/h"},
      {"1 reyn", "144   lbf/ft2*s  [psf*s]"},
      {"1 reyn", "144   slug/ft/s"},
      {"2 rhe", "0.5   P   [poise, g/cm/s]"},
  });
}

// The first case finds CM inside the unit whatever its case. In the second, the 2 cm form a pair
// of their own and must not alter the newtons.
TEST(Force, CentimetresCountOnlyInTheUnitWord) {
  EXPECT_EQ(Enter("1 g*CM/s2"), Enter("1 dyn"));
  EXPECT_EQ(Enter("5 N 2 cm"), Enter("5 N"));
}

// For the plain newton small letters mean mega alone, so mn equals MN. Pascals written in their
// proper case have one reading.
TEST(Force, CaseTellsMilliFromMega) {
  ExpectListed({
      {"5 mN", "5   mN"},
      {"5 MN", "5   MN"},
      {"5 mn", "5   MN"},
      {"5 mN/m", "5   mN/m"},
      {"5 MN/m", "5   MN/m"},
      {"5 mPa", "5   mPa   [mN/m2]"},
      {"5 mN/m2", "5   mPa   [mN/m2]"},
      {"5 MPa", "50   bar"},
  });
  ExpectSeparators({{"5 mPa", 0}, {"5 MPa", 0}});
}

// For a pressure in small letters both prefixes are listed: 5 MPa is 50 bar, and then 5 mPa is
// 0.005 Pa or 5E-05 mbar.
TEST(Pressure, AllLowerCaseIsMegaThenMilli) {
  for (const std::string_view input : {"5 mpa", "5 mn/m2"}) {
    const Lines lines = Enter(input);
    EXPECT_THAT(lines, Contains("50   bar")) << input;
    EXPECT_THAT(LastGroup(lines), IsSupersetOf({"5E-05   mbar  [hPa]", "0.005    Pa  [N/m2]"}));
  }
}

// With g = 10 a pound-force is 0.45359237 * 10 = 4.5359237 N and a hyl is 10 kg. For 1 lb/hp/h the
// pounds cancel, which leaves 550 * 3600 ft * 0.3048 * 10 = 6035040 J/kg.
TEST(LocalGravity, ChangesWeightsButNotPoundals) {
  State state;
  state.gLocalGravity = 10;
  state.gLatitude = 12.5;
  state.gAltitude = 3000;
  // The psi case uses 0.0254 * 0.0254 = 0.00064516, so the pressure in Pa shows the same digits as
  // the pound-force in N.
  const ListedCase cases[] = {
      {"1 N", "                g = 10 m/s2    (@ 12.5°  3000m) :"},
      {"1 N", "0.1   kgf  [kp]  (kilo-force, kilopond)"},
      {"1 lbf", "4.5359237   N  [newton, nt,  kg*m/s2]"},
      {"1 kp/m", "10   N/m  [newton/m , kg/s2]"},
      {"1 atmf", "1   bar"},
      {"0.00064516 psi", "4.5359237   Pa   [pascal, N/m2, newton/m2 , kg/m/s2]"},
      {"9.80665 ft-water", "298.898   hPa  [mbar]"},
      {"1 in*lbf", "0.11521246198   J   [N*m]"},
      {"1 lbf*in/in", "4535.9237   mJ/m"},
      {"1 lb/hp/h", "6035040   J/kg   [joule/kg, m2/s2]"},
      {"1 hyl", "10   kg"},
      // The slug is defined at standard gravity.
      {"1 slug", "32.1740485564304   lb   [pound, Pfund,livre]   (avdp)"},
      {"1 poundal", "0.138255   N  [newton, nt,  kg*m/s2]"},
      {"0.138255 N", "1   poundal"},
  };
  // The state is passed to Enter with each input, so that the changed gravity applies to all
  // cases.
  for (const auto& [input, line] : cases) {
    EXPECT_THAT(Enter(input, state), Contains(line)) << "for the input " << input;
  }
}

}  // namespace
}  // namespace vardelo
