/*
 * Converts energy per length, area and volume to SI and lists the result in related units. A block
 * pairs a table of unit words with a lister: the table's conversion turns the typed value into
 * joules per metre, square metre or cubic metre, and the lister divides that density by the size
 * of each unit it prints. The two Btu tables differ, because they leave the typed count alone and
 * their listers apply the size of the Btu. Units built on the pound-force take the local gravity
 * from the State both when converting and when listing, so the two directions agree.
 */
#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/common/readings.h"
#include "tables/common/weights.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// The length, area and volume listers share these words, so LowerCaseMegaRule gets the same pairs
// for all three quantities.
constexpr std::initializer_list<TextView> kMegaPairs = {u"mj", u"mw"};

// The short set of metric rows for the milli listers. The caller supplies the end of the label, so
// u"m2" gives J/m2, mJ/m2 and mW*h/m2; density must already be in joules per that same extent.
void ListMillijoulesPer(double density, TextView extent, ResultList& out) {
  out.Decimal(density, u"   J/", extent);
  out.Decimal(density / 0.001, u"   mJ/", extent);
  // A milliwatt-hour is 0.001 * 3600 = 3.6 J, so a density of 7.2 J/m2 reads as 2 mW*h/m2.
  out.Decimal(density / (0.001 * kHour), u"   mW*h/", extent);
}

// Dividing by 0.01 m turns a size per centimetre into one per metre: a kilocalorie of 4184 J per
// centimetre is 418400 J/m. Plain division keeps these three constant expressions, so the table
// can pass them to Times.
constexpr double kCaloriePerCentimetre = kThermochemicalCalorie / 0.01;
constexpr double kKilocaloriePerCentimetre = kThermochemicalKilocalorie / 0.01;
constexpr double kErgPerCentimetre = kErg / 0.01;

// The foot of the work and the inch of the length leave a factor of 12, so the result is 12 times
// PoundForce, in newtons.
double FootPoundPerInch(const State& state) { return FootPoundForce(state) / gInchInMetres; }

// Energy per length, in joules per metre.
constexpr Unit kEnergyPerLengthUnits[] = {
    {{u"j/m", u"joule/m", u"watt*s/m", u"w*s/m"}, AsTyped},
    {{u"aj/m", u"kj/m", u"mj/m", u"gj/m", u"tj/m", u"pj/m", u"ej/m"}, PrefixStep},
    {{u"w*h/m"}, Times<kHour>},
    {{u"kwh/m", u"kw*h/m"}, PrefixedWattHours},
    {{u"cal/cm"}, Times<kCaloriePerCentimetre>},
    {{u"kcal/cm"}, Times<kKilocaloriePerCentimetre>},
    {{u"erg/cm"}, Times<kErgPerCentimetre>},
    {{u"ev/m"}, Times<kElectronVolt>},
    {{u"lbf*ft/in"}, AtLocalGravity<FootPoundPerInch>},
    {{u"lbf*in/in"}, AtLocalGravity<PoundForce>},
};

// Closes both the joule and the millijoule listing, so the two stay alike in their weight units.
// In lbf*in/in the inches cancel, which is why its divisor is the bare PoundForce.
void ListWorkPerInch(double density, const State& state, ResultList& out) {
  out.Fraction(density / FootPoundPerInch(state), u"   lbf*ft/in");
  out.Fraction(density / PoundForce(state), u"   lbf*in/in");
}

void ListJoulesPerMetre(double density, const State& state, ResultList& out) {
  // A joule is a newton metre, so a joule per metre is a newton; that is why N and kg*m/s2 are
  // among the spellings.
  out.Decimal(density, u"   J/m   [joule/m, N, kg*m/s2, watt*s/m, W*s/m]");
  out.Decimal(density / 1e6, u"   MJ/m");
  out.Decimal(density / 1000, u"   kJ/m");
  out.Decimal(density / 0.001, u"   mJ/m");
  out.Decimal(density / kKilowattHour, u"   kW*h/m   [kWh/m]");
  out.Decimal(density / kHour, u"   W*h/m");
  out.Decimal(density / kCaloriePerCentimetre, u"   cal/cm   (thermochemical)");
  out.Decimal(density / kKilocaloriePerCentimetre, u"   kcal/cm   (thermochemical)");
  // The divisor is 1e-7 / 0.01 = 1e-5 J/m, or 1e-5 N, which is the dyne named in the label.
  out.Decimal(density / kErgPerCentimetre, u"   erg/cm   [dyne]");
  out.Decimal(density / kElectronVolt, u"   eV/m");
  out.Decimal(density / 1e-18, u"   aJ/m");
  ListWorkPerInch(density, state, out);
}

// Has the same signature as ListJoulesPerMetre because LowerCaseMegaRule takes the two side by
// side. It leaves out the calorie, erg and electronvolt rows.
void ListMillijoulesPerMetre(double density, const State& state, ResultList& out) {
  ListMillijoulesPer(density, u"m", out);
  ListWorkPerInch(density, state, out);
}

// Only hands the two listers over. The value that LowerCaseMegaRule returns is dropped here, while
// ListEnergyPerVolume needs it.
void ListEnergyPerLength(double density, const State& state, ResultList& out) {
  LowerCaseMegaRule(kMegaPairs, ListJoulesPerMetre, ListMillijoulesPerMetre, density, state, out);
}

// kSquareCentimetre comes from std::pow, so these are computed when the program starts and cannot
// be arguments of Times. The table refers to them through TimesComputed, which reads the factor
// when a value is converted.
const double kCaloriePerSquareCentimetre = kThermochemicalCalorie / kSquareCentimetre;
const double kKilocaloriePerSquareCentimetre = kThermochemicalKilocalorie / kSquareCentimetre;
const double kErgPerSquareCentimetre = kErg / kSquareCentimetre;
// One thermochemical calorie per square centimetre, 4.184 / 0.0001 = 41840 J/m2. As a literal it
// stays a constant expression, so Times accepts it, unlike the computed factors above.
constexpr double kLangley = 41840;

// Equals 12 times PoundForcePerInch, since one inch of the area cancels against the foot.
double FootPoundPerSquareInch(const State& state) { return FootPoundForce(state) / kSquareInch; }

// Energy per area, in joules per square metre.
constexpr Unit kEnergyPerAreaUnits[] = {
    {{u"j/m2", u"joule/m2", u"watt*s/m2", u"w*s/m2"}, AsTyped},
    {{u"aj/m2", u"kj/m2", u"mj/m2", u"gj/m2", u"tj/m2", u"pj/m2", u"ej/m2"}, PrefixStep},
    {{u"w*h/m2"}, Times<kHour>},
    {{u"kwh/m2", u"kw*h/m2"}, PrefixedWattHours},
    {{u"cal/cm2"}, TimesComputed<kCaloriePerSquareCentimetre>},
    {{u"langley", u"langlei"}, Times<kLangley>},
    {{u"kcal/cm2"}, TimesComputed<kKilocaloriePerSquareCentimetre>},
    {{u"erg/cm2"}, TimesComputed<kErgPerSquareCentimetre>},
    {{u"ev/m2"}, Times<kElectronVolt>},
    {{u"lbf*ft/in2"}, AtLocalGravity<FootPoundPerSquareInch>},
    {{u"lbf*in/in2"}, AtLocalGravity<PoundForcePerInch>},
};

// One inch of lbf*in/in2 cancels and leaves a force per inch, so PoundForcePerInch is the divisor.
void ListWorkPerSquareInch(double density, const State& state, ResultList& out) {
  out.Fraction(density / FootPoundPerSquareInch(state), u"   lbf*ft/in2");
  out.Fraction(density / PoundForcePerInch(state), u"   lbf*in/in2");
}

void ListJoulesPerSquareMetre(double density, const State& state, ResultList& out) {
  out.Decimal(density, u"   J/m2   [joule/m2, N/m, kg/s2, watt*s/m2, W*s/m2]");
  out.Decimal(density / 1e6, u"   MJ/m2");
  out.Decimal(density / 1000, u"   kJ/m2");
  // An erg per square centimetre is 1e-7 / 1e-4 = 0.001 J/m2, the same size as a millijoule per
  // square metre, so one row serves both units.
  out.Decimal(density / 0.001, u"   mJ/m2    [erg/cm2]");
  out.Decimal(density / kKilowattHour, u"   kW*h/m2   [kWh/m2]");
  out.Decimal(density / kHour, u"   W*h/m2");
  out.Decimal(density / kCaloriePerSquareCentimetre, u"   cal/cm2   (thermochemical)");
  out.Decimal(density / kLangley, u"   langley");
  out.Decimal(density / kKilocaloriePerSquareCentimetre, u"   kcal/cm2   (thermochemical)");
  out.Decimal(density / kElectronVolt, u"   eV/m2");
  out.Decimal(density / 1e-18, u"   aJ/m2");
  ListWorkPerSquareInch(density, state, out);
}

void ListMillijoulesPerSquareMetre(double density, const State& state, ResultList& out) {
  ListMillijoulesPer(density, u"m2", out);
  ListWorkPerSquareInch(density, state, out);
}

void ListEnergyPerArea(double density, const State& state, ResultList& out) {
  LowerCaseMegaRule(kMegaPairs, ListJoulesPerSquareMetre, ListMillijoulesPerSquareMetre, density,
                    state, out);
}

// The value stays a count of Btu per square foot, because its size in joules is known only once
// the lister has a HeatUnits.
constexpr Unit kBtuPerAreaUnits[] = {
    {{u"btu/ft2"}, AsTyped},
};

// HeatUnitTablePair supplies the HeatUnits, and the lambda works out the joules from heat.btu for
// the set it is given. The State has no name because no row depends on gravity.
void ListBtuPerArea(double value, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    const double btuPerSquareFoot = heat.btu / kSquareFoot;
    const double density = value * btuPerSquareFoot;
    // Dividing by the factor just applied gives the typed count back, so this row heads the group
    // with the input and the name of the Btu it was read as.
    out.Decimal(density / btuPerSquareFoot, u"   Btu/ft2  ", heat.name);
    out.Decimal(density, u"   J/m2");
    out.Decimal(density / kKilowattHour, u"   kW*h/m2  [kWh/m2]");
    // The calorie stays thermochemical whichever Btu the group uses, as the label says.
    out.Decimal(density / kCaloriePerSquareCentimetre, u"   cal/cm2  (thermochemical)");
  });
}

// A cubic centimetre is 1e-6 m3, so a kilocalorie in it makes 4184 / 1e-6 = 4.184e9 J/m3.
const double kCaloriePerCubicCentimetre = kThermochemicalCalorie / kCubicCentimetre;
const double kKilocaloriePerCubicCentimetre = kThermochemicalKilocalorie / kCubicCentimetre;
const double kErgPerCubicCentimetre = kErg / kCubicCentimetre;

// Equals 12 times Psi, as the foot holds 12 of the inches that make up the volume.
double FootPoundPerCubicInch(const State& state) { return FootPoundForce(state) / kCubicInch; }

// Energy per volume, in joules per cubic metre.
constexpr Unit kEnergyPerVolumeUnits[] = {
    {{u"j/m3", u"joule/m3", u"watt*s/m3", u"w*s/m3"}, AsTyped},
    {{u"aj/m3", u"kj/m3", u"mj/m3", u"gj/m3", u"tj/m3", u"pj/m3", u"ej/m3"}, PrefixStep},
    {{u"w*h/m3"}, Times<kHour>},
    {{u"kwh/m3", u"kw*h/m3"}, PrefixedWattHours},
    {{u"cal/cm3"}, TimesComputed<kCaloriePerCubicCentimetre>},
    {{u"kcal/cm3"}, TimesComputed<kKilocaloriePerCubicCentimetre>},
    {{u"erg/cm3"}, TimesComputed<kErgPerCubicCentimetre>},
    {{u"ev/m3"}, Times<kElectronVolt>},
    {{u"lbf*ft/in3"}, AtLocalGravity<FootPoundPerCubicInch>},
    {{u"lbf*in/in3"}, AtLocalGravity<Psi>},
};

// An inch of work over a cubic inch leaves a force per square inch, so lbf*in/in3 is divided by
// Psi.
void ListWorkPerCubicInch(double density, const State& state, ResultList& out) {
  out.Fraction(density / FootPoundPerCubicInch(state), u"   lbf*ft/in3");
  out.Fraction(density / Psi(state), u"   lbf*in/in3");
}

void ListJoulesPerCubicMetre(double density, const State& state, ResultList& out) {
  // A newton metre per cubic metre is a newton per square metre, so this row also gives the
  // pressure in pascals.
  out.Decimal(density, u"   J/m3   [joule/m3, kg/m/s2, watt*s/m3, W*s/m3, Pa, N/m2]");
  out.Decimal(density / 1e6, u"   MJ/m3");
  out.Decimal(density / 1000, u"   kJ/m3");
  out.Decimal(density / 0.001, u"   mJ/m3");
  out.Decimal(density / kKilowattHour, u"   kW*h/m3   [kWh/m3]");
  out.Decimal(density / kHour, u"   W*h/m3");
  out.Decimal(density / kCaloriePerCubicCentimetre, u"   cal/cm3   (thermochemical)");
  out.Decimal(density / kKilocaloriePerCubicCentimetre, u"   kcal/cm3   (thermochemical)");
  out.Decimal(density / kErgPerCubicCentimetre, u"   erg/cm3");
  out.Decimal(density / kElectronVolt, u"   eV/m3");
  out.Decimal(density / 1e-18, u"   aJ/m3");
  ListWorkPerCubicInch(density, state, out);
}

void ListMillijoulesPerCubicMetre(double density, const State& state, ResultList& out) {
  ListMillijoulesPer(density, u"m3", out);
  ListWorkPerCubicInch(density, state, out);
}

void ListEnergyPerVolume(double density, const State& state, ResultList& out) {
  // The returned value is kept because the reciprocal row below is built on it and not on density.
  const double lastReading = LowerCaseMegaRule(kMegaPairs, ListJoulesPerCubicMetre,
                                               ListMillijoulesPerCubicMetre, density, state, out);
  out.Separator();
  // Turns the energy per volume into the volume that holds one joule: 2000 J/m3 gives 0.0005 m3/J.
  out.Decimal(1 / lastReading, u"   m3/J   [m3/joule, m*s2/kg]");
}

constexpr Unit kBtuPerVolumeUnits[] = {
    {{u"btu/ft3"}, AsTyped},
};

// Works as ListBtuPerArea does, with the cube of the foot in place of its square.
void ListBtuPerVolume(double value, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    const double btuPerCubicFoot = heat.btu / kCubicFoot;
    const double density = value * btuPerCubicFoot;
    out.Decimal(density / btuPerCubicFoot, u"   Btu/ft3  ", heat.name);
    out.Decimal(density, u"   J/m3");
    out.Decimal(density / kKilowattHour, u"   kW*h/m3  [kWh/m3]");
    out.Decimal(density / kCaloriePerCubicCentimetre, u"   cal/cm3  (thermochemical)");
  });
}

}  // namespace

// The listers share one signature, so a wrong pairing would still compile. A Btu lister expects a
// typed count and the others expect SI values, so a table must stay with the lister written for
// its base unit.
std::vector<UnitBlock> EnergyDensityBlocks() {
  return {
      {kEnergyPerLengthUnits, ListEnergyPerLength}, {kEnergyPerAreaUnits, ListEnergyPerArea},
      {kBtuPerAreaUnits, ListBtuPerArea},           {kEnergyPerVolumeUnits, ListEnergyPerVolume},
      {kBtuPerVolumeUnits, ListBtuPerVolume},
  };
}

}  // namespace vardelo
