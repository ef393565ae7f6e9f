/*
 * Types angles as text and checks the lines that Enter lists for them. ExpectListed pairs an input
 * with one line of its listing, so an input with several readings appears in several pairs, while
 * Contains and Not search a whole listing. The cases run from plain conversions to signs, carries,
 * overflow and words shared with other quantities.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(Angle, MeetsItsDefinitions) {
  for (const char* input : {"90°", "100 gon", "1600 mil", "3 sign", "2 oxtant", "1.5 sextant",
                            "1 right angle", "1/4 tour", "1/4 circle"}) {
    EXPECT_THAT(Enter(input), Contains("90 °   [deg]")) << input;
  }
  for (const char* input : {"(1/2)*pi rad", "500 pi mrad", "5e5 pi µrad"}) {
    EXPECT_THAT(Enter(input), Contains("90° 0' 0'' ")) << input;
  }
  ExpectListed({
      {"90 deg", "(1/2)*pi    rad"},
      {"90 deg", "100   grad   [grade, gon]"},
      {"90 deg", "1600   mil"},
      {"1 circle", "2*pi    rad  [radian]"},
      {"1 circle", "360   degree  (sea, nautical, Int.)"},
      {"1 sr", "0.079577472   sphere   [solid angle]"},
      {"2 hemispheres", "2   hemisphere"},
      {"1 sq degree", "0.00030461742   sr   [steradian]"},
  });
}

// The tangent has no value at 90° and 270°, so a signed 1E+308 stands in for it. The cosine of 90°
// must be a plain 0, without the residue of a rounded pi.
TEST(Angle, GivesExactZerosAndABoundedTangent) {
  ExpectListed({
      {"30 deg", "1/2   (sin)"},
      {"90 deg", "0   (cos)"},
      {"90 deg", "1E+308   (tan, tg, sin/cos)"},
      {"180 deg", "0   (tan, tg, sin/cos)"},
      {"270 deg", "-1E+308   (tan, tg, sin/cos)"},
  });
}

// 750 is 2 * 360 + 30, and 36000030 is 100000 * 360 + 30, whose sine must still be exactly 1/2. A
// negative angle past a full turn gets no such note.
TEST(Angle, IsReducedFromAFullTurnOn) {
  ExpectListed({
      {"360 deg", "0° 0' 0''     (plus  1  * 360 °)"},
      {"750 deg", "30 °   [deg]     (plus  2  * 360 °)"},
      {"36000030 deg", "1/2   (sin)"},
  });
  EXPECT_THAT(Enter("-400 deg"), Not(Contains(HasSubstr("plus"))));
}

TEST(Angle, ReadsMinutesAndSeconds) {
  ExpectListed({
      {"12° 30' 15''", "12° 30' 15'' "},
      {"12 deg 30", "12.5 °   [deg]"},
      {"12° 15''", "12° 0' 15'' "},
      {"12 deg 15 sec", "12° 0' 15'' "},
  });
}

// With zero whole degrees the sign has no digit to sit on, yet it must survive: -0° 30' 36'' is
// -(30 + 36 / 60) / 60 = -0.51.
TEST(Angle, HasOneSignForDegreesMinutesAndSeconds) {
  ExpectListed({
      {"-90.5 deg", "-90° 30' 0'' "},
      {"-0.5 deg", "-0° 30' 0'' "},
      {"-12° 30'", "-12.5 °   [deg]"},
      {"-12° -30'", "-12.5 °   [deg]"},
      {" -0° 30' 36''", "-0.51 °   [deg]"},
  });
}

// 0.9999987 * 3600 is 3599.99532 seconds, which rounds to 3600 and must carry through the minutes
// into 11°, not show as 60''.
TEST(Angle, CarriesRoundedSeconds) {
  ExpectListed({
      {"10.1 deg", "10° 6' 0'' "},
      {"10.9999987 deg", "11° 0' 0'' "},
  });
}

// 1e308 * 360 is beyond a double. The shared state has just held a good angle, none of which may
// turn up in the second listing.
TEST(Angle, ListsNoNumberWhenItOverflows) {
  State state;
  Enter("30 deg", state);
  EXPECT_EQ(Enter("1e308 tour", state), kCannotBeComputed);
}

// As an angle the mil is 90 / 1600 = 0.05625°, that is 3' 22.5''; as a length it is 25.4 µm.
TEST(Angle, SharesWordsWithTheDoseAndTheMil) {
  ExpectListed({
      {"1 rad", "0.01   Gy   [gray, J/kg]  (absorbed dose)"},
      {"5 mrad", "5E-05   Gy   [gray, J/kg]  (absorbed dose)"},
      {"5 Mrad", "50000   Gy   [gray, J/kg]  (absorbed dose)"},
      {"5 Mrad", "5000000   rad  [radian]"},
      {"5 mrad", "0.005   rad  [radian]"},
      {"1 mil", "25.4   mum  [microns, µm]"},
      {"1 mil", "0° 3' 22.5'' "},
  });
  EXPECT_THAT(Enter("1 grad"), Not(Contains(HasSubstr("dose"))));
}

}  // namespace
}  // namespace vardelo
