/*
 * Lists casks, timber, dry measures, kitchen measures and ounces whose names often mean different
 * sizes in different systems. A word known to one system carries its size in its table and is
 * listed in that system's units. A word shared by several systems stays as typed, and its lister
 * gives the same count to each system's family lister with the size it has there. Words that also
 * name a mass or an acceleration get those readings in the same listing.
 */
#include "families/listers.h"
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// A volume that one system alone knows is listed in every unit of that system.

// Timber, in cubic feet.
constexpr Unit kTimberUnits[] = {
    {{u"rod3"}, Sized<1000>},
    {{u"cord"}, Sized<128>},
};

// Casks, in US liquid gallons.
constexpr Unit kCaskUnits[] = {
    {{u"tun"}, Sized<252>},
    {{u"puncheon"}, Sized<84>},
    {{u"hogshead"}, Sized<63>},
};

// Old British measures, in imperial gallons.
constexpr Unit kOldBritishUnits[] = {
    {{u"last"}, Sized<640>},        {{u"butt"}, Sized<126>},
    {{u"seam"}, Sized<64>},         {{u"coomb"}, Sized<32>},
    {{u"bag"}, Sized<24>},          {{u"kilderkin"}, Sized<18>},
    {{u"buckett"}, Sized<4>},       {{u"pottle", u"quartern"}, Sized<0.5>},
    {{u"noggin"}, Sized<1.0 / 32>},
};

// The others are listed once for each system that knows them, with their size in its gallons or
// pounds.

constexpr Unit kBarrelUnits[] = {
    {{u"barrel", u"barril", u"baril", u"bbl"}, AsTyped},
};

void ListBarrels(double barrels, const State&, ResultList& out) {
  // The oil barrel holds 42 gallons of 231 cubic inches.
  const double cubicMetres = kCubicInch * 231 * (barrels * 42);
  // The typed number counts as oil barrels here. One holds 42 * 231 = 9702 cubic inches, about
  // 0.159 m3.
  out.Fraction(barrels, u"   bbl   [barrel]   (US oil/Oel/pétrole)");
  out.Decimal(cubicMetres, u"   m3    [m^3]");
  out.Decimal(cubicMetres * 1000, u"   l   [liter, litre, dm3]");
  out.Separator();
  // The same count is now read as barrels of 31.5 US liquid, 36 imperial and 26.25 US dry gallons,
  // so these listings agree neither with the oil barrel nor with each other.
  ListUsLiquidVolumes(barrels, 31.5, out);
  ListImperialVolumes(barrels, 36, out);
  ListUsDryVolumes(barrels, 26.25, out);
}

constexpr Unit kBushelUnits[] = {
    {{u"bushel", u"bu"}, AsTyped},
};
constexpr Unit kPeckUnits[] = {
    {{u"peck", u"pk"}, AsTyped},
};

// Both systems take the same number of gallons, but not of the same gallon: a bushel of 8 is about
// 36.37 litres in imperial and 35.24 litres in US dry measure.
template <auto gallons>
void ListDryMeasure(double value, const State&, ResultList& out) {
  ListImperialVolumes(value, gallons, out);
  ListUsDryVolumes(value, gallons, out);
}

constexpr Unit kFirkinUnits[] = {
    {{u"firkin"}, AsTyped},
};
constexpr Unit kGillUnits[] = {
    {{u"gil", u"gill"}, AsTyped},
};
constexpr Unit kMinimUnits[] = {
    {{u"minim"}, AsTyped},
};

// The imperial size defaults to the US one and needs its own argument only where the gallon is
// divided differently. Fractions must be written as 1.0 / 32, since 1 / 32 would be an integer 0.
template <auto usGallons, auto imperialGallons = usGallons>
void ListLiquidMeasure(double value, const State&, ResultList& out) {
  ListUsLiquidVolumes(value, usGallons, out);
  ListImperialVolumes(value, imperialGallons, out);
}

constexpr Unit kGallonUnits[] = {
    {{u"gallon", u"gall"}, AsTyped},
};
constexpr Unit kQuartUnits[] = {
    {{u"quart", u"qt"}, AsTyped},
};
constexpr Unit kPintUnits[] = {
    {{u"pt", u"pint"}, AsTyped},
};

// Adds the US dry reading for the gallon, quart and pint, which are also dry measures there.
template <auto gallons>
void ListLiquidOrDryMeasure(double value, const State& state, ResultList& out) {
  ListLiquidMeasure<gallons>(value, state, out);
  ListUsDryVolumes(value, gallons, out);
}

// The gallon's symbol is also the gal, an acceleration.
constexpr Unit kGalUnits[] = {
    {{u"gal"}, AsTyped},
};

void ListGallonsAndGals(double value, const State& state, ResultList& out) {
  // The volumes come first, with "gal" read as one gallon in each of the three systems.
  ListLiquidOrDryMeasure<1>(value, state, out);

  // A gal is 1 cm/s2, so 980.665 of them make 9.80665 m/s2, which is 1 g in the standard row
  // below.
  const double acceleration = value * 0.01;  // m/s2
  out.Fraction(acceleration / 0.01, u"   gal   [cm/s2]");
  out.Fraction(acceleration / 1e-5, u"   mgal");
  out.Decimal(acceleration, u"   m/s2");
  out.FractionLine(acceleration, u"   m/s2");
  out.Fraction(acceleration / kStandardGravity, u"   g  (standard)");
  // The standard row above has a fixed divisor; this line takes its gravity from the state.
  LocalGravityLine(acceleration, state, out);
}

// Ounce and dram are masses as well as volumes.
constexpr Unit kOunceUnits[] = {
    {{u"ounce", u"once", u"unce", u"unze", u"unzen", u"oz"}, AsTyped},
};

// Masses are sized in pounds and volumes in gallons. The ounce is 1/16 of an avoirdupois but 1/12
// of a troy pound, and 1/128 of a US but 1/160 of an imperial gallon.
void ListOunces(double ounces, const State&, ResultList& out) {
  ListAvoirdupoisMasses(ounces, 1.0 / 16, out);
  ListTroyMasses(ounces, 1.0 / 12, out);
  ListUsLiquidVolumes(ounces, 1.0 / 128, out);
  ListImperialVolumes(ounces, 1.0 / 160, out);
}

constexpr Unit kDrachmUnits[] = {
    {{u"drachm"}, AsTyped},
};

void ListDrachms(double drachms, const State&, ResultList& out) {
  // An imperial gallon has 160 fluid ounces of 8 drachms, which makes 1280.
  ListImperialVolumes(drachms, 1.0 / 1280, out);
}

constexpr Unit kDramUnits[] = {
    {{u"dram"}, AsTyped},
};

void ListDrams(double drams, const State&, ResultList& out) {
  // The sizes follow from the ounces: 128 * 8 = 1024 to the US gallon, 16 * 16 = 256 to the
  // avoirdupois pound and 12 * 8 = 96 to the troy pound.
  ListUsLiquidVolumes(drams, 1.0 / 1024, out);
  ListAvoirdupoisMasses(drams, 1.0 / 256, out);
  ListTroyMasses(drams, 1.0 / 96, out);
}

constexpr Unit kDrachmOrDramUnits[] = {
    {{u"dr"}, AsTyped},
};

// The abbreviation fits both spellings, so the imperial drachm is listed first and then the three
// kinds of dram.
void ListDrachmsAndDrams(double value, const State& state, ResultList& out) {
  ListDrachms(value, state, out);
  ListDrams(value, state, out);
}

}  // namespace

// The first three tables hold sizes in cubic feet, US liquid gallons and imperial gallons, so each
// must stay with the lister of its own system; a hogshead given to the imperial lister would
// become 63 imperial gallons. The minim's divisors are 128 * 8 * 60 = 61440 and 160 * 8 * 60 =
// 76800.
std::vector<UnitBlock> TraditionalVolumeBlocks() {
  return {
      {kTimberUnits, ListFamilyMember<ListCubicVolumes, kShowAll>},
      {kCaskUnits, ListFamilyMember<ListUsLiquidVolumes, kShowAll>},
      {kOldBritishUnits, ListFamilyMember<ListImperialVolumes, kShowAll>},
      {kBarrelUnits, ListBarrels},
      {kBushelUnits, ListDryMeasure<8>},
      {kPeckUnits, ListDryMeasure<2>},
      {kFirkinUnits, ListLiquidMeasure<9>},
      {kGillUnits, ListLiquidMeasure<1.0 / 32>},
      {kMinimUnits, ListLiquidMeasure<1.0 / 61440, 1.0 / 76800>},
      {kGallonUnits, ListLiquidOrDryMeasure<1>},
      {kQuartUnits, ListLiquidOrDryMeasure<1.0 / 4>},
      {kPintUnits, ListLiquidOrDryMeasure<1.0 / 8>},
      {kGalUnits, ListGallonsAndGals},
      {kOunceUnits, ListOunces},
      {kDrachmUnits, ListDrachms},
      {kDramUnits, ListDrams},
      {kDrachmOrDramUnits, ListDrachmsAndDrams},
  };
}

}  // namespace vardelo
