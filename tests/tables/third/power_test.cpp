/*
 * Checks power units and related quotients. Case decides between mega and milli, the calorie and
 * Btu have two values, and units built on a weight force change with the local gravity held in
 * State.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

// Both Btu values are covered: 60 btu/min gives 1055.06 W by the international table, 3600 btu/h
// gives 1054.35 W thermochemically.
TEST(Power, MeetsItsDefinitions) {
  ExpectListed({
      {"1 erg/s", "100   nW"},
      {"75 kgf*m/s", "1   hp  [horsepower, CV, PS]  (metric)"},
      {"1 ft*lbf/min", "60   lbf*ft/h"},
      {"1 lbf*ft/h", "1/60   lbf*ft/min"},
      {"60 btu/min", "1055.05585262   W   [watt, J/s]"},
      {"3600 btu/h", "1054.35026448889   W   [watt, J/s]"},
      {"1 kcal/h", "1.163   W"},
      {"60 cal/min", "4.184   W"},
      {"2 hp", "1470.9975   W  [watt]"},
      {"2 cv", "19.619   kW"},
  });
}

TEST(Power, ReadsThePrefixInTheCaseTyped) {
  ExpectListed({
      {"1 pW", "0.001   nW"},
      {"1 PW", "1000   TW"},
      {"3 µW", "3   muW   [µW]"},
      {"5 mW", "5   mW"},
      {"5 MW", "5   MW"},
  });
  EXPECT_THAT(Enter("5 mW"), testing::Not(testing::Contains(kSeparator)));
}

// Builds the expected listing from the mega one, so "5 mw" must repeat it in full before the
// separator and the milli lines.
TEST(Power, ListsLowerCaseAsMegaThenMilli) {
  Lines expected = Enter("5 MW");
  expected.insert(expected.end(), {kSeparator, "0.005   W", "5   mW"});
  EXPECT_EQ(Enter("5 mw"), expected);
}

TEST(Power, TakesCapitalCalForTheKilocalorieOnce) {
  EXPECT_EQ(Enter("1 Cal/h"), Enter("1 kcal/h"));
  EXPECT_EQ(Enter("1 kCal/h"), Enter("1 kcal/h"));
}

TEST(Power, WeightForcesFollowTheLocalGravity) {
  State state;
  state.gLocalGravity = 10;
  EXPECT_THAT(Enter("1 hp", state), testing::IsSupersetOf({"760.402249068   W  [watt]",
                                                           "750   W  [watt]", "746   W  [watt]"}));
  EXPECT_THAT(Enter("1 ft*lbf/s", state),
              testing::IsSupersetOf({"1.38254954376   W", "1   lbf*ft/s"}));
  EXPECT_THAT(Enter("1 kW", state), testing::Contains("100   kgf*m/s"));
  EXPECT_THAT(Enter("1 kgf/m/s", state), testing::Contains("0.01   kW/m2   [mW/mm2]"));
  EXPECT_THAT(Enter("1 lbf*ft/lb", state),
              testing::IsSupersetOf({"3048   mJ/kg", "12   lbf*in/lb"}));
}

}  // namespace
}  // namespace vardelo
