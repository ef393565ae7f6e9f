/*
 * Checks how times typed as one or more number and unit pairs are added up, signed, broken down
 * into weeks to seconds and listed. The first pair decides the sign and whether the sum is a time
 * at all. Short symbols such as s, min, h and ps also have readings outside time, and h after
 * digits marks a hexadecimal number, which the last two tests cover.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Builds the full seconds line, with its list of names, because Contains compares whole lines and
// not parts of them.
std::string Seconds(const std::string& number) {
  return number + "   s  [sec, second, Sekunde, seconde]";
}

TEST(Duration, MeetsItsDefinitions) {
  for (const char* input :
       {"1/7 week", "1 Tag", "24 hours", "1440 Minuten", "86.4 ks", "86400 Sekunden", "864e5 ms",
        "864e8 µs", "864e10 shakes", "864e11 ns"}) {
    EXPECT_THAT(Enter(input), Contains(Seconds("86400"))) << input;
  }
}

// A later pair counts only if its unit is a time: 1 d 2 semaines is 1 + 14 = 15 days, while the 2
// kg after 1 d is dropped.
TEST(Duration, AddsFurtherPairsByTheirWords) {
  ExpectListed({
      {"1 d 6 h", "1  1/4   d  [day]"},
      {"2 d 3 stunden", "51h 0min 0s"},
      {"1 d 2 hours", "26h 0min 0s"},
      {"1 d 2 semaines", "15   d  [day, Tag, jour]"},
      {"1 we 2 days 3 hrs 4 minutes 5 seconds", "1we 2d 3h 4min 5s"},
      {"1 d 2 kg", "24h 0min 0s"},
  });
}

// The tropical year of 31556925.45 s is 365 days and 20925.45 s, or 5h 48min 45.45s. Further pairs
// are added to both years. Zero years are the same in both, and their listing has no separator.
TEST(Duration, ListsAYearAsTropicalAndAs365Days) {
  EXPECT_THAT(Enter("1 y"), IsSupersetOf({"52we 1d 5h 48min 45.45s", "52we 1d 0h 0min 0s"}));
  EXPECT_THAT(Enter("1 y 1 d 2 we 3 h 5 minutes"),
              IsSupersetOf({"54we 2d 8h 53min 45.45s", "54we 2d 3h 5min 0s"}));
  EXPECT_THAT(Enter("0 y"), Not(Contains(kSeparator)));
}

// 604799.9998 s rounds up to a whole week, so the carry has to run through every smaller unit. A
// negative time keeps its minus even before zero weeks.
TEST(Duration, BreaksDownWithCarry) {
  ExpectListed({
      {"61 min", "1h 1min 0s"},
      {"366 d", "52we 2d 0h 0min 0s"},
      {"604799.9998 sec", "1we 0d 0h 0min 0s"},
      {"-1 s", "-0we 0d 0h 0min 1s"},
  });
}

// After a negative first pair the rest add to its size whatever their own sign, so -1 d 2 h -3 min
// 4 s is -(26h 3min 4s). After a positive one a minus subtracts: 60 - 30 = 30 min.
TEST(Duration, TakesTheSignOfItsFirstPair) {
  ExpectListed({
      {"-1 h 30 min", "-90   min  [minute]"},
      {"-1 h 30 min", "-5400   s  [sec, second, Sekunde, seconde]"},
      {"-1h 2min 45s", "-62.75   min  [minute]"},  // 60 + 2 + 45 / 60
      {"-1 d 2 h -3 min 4 s", "-0we 1d 2h 3min 4s"},
      {"-1 d 2 h -3 min 4 s", "-26h 3min 4s"},
      {"-0 h 30 min", "-30   min  [minute]"},
      {"1 h -30 min", "30   min  [minute]"},
      {"-90 min", "-1h 30min 0s"},
      {"-90 min", "-0we 0d 1h 30min 0s"},
      // 365 d + 1 d, then the tropical year 31556925.45 s + 86400 s.
      {"-1 y 1 d", "-366   d  [day, Tag, jour]"},
      {"-1 y 1 d", "-31643325.45   s  [sec, second, Sekunde, seconde]"},
  });
}

// The other readings need the bare symbol and a single pair. A longer word such as sec, or a
// second pair, settles the input as a time, and then no separator is listed.
TEST(Duration, SharesItsShortWordsWithOtherUnits) {
  ExpectListed({
      {"5 s", "5000   l   [liter, litre]"},
      {"5 s", "0.2   Ω   [volt/ampere, V/A, kg*m2/s3/A2]"},
      {"60 min", "1   dr   [dram]   (US fluids)"},
      {"2 h", "2000000000   abhenry   [EMUinductance]"},
  });
  for (const char* input : {"5 sec", "5 s 3 d", "5 minutes", "5 min 3 s", "5 hours"}) {
    EXPECT_THAT(Enter(input), Not(Contains(kSeparator))) << input;
  }
  EXPECT_THAT(Enter("1 h 30 min"), Not(Contains(HasSubstr("henry"))));
}

// The horsepower is 75 kgf*m/s, so it follows gravity: 2 * 75 * 9.8 = 1470 W. The same word is
// also the picosecond.
TEST(Duration, ReadsPsAsHorsepowerAtTheLocalGravity) {
  State state;
  state.gLocalGravity = 9.8;
  EXPECT_THAT(Enter("2 ps", state), IsSupersetOf({"0.002   ns", "1470   W  [watt]"}));
}

// 126h is 1 * 256 + 2 * 16 + 6 = 294, and 41h is 65, the code of A. The listing of 4096 ends at
// its decimal line, with no roman numeral after it.
TEST(Hexadecimal, ReadsTheDigitsBeforeH) {
  ExpectListed({
      {"126h", "294     base 10  (decimal)"},
      {"126h", "CCXCIV      (roman)"},
      {"41 H", "A      (ASCII)"},
      {"-10h", "-16     base 10  (decimal)"},
      {"0.5 h", "0     base 16   [h, hex]"},
  });
  EXPECT_EQ(Enter("1000h").back(), "4096     base 10  (decimal)");
}

// The limit applies to the value as well as to the digits typed: fourteen hexadecimal nines are
// about 4.3e16. The number is then left out, and the separator before it stays as the last line.
TEST(Hexadecimal, ListsNoNumberBeyondFifteenDigits) {
  for (const char* input : {"99999999999999h", "1e15h", "-1e15h"}) {
    EXPECT_EQ(Enter(input).back(), kSeparator) << input;
  }
  // Nor is the time in seconds a number.
  EXPECT_EQ(Enter("1e306 h"), kCannotBeComputed);
}

}  // namespace
}  // namespace vardelo
