/*
 * Converts charge, dipole moment, and surface and volume charge density, and lists them in SI,
 * EMU, ESU and faraday units. Each of the four quantities has two blocks. One brings the typed
 * value to coulombs, with or without a length part, and lists it from there. The other leaves a
 * value typed in faradays alone, because its size in coulombs depends on the mass scale, and
 * multiplies it out only in the listing. The two helpers near the top hold the lines that the four
 * quantities share.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// A coulomb is an ampere second and the second is the same in these systems, so the current
// factors serve for charge.
constexpr double kAbcoulomb = kAbampere;
constexpr double kStatcoulomb = kStatampere;

// The charge of a mole of electrons, on three scales of atomic mass. A value typed in faradays
// stays as typed and is listed in each reading.
struct Faraday {
  // Size of one faraday on this scale. It divides when coulombs are listed as faradays and
  // multiplies when faradays are listed as coulombs.
  double coulombs;
  // Printed at the end of the label, so that the three faraday lines can be told apart.
  TextView qualifier;
};

constexpr Faraday kFaradays[] = {
    {96487, u"  (base C-12)"},
    {96495.7, u"  (chemical)"},
    {96521.9, u"  (physical)"},
};

// In these two, `lengthUnit` is what follows the unit of charge: "*m", "/m2" or nothing.
void ListInOldChargeUnits(double coulombs, TextView lengthUnit, ResultList& out) {
  // Only the unit of charge is converted. The metre part is the same before and after, so the
  // factors hold for "*m", "/m2" and "/m3" alike, provided the caller passes a value based on
  // whole metres.
  out.Decimal(coulombs / kAbcoulomb, u"   abcoulomb", lengthUnit);
  out.Decimal(coulombs / kStatcoulomb, u"   statcoulomb", lengthUnit);
  // A charge of 96487 coulombs is listed as 1 faraday on the C-12 scale, about 0.99991 on the
  // chemical one and about 0.99964 on the physical one.
  for (const Faraday& faraday : kFaradays) {
    out.Decimal(coulombs / faraday.coulombs, u"   faraday", lengthUnit, faraday.qualifier);
  }
}

void ListFaradayReadings(double faradays, TextView lengthUnit, TextView siLabel, ResultList& out) {
  for (const Faraday& faraday : kFaradays) {
    // Comparing addresses finds the first entry, so separators stand between readings and not
    // before the first. This needs the loop variable to be a reference into the array; a copy
    // would have another address and get a separator every time.
    if (&faraday != kFaradays) out.Separator();
    out.Decimal(faradays, u"   faraday", lengthUnit, faraday.qualifier);
    // `siLabel` must name the coulomb unit with the same length part as `lengthUnit`, since
    // nothing here checks that they agree. Two faradays come out as 192974, 192991.4 and 193043.8
    // coulombs.
    out.Decimal(faradays * faraday.coulombs, siLabel);
  }
}

// Electric charge, in coulombs.
constexpr Unit kChargeUnits[] = {
    {{u"coulomb", u"coul", u"coulom", u"coulon", u"a*s", u"ampère*s", u"ampere*s"}, AsTyped},
    {{u"fc", u"nc", u"muc", u"mc", u"kc"}, PrefixStep},
    {{u"a*min"}, Times<kMinute>},
    {{u"a*h"}, Times<kHour>},
    {{u"abcoulomb", u"abcoulom", u"abcoulon"}, Times<kAbcoulomb>},
    {{u"statcoulomb", u"statcoulom", u"statcoulon"}, Times<kStatcoulomb>},
};

void ListCharge(double coulombs, const State&, ResultList& out) {
  // Multiplying by 1000 is the same as dividing by a millicoulomb: 0.005 coulomb gives 5 mC and
  // 5000 muC.
  out.Decimal(coulombs, u"   coulomb   [C, ampere*s, A*s]");
  out.Decimal(coulombs * 1000, u"   mC");
  out.Decimal(coulombs * 1e6, u"   muC   [µC]");
  out.Decimal(coulombs * 1e9, u"   nC");
  out.Decimal(coulombs * 1e12, u"   pC");
  ListInOldChargeUnits(coulombs, u"", out);
}

constexpr Unit kFaradayUnits[] = {
    {{u"faraday", u"faradai"}, AsTyped},
};

void ListFaradays(double faradays, const State&, ResultList& out) {
  // This separator comes ahead of the first reading, which the helper leaves without one.
  out.Separator();
  ListFaradayReadings(faradays, u"", u"   coulomb   [C, ampere*s, A*s]", out);
}

// The electric dipole moment, in coulomb metres.
constexpr Unit kDipoleMomentUnits[] = {
    {{u"c*m", u"coulomb*m", u"a*s*m", u"ampere*s*m", u"ampère*s*m"}, AsTyped},
    {{u"c*cm"}, Times<0.01>},
    {{u"c*mm"}, Times<0.001>},
    {{u"abcoulomb*m"}, Times<kAbcoulomb>},
    {{u"statcoulomb*m"}, Times<kStatcoulomb>},
};

void ListDipoleMoment(double coulombMetres, const State&, ResultList& out) {
  out.Decimal(coulombMetres, u"   C*m   [coulomb*m, ampere*s*m, A*s*m]");
  // A centimetre is a smaller arm, so the number grows: 1 C*m is 100 C*cm.
  out.Decimal(coulombMetres / 0.01, u"   C*cm");
  out.Decimal(coulombMetres / 0.001, u"   C*mm");
  ListInOldChargeUnits(coulombMetres, u"*m", out);
}

constexpr Unit kFaradayMetreUnits[] = {
    {{u"faraday*m"}, AsTyped},
};

void ListFaradayMetres(double faradayMetres, const State&, ResultList& out) {
  ListFaradayReadings(faradayMetres, u"*m", u"   C*m   [ampere*s*m, A*s*m]", out);
}

// Surface charge density, in coulombs per square metre.
constexpr Unit kSurfaceChargeUnits[] = {
    {{u"c/m2", u"coulomb/m2", u"a*s/m2", u"ampere*s/m2", u"ampère*s/m2"}, AsTyped},
    {{u"c/cm2"}, OverSquare<0.01>},
    {{u"c/mm2"}, OverSquare<0.001>},
    {{u"abcoulomb/m2"}, Times<kAbcoulomb>},
    {{u"statcoulomb/m2"}, Times<kStatcoulomb>},
};

void ListSurfaceCharge(double coulombsPerM2, const State&, ResultList& out) {
  out.Decimal(coulombsPerM2, u"   C/m2   [ampere*s/m2, A*s/m2]");
  // The divisor is one C/cm2 expressed in C/m2, which is 10000, so 10000 C/m2 is listed as 1
  // C/cm2.
  out.Decimal(coulombsPerM2 / PerSquare(0.01), u"   C/cm2");
  out.Decimal(coulombsPerM2 / PerSquare(0.001), u"   C/mm2");
  ListInOldChargeUnits(coulombsPerM2, u"/m2", out);
}

constexpr Unit kFaradayPerAreaUnits[] = {
    {{u"faraday/m2"}, AsTyped},
};

void ListFaradaysPerArea(double faradaysPerM2, const State&, ResultList& out) {
  ListFaradayReadings(faradaysPerM2, u"/m2", u"   C/m2   [ampere*s/m2, A*s/m2]", out);
}

// Turns "per cube of this side" into "per cubic metre". The side is in metres: 0.01 gives about
// 1e6, so 1 C/cm3 becomes 1e6 C/m3. A side of zero has no meaning here.
double PerCube(double side) { return 1 / std::pow(side, 3); }

// Volume charge density, in coulombs per cubic metre.
constexpr Unit kVolumeChargeUnits[] = {
    {{u"c/m3", u"coulomb/m3", u"a*s/m3", u"ampere*s/m3", u"ampère*s/m3"}, AsTyped},
    {{u"c/cm3"}, [](double v, const State&) { return PerCube(0.01) * v; }},
    {{u"c/mm3"}, [](double v, const State&) { return PerCube(0.001) * v; }},
    {{u"abcoulomb/m3"}, Times<kAbcoulomb>},
    {{u"statcoulomb/m3"}, Times<kStatcoulomb>},
};

void ListVolumeCharge(double coulombsPerM3, const State&, ResultList& out) {
  out.Decimal(coulombsPerM3, u"   C/m3   [ampere*s/m3, A*s/m3]");
  // The same factor that multiplied a typed C/cm3 divides here, so the typed number comes back, up
  // to rounding.
  out.Decimal(coulombsPerM3 / PerCube(0.01), u"   C/cm3");
  out.Decimal(coulombsPerM3 / PerCube(0.001), u"   C/mm3");
  ListInOldChargeUnits(coulombsPerM3, u"/m3", out);
}

constexpr Unit kFaradayPerVolumeUnits[] = {
    {{u"faraday/m3"}, AsTyped},
};

void ListFaradaysPerVolume(double faradaysPerM3, const State&, ResultList& out) {
  ListFaradayReadings(faradaysPerM3, u"/m3", u"   C/m3   [ampere*s/m3, A*s/m3]", out);
}

}  // namespace

// A units array and its lister must agree on the base unit. Pairing a faraday array with a coulomb
// lister would compile, as the listers share one signature, but would print wrong numbers.
std::vector<UnitBlock> ChargeBlocks() {
  return {
      {kChargeUnits, ListCharge},
      {kFaradayUnits, ListFaradays},
      {kDipoleMomentUnits, ListDipoleMoment},
      {kFaradayMetreUnits, ListFaradayMetres},
      {kSurfaceChargeUnits, ListSurfaceCharge},
      {kFaradayPerAreaUnits, ListFaradaysPerArea},
      {kVolumeChargeUnits, ListVolumeCharge},
      {kFaradayPerVolumeUnits, ListFaradaysPerVolume},
  };
}

}  // namespace vardelo
