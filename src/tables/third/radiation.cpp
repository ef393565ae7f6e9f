/*
 * Converts radioactivity, radiation exposure and radiation dose. Each quantity has a table that
 * brings the typed value to becquerels, coulombs per kilogram or grays, and a list function that
 * divides that value by the size of each output unit. The constants serve both directions, so a
 * change to one moves input and output together.
 */
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

constexpr double kCurie = 3.7e10;       // Bq
constexpr double kRoentgen = 0.000258;  // C/kg
constexpr double kRem = 0.01;           // Sv; also the rad in Gy

// Radioactivity, in becquerels.
constexpr Unit kRadioactivityUnits[] = {
    {{u"bq", u"becquerel", u"bequerel", u"bekerel"}, AsTyped},
    {{u"cu", u"curie"}, Times<kCurie>},
    {{u"ncu", u"mucu", u"mcu"}, Prefixed<Times<kCurie>>},
};

// 1 mCu arrives as 3.7e7 Bq and is divided by 3.7e10 * 0.001, which gives 1 mCu again.
void ListRadioactivity(double becquerels, const State&, ResultList& out) {
  out.Decimal(becquerels, u"   Bq   [becquerel]");
  out.Decimal(becquerels / kCurie, u"   Cu   [curie]");
  out.Decimal(becquerels / (kCurie * 0.001), u"   mCu");
  out.Decimal(becquerels / (kCurie * 1e-6), u"   µCu   [muCu]");
  out.Decimal(becquerels / (kCurie * 1e-9), u"   nCu");
}

// Exposure to ionising radiation, in coulombs per kilogram.
constexpr Unit kExposureUnits[] = {
    {{u"c/kg", u"coulomb/kg", u"a*s/kg"}, AsTyped},
    {{u"c/g", u"coulomb/g", u"a*s/g"}, Times<1000>},
    {{u"rg", u"roentgen", u"röntgen", u"reuntgen"}, Times<kRoentgen>},
};

// A gram is a thousandth of a kilogram, so the figure per gram is the smaller one: 1 Rg is
// 0.000258 C/kg or 2.58e-7 C/g.
void ListExposure(double coulombsPerKg, const State&, ResultList& out) {
  out.Decimal(coulombsPerKg / kRoentgen, u"   Rg   [roentgen]");
  out.Decimal(coulombsPerKg, u"   C/kg   [A*s/kg]");
  out.Decimal(coulombsPerKg / 1000, u"   C/g   [A*s/g]");
}

// Radiation dose, in grays. A sievert is taken as one gray.
constexpr Unit kDoseUnits[] = {
    {{u"gy", u"gray", u"sv", u"sievert"}, AsTyped},
    {{u"mugy", u"mgy", u"musv", u"msv"}, PrefixStep},
    {{u"rem"}, Times<kRem>},
    {{u"murem", u"mrem"}, Prefixed<Times<kRem>>},
    {{u"cm2/s2"}, Times<1e-4>},
};

void ListDose(double grays, const State&, ResultList& out) {
  out.Decimal(grays, u"   Gy   [gray, J/kg]  (absorbed dose)");
  out.Decimal(grays / 0.001, u"   mGy   (absorbed dose)");
  out.Decimal(grays / kRem, u"   rad   (absorbed dose)");
  // 1e-5 is a thousandth of kRem, so 0.02 Gy gives 2 rad and 2000 mrad.
  out.Decimal(grays / 1e-5, u"   mrad   (absorbed dose)");
  out.Blank();
  // The dose equivalent rows reuse the absorbed dose unchanged, which amounts to a weighting
  // factor of 1. Only the labels tell the two groups apart.
  out.Decimal(grays, u"   Sv   [sievert,  (factor)* J/kg]  (dose equivalent)");
  out.Decimal(grays / 0.001, u"   mSv   (dose equivalent)");
  out.Decimal(grays / kRem, u"   rem   (dose equivalent)");
  out.Decimal(grays / 1e-5, u"   mrem   (dose equivalent)");
  out.Separator();
  out.Decimal(grays, u"   J/kg   [m2/s2]");
  out.Decimal(grays / 1000, u"   J/g");
  // One square metre is 1e4 cm2, so this row multiplies, mirroring the 1e-4 in the table.
  out.Decimal(grays * 1e4, u"   cm2/s2");
}

}  // namespace

std::vector<UnitBlock> RadiationBlocks() {
  return {
      {kRadioactivityUnits, ListRadioactivity},
      {kExposureUnits, ListExposure},
      {kDoseUnits, ListDose},
  };
}

}  // namespace vardelo
