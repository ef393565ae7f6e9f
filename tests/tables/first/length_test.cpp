/*
 * Checks lengths, feet with inches, the apostrophe marks and areas. Many inputs that name one size
 * in different units are compared with a single expected line, so a wrong factor shows up by its
 * input. Other cases fix how the size of a value selects the units listed, and how a second number
 * joins the first.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

TEST(Length, MeetsItsDefinitions) {
  for (const char* input : {"0.001 km", "0.01 hm", "0.1 dam", "10 dm", "100 cm", "1000 mm",
                            "1e6 µm", "1e9 nm", "1e10 Å", "1e10 å", "1e12 pm", "1e15 fermi"}) {
    EXPECT_THAT(Enter(input), Contains("1   m")) << input;
  }
  // The 1200 m case rests on the survey foot, which is 1200/3937 m. The reciprocal units are
  // densities of lines: 1 dot/µm is 25400 dots in an inch of 25400 µm.
  ExpectListed({
      {"1 ly", "9460730000000   km"},
      {"1 AU", "149597870   km"},
      {"1 parsec", "30856780000000   km"},
      {"1200 m", "3937   ft  (US survey)"},
      {"1 yd", "36   in  [inch, Zoll, pouce]"},
      {"1 in", "1/12   ft  [foot, Fuss, pied]"},
      {"1000 µin", "1   mil"},
      {"250 m^-1", "2.5   kayser"},
      {"1 dot/µm", "25400   ppi  [pixel/in]   (scanner)"},
      {"254 dpi", "10   line/mm"},
      {"10 pixel/mm", "100   pixel/cm"},
  });
}

// Each input of the loop is 360 ft, and 360 * 0.3048 = 109.728 m. For example, 96 ells of 45 in
// and 1080 hands of 4 in are both 4320 in.
TEST(Length, ListsOldMeasuresInTheirFamily) {
  for (const char* input :
       {"1/2 cable", "6/11 furlong", "1 skein", "18 ropes", "360/16.5 rod", "60 fathoms", "96 ells",
        "144 paces", "240 cubits", "480 spans", "1080 hands", "1440 palms", "51840 lines"}) {
    EXPECT_THAT(Enter(input), Contains("109.728   m    [meter, metre]")) << input;
  }
  // A chain is listed by two definitions. In the Gunter chain 100 links are 66 ft or 22 yd, and
  // the Ramden line must appear for the same input.
  ExpectListed({
      {"12 points", "1   pica"},
      {"1 pica", "12   point   [Punkt, point]"},
      {"1 chain", "1   ch   [chain (Ramden)]"},
      {"1 chain", "1   ch   [chain (Gunter)]"},
      {"100 links", "1   ch   [chain (Ramden)]"},
      {"100 links", "22   yd   [yard]"},
  });
}

// The limit itself still gets the short listing of 5 lines, and a light year with a minus does
// too, since a negative value is not above the limit.
TEST(Length, ListsAstronomicalUnitsAboveTenKilometres) {
  EXPECT_EQ(Enter("10 km").size(), 5);
  EXPECT_EQ(Enter("10.5 km").size(), 12);
  EXPECT_EQ(Enter("-1 ly").size(), 5);
}

// 10 mm is 6.3 sixteenths of an inch, so the hint names 6/16 = 3/8 in, which is 9.525 mm. 0.1 mm
// is 3.937 mil, hence 3.9 mil or 0.09906 mm.
TEST(Length, HintsAtTheNearestSixteenthInchOrTenthMil) {
  ExpectListed({
      {"1cm", "  ( 9.525 mm = 3/8   in  [inch, Zoll, pouce] )"},
      {"0.1mm", "  ( 0.09906 mm = 3  9/10   mil )"},
      {"0.1mm", "  ( 99.06 µm = 3  9/10   mil )"},
  });
  // No hint is given for an exact inch, for a negative length or for these other sizes.
  for (const char* input : {"100cm", "25.4mm", "1.2mm", "1mm", "1µm", "-5mm"}) {
    EXPECT_THAT(Enter(input), Not(Contains(StartsWith("  ( ")))) << input;
  }
}

// A bare number after the feet counts as inches, so 6 ft 2 is 74 in, or 187.96 cm. The fraction in
// 2 1/3 must survive into the line for feet and inches.
TEST(Foot, AddsTheInchesAfterIt) {
  for (const char* input : {"6 ft 2 in", "6 ft 2", "6'2''", "6 fuss 2 zoll", "6 pieds 2 pouces"}) {
    EXPECT_THAT(Enter(input), Contains("187.96   cm")) << input;
  }
  ExpectListed({
      {"6 ft  2 1/3 in", "6 ft  2  1/3 in"},
      {"6 ft  2 1/3 in", "6 ft  (US survey)  2  1/3 in"},
      {"3937 ft", "1200   m"},
  });
}

TEST(Foot, TakesTheSignOfTheFeet) {
  // 6 ft 2 in is 6 * 12 + 2 = 74 in, or 74 * 0.0254 = 1.8796 m.
  for (const char* input : {"-6 ft 2 in", "-6 ft -2 in", "-6 fuss 2 zoll", "-6' 2''"}) {
    EXPECT_THAT(Enter(input), IsSupersetOf({"-74   in  [inch, Zoll, pouce, '']", "-1.8796   m"}))
        << input;
  }
  // The minus of -0 ft still turns 2 in into -2 in, so it cannot be found by comparing the feet
  // with zero. With positive feet, negative inches subtract: 72 - 2 = 70 in.
  ExpectListed({
      {"-6 ft 2 in", "-6 ft  2 in"},
      {"-6 ft -2 in", "-6 ft  2 in"},
      {"-6 ft 2 in", "-6.16666666666667   ft  [foot, Fuss, pied, ']"},  // 74 / 12
      {"-6 ft 2 in", "-2  1/18   yd  [yard]"},                          // 74 / 36
      {"-0 ft 2 in", "-0 ft  2 in"},
      {"-0 ft 2 in", "-2   in  [inch, Zoll, pouce, '']"},
      {"6 ft -2 in", "70   in  [inch, Zoll, pouce, '']"},
  });
}

// The whole listings are compared, so the 20 cm may neither change the length nor add a line.
TEST(Foot, IgnoresAPairInAnotherUnit) { EXPECT_EQ(Enter("6 ft 20 cm"), Enter("6 ft")); }

// A single mark is read as feet or minutes, a double one as inches or seconds: 30'' is 30 * 2.54 =
// 76.2 cm and also half a minute. The split line leaves 75 minutes as typed and does not carry
// them into degrees.
TEST(Apostrophe, AlsoMarksMinutesAndSeconds) {
  ExpectListed({
      {"75' 2''", "0 °  75 '  2 ''"},
      {"90'", "1.5   °  [deg]"},
      {"6' 30 s", "6.5   '   [min, minute]"},
      {"30''", "76.2   cm"},
      {"30''", "0.5   '"},
  });
}

// Same rule as for feet: a leading minus covers both numbers, even in -0' 30'', whereas 6' -30''
// is 6 - 0.5 = 5.5 minutes.
TEST(Apostrophe, TakesTheSignOfTheMinutes) {
  ExpectListed({
      {"-6' 2''", "-0 °  6 '  2 ''"},
      {"-6' 2''", "-6.03333333333333   '"},          // 6 + 2 / 60
      {"-6' 2''", "-0.100555555555556   °  [deg]"},  // 6.0333... / 60
      {"-6' 2''", "-6.03333333333333   '   [min, minute]"},
      {"-0' 30''", "-0.5   '   [min, minute]"},
      {"6' -30''", "5.5   '   [min, minute]"},
  });
}

TEST(Area, MeetsItsDefinitions) {
  for (const char* input : {"1e-6 km2", "1e-4 hm2", "0.01 dam2", "100 dm2", "1e4 cm2", "1e6 mm2",
                            "1e12 µm2", "1e18 nm2"}) {
    EXPECT_THAT(Enter(input), Contains("1   m2")) << input;
  }
  // Each input is one square foot, 0.3048 * 0.3048 m2.
  for (const char* input : {"1/9 yd2", "1 sq ft", "144 in2", "144e6 mil2"}) {
    EXPECT_THAT(Enter(input), Contains("0.09290304   m2")) << input;
  }
  // Each input is one acre; a section has 640 of them and a township has 36 sections.
  for (const char* input : {"1 acre", "4 roods", "10 sq chain", "160 sq rod", "1e5 sq link",
                            "1/640 section", "1/640/36 township"}) {
    EXPECT_THAT(Enter(input), Contains("4046.8564224   m2  [ca, centare]")) << input;
  }
  ExpectListed({
      {"1 ha", "100   a  [ar, are, dam2]"},
      {"3 ares", "300   m2  [ca, centare]"},
      {"1 barn", "100   fm2"},
  });
}

// The line count and the first and last lines stand for the layout. Two negative hectares still
// run down to fm2: -2e4 m2 * 1e30 = -2e34.
TEST(Area, ListsTheUnitsThatSuitItsSize) {
  EXPECT_EQ(Enter("1 ca").size(), 16);
  EXPECT_EQ(Enter("36 sections").front(), "1   township");
  EXPECT_EQ(Enter("-2 ha").back(), "-2E+34   fm2");
}

}  // namespace
}  // namespace vardelo
