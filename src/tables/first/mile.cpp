/*
 * Lists miles, leagues and square and cubic miles in the meanings the word can have. Because a
 * mile may be international, US survey or nautical, the unit words carry no factor: the typed
 * number reaches the lister, and each reading applies its own mile. Words that name the sea mile
 * skip the two land readings. Squares and cubes share one routine, driven by the tables kSquares
 * and kCubes, which hold plain lengths to be raised to the table's exponent.
 */
#include <cmath>

#include "families/listers.h"
#include "numeric/measures.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// A mile may be any of three, so the value stays as typed and is listed in each reading.
constexpr Unit kMileUnits[] = {
    {{u"mi", u"mile", u"meilen", u"mille", u"meile"}, AsTyped},
};

// The first line prints the count itself, so the typed number doesn't change in a trip through
// metres and back.
void ListInternationalMiles(double miles, ResultList& out) {
  const double metres = miles * kMile;
  out.Decimal(miles, u"   mile   [mi]   (international)");
  out.Fraction(metres / kSurveyMile, u"   mile  (US survey)");
  out.Fraction(metres / kSeaMile, u"   sea mile  (nautical, Int.)");
  out.Decimal(miles * (kMile / 1000), u"   km");
  out.Decimal(metres, u"   m");
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kFoot, u"   ft  [foot, Fuss, pied]");
}

void ListSurveyMiles(double miles, ResultList& out) {
  const double metres = miles * kSurveyMile;
  out.Decimal(miles, u"   mile  (US survey)");
  out.Fraction(metres / kMile, u"   mile");
  out.Fraction(metres / kSeaMile, u"   sea mile  (nautical, Int.)");
  out.Decimal(miles * (kSurveyMile / 1000), u"   km");
  out.Decimal(metres, u"   m");
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kFoot, u"   ft  [foot, Fuss, pied]");
  // Needs no metres: a survey mile is 5280 survey feet, just as the international mile is 5280
  // international feet.
  out.Fraction(miles * 5280, u"   ft  (US survey)");
}

void ListSeaMiles(double miles, ResultList& out) {
  const double metres = miles * kSeaMile;
  out.Decimal(miles, u"   sea mile  [Seemeile, mille marin]  (nautical, Int.)");
  out.Fraction(metres / kSurveyMile, u"   mile  (US survey)");
  out.Fraction(metres / kMile, u"   mile   [mi]   (Int.)");
  out.Decimal(miles * (kSeaMile / 1000), u"   km");
  out.Decimal(metres, u"   m");
}

void ListMiles(double miles, const State&, ResultList& out) {
  ListInternationalMiles(miles, out);
  out.Separator();
  ListSurveyMiles(miles, out);
  out.Separator();
  ListSeaMiles(miles, out);
}

// The international sea mile; the same number is also listed as admiralty miles.
constexpr Unit kSeaMileUnits[] = {
    {{u"seemeile", u"seemeilen", u"sea mile", u"seamile", u"naut mile", u"nautical mile",
      u"mille marin", u"milles marin", u"mille naut", u"milles nautique"},
     AsTyped},
};

void ListNamedSeaMiles(double miles, const State&, ResultList& out) {
  const double metres = miles * kSeaMile;
  out.Decimal(miles, u"   sea mile  [Seemeile, mille marin]  (nautical, Int.)");
  out.Decimal(metres / kSurveyMile, u"   mile  (US survey)");
  out.Decimal(metres / kMile, u"   mile");
  out.Decimal(miles * (kSeaMile / 1000), u"   km");
  out.Decimal(metres, u"   m");
  out.Decimal(metres / kYard, u"   yd  [yard]");
  out.Decimal(metres / kFoot, u"   ft  [foot, Fuss, pied]");
  out.Separator();
  // The 1 says that the unit is one mile long, where ListLeagues passes 3.
  ListNauticalArcAdmiralty(miles, 1, out, kShowAll);
}

// A league is three miles, at sea or on land.
constexpr Unit kLeagueUnits[] = {
    {{u"league"}, AsTyped},
};

void ListLeagues(double leagues, const State&, ResultList& out) {
  ListNauticalArcInternational(leagues, 3, out);
  ListNauticalArcAdmiralty(leagues, 3, out);

  // A land league is 3 * 5280 = 15840 ft, so one league is 4828.032 m here; the calls above count
  // it as three sea miles instead.
  const double metres = leagues * 15840 * kFoot;
  out.Fraction(leagues, u"   league   (Int.)");
  out.Fraction(leagues * 3, u"   mi   [mile]   (Int.)");
  out.Decimal(metres / 1000, u"   km");
  out.Decimal(metres, u"   m    [meter, metre]");
}

// Square and cubic miles stay as typed too, and are listed alike but for their labels.
constexpr Unit kSquareMileUnits[] = {
    {{u"mi2", u"miles2", u"mile2", u"milles2", u"mille2", u"meilen2", u"meile2"}, AsTyped},
};
// Words that name the sea mile have a row of their own, since ListSeaMilePower gives them just the
// nautical reading.
constexpr Unit kSquareSeaMileUnits[] = {
    {{u"seemeile2", u"seemeilen2", u"sea mile2", u"naut mile2", u"nautical mile2"}, AsTyped},
};
constexpr Unit kCubicMileUnits[] = {
    {{u"mi3", u"mile3", u"miles3", u"milles3", u"meilen3", u"mille3", u"meile3"}, AsTyped},
};
constexpr Unit kCubicSeaMileUnits[] = {
    {{u"seemeile3", u"seemeilen3", u"sea mile3", u"naut mile3", u"nautical mile3"}, AsTyped},
};

// A length, and the label of its square or cube.
struct Side {
  // The length of one side, not yet raised: ListPowerReading squares or cubes it.
  double metres;
  TextView label;
};

struct MilePower {
  int exponent;
  Side mileInFull;  // Heads the international reading.
  Side mile;
  Side surveyMile;
  Side seaMile;
  TextView kilometreLabel;
  TextView metreLabel;
  Side yard;
  Side foot;
};

// The entries mileInFull and mile hold the same length and differ in the label: the long one heads
// the international reading, the short one marks a comparison line in the others.
constexpr MilePower kSquares = {
    .exponent = 2,
    .mileInFull = {kMile, u"   mi2   [section]   (sq. mile, Internat.)"},
    .mile = {kMile, u"   mi2"},
    .surveyMile = {kSurveyMile, u"   mi2   (US survey)"},
    .seaMile = {kSeaMile, u"   mi2   (nautical)"},
    .kilometreLabel = u"   km2",
    .metreLabel = u"   m2",
    .yard = {kYard, u"   yd2   (sq. yard)"},
    .foot = {kFoot, u"   ft2   (sq. foot)"},
};

constexpr MilePower kCubes = {
    .exponent = 3,
    .mileInFull = {kMile, u"   mi3  (cubic mile, Internat.)"},
    .mile = {kMile, u"   mi3"},
    .surveyMile = {kSurveyMile, u"   mi3  (US survey)"},
    .seaMile = {kSeaMile, u"   mi3  (nautical)"},
    .kilometreLabel = u"   km3",
    .metreLabel = u"   m3",
    .yard = {kYard, u"   yd3  (cubic yard)"},
    .foot = {kFoot, u"   ft3  (cubic foot)"},
};

// Lists one reading: the typed value under the label of `mile`, then the other miles in the order
// the caller gives them, then km, m, yards and feet.
void ListPowerReading(double value, const MilePower& power, const Side& mile,
                      std::initializer_list<Side> otherMiles, ResultList& out) {
  const auto raised = [&](double length) { return std::pow(length, power.exponent); };
  // The factor is the side raised to the power: one international square mile is 1609.344 *
  // 1609.344, about 2589988 m2.
  const double siValue = value * raised(mile.metres);
  out.Decimal(value, mile.label);
  for (const Side& other : otherMiles) out.Decimal(siValue / raised(other.metres), other.label);
  // The side is turned into km before it is raised, so the scale follows the exponent: 1e6 for
  // squares, 1e9 for cubes.
  out.Decimal(value * raised(mile.metres / 1000), power.kilometreLabel);
  out.Decimal(siValue, power.metreLabel);
  out.Decimal(siValue / raised(power.yard.metres), power.yard.label);
  out.Decimal(siValue / raised(power.foot.metres), power.foot.label);
}

// The table is a template argument, which leaves a function with the usual lister parameters for
// MileBlocks to name. Such a reference argument needs an object with static storage, so kSquares
// and kCubes can't become ordinary local variables.
template <const MilePower& power>
void ListSeaMilePower(double value, const State&, ResultList& out) {
  ListPowerReading(value, power, power.seaMile, {power.surveyMile, power.mile}, out);
}

template <const MilePower& power>
void ListMilePower(double value, const State& state, ResultList& out) {
  ListPowerReading(value, power, power.mileInFull, {power.surveyMile, power.seaMile}, out);
  out.Separator();
  ListSeaMilePower<power>(value, state, out);
  out.Separator();
  ListPowerReading(value, power, power.surveyMile, {power.mile, power.seaMile}, out);
}

}  // namespace

std::vector<UnitBlock> MileBlocks() {
  return {
      {kMileUnits, ListMiles},
      {kSeaMileUnits, ListNamedSeaMiles},
      {kLeagueUnits, ListLeagues},
      {kSquareMileUnits, ListMilePower<kSquares>},
      {kSquareSeaMileUnits, ListSeaMilePower<kSquares>},
      {kCubicMileUnits, ListMilePower<kCubes>},
      {kCubicSeaMileUnits, ListSeaMilePower<kCubes>},
  };
}

}  // namespace vardelo
