/*
 * Converts pressures to pascals and lists them in metric, atmospheric, gravitational and
 * liquid-column units. One block takes force per area, the other the height of a mercury or water
 * column, and both pass pascals to their lister. Units built on a weight are functions of the
 * state, because their size follows the local gravity held there; the same functions serve the
 * tables and the listers, so both directions agree. ListPressure also settles whether a typed "m"
 * meant mega or milli before it prints.
 */
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/common/weights.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// This is 1e-5 N over 1e-4 m2, or 0.1 Pa. A const double that is not constexpr cannot be a
// template value, so the table takes it through TimesComputed instead of Times.
const double kDynePerSquareCentimetre = kDyne / kSquareCentimetre;

// A gram is 0.001 kg and a square centimetre 0.0001 m2, which leaves a factor of 10 on gravity.
double GramForcePerSquareCentimetre(const State& state) { return state.gLocalGravity * 10; }
// One kilogram-force on a square centimetre, 98066.5 Pa at standard gravity. The table's "atmf"
// writes the same size as gravity times 10000.
double TechnicalAtmosphere(const State& state) { return state.gLocalGravity / kSquareCentimetre; }
// 1000 pounds are 453.59237 kg, so at standard gravity this is about 6.895 MPa.
double Ksi(const State& state) { return state.gLocalGravity * 453.59237 / kSquareInch; }
// A thousand times Ksi, that is, a million pounds on the square inch.
double Msi(const State& state) { return state.gLocalGravity * 453592.37 / kSquareInch; }
double OunceForcePerSquareFoot(const State& state) { return Psf(state) / 16; }
double OunceForcePerSquareInch(const State& state) { return Psi(state) / 16; }

// The pressure under a column of liquid that gives `standardPascals` at standard gravity.
double LocalColumn(double standardPascals, const State& state) {
  // The weight of a column grows in proportion to gravity. At 9.78 m/s2 a column of 2988.98 Pa
  // gives 2988.98 * 9.78 / 9.80665, about 2980.86 Pa.
  return standardPascals * state.gLocalGravity / kStandardGravity;
}

// "ft-water" with a hyphen comes here and follows local gravity, while "ft water" belongs to
// kLiquidColumnUnits and has the fixed size kFootOfWater.
double LocalFootOfWater(const State& state) { return LocalColumn(2988.98, state); }

// Pressure, in pascals.
constexpr Unit kPressureUnits[] = {
    {{u"gpa", u"gn/m2"}, Times<1e9>},
    {{u"mpa", u"mn/m2", u"n/mm2"}, Times<1e6>},
    {{u"atm"}, Times<kAtmosphere>},
    {{u"bar"}, Times<kBar>},
    {{u"kpa", u"kn/m2"}, Times<1000>},
    {{u"hpa", u"mbar"}, Times<100>},
    {{u"pa", u"pascal", u"n/m2", u"newton/m2", u"newtons/m2", u"kg/m/s2"}, AsTyped},
    {{u"dyn/cm2", u"dyns/cm2", u"g/cm/s2"}, TimesComputed<kDynePerSquareCentimetre>},
    {{u"poundal/ft2"}, Times<kPoundalPerSquareFoot>},
    {{u"kgf/m2", u"kp/m2"}, AtLocalGravity<KilogramForce>},
    {{u"gf/cm2"}, AtLocalGravity<GramForcePerSquareCentimetre>},
    {{u"kgf/cm2", u"kp/cm2"}, AtLocalGravity<TechnicalAtmosphere>},
    {{u"atmf"}, [](double v, const State& state) { return state.gLocalGravity * 10000 * v; }},
    {{u"kgf/mm2", u"kp/mm2"},
     [](double v, const State& state) { return state.gLocalGravity / kSquareMillimetre * v; }},
    {{u"msi"}, AtLocalGravity<Msi>},
    {{u"ksi", u"kip/in2"}, AtLocalGravity<Ksi>},
    {{u"psi", u"lbf/in2"}, AtLocalGravity<Psi>},
    {{u"ozf/in2"}, AtLocalGravity<OunceForcePerSquareInch>},
    {{u"psf", u"lbf/ft2"}, AtLocalGravity<Psf>},
    {{u"ozf/ft2"}, AtLocalGravity<OunceForcePerSquareFoot>},
    {{u"ft-water"}, AtLocalGravity<LocalFootOfWater>},
};

// Expects true pascals, with the mega or milli question already settled by ListPressure.
void ListPascals(double pascals, const State& state, ResultList& out) {
  out.Decimal(pascals / 1e9, u"   GPa   [GN/m2]");
  out.Decimal(pascals / 1e6, u"   MPa   [MN/m2, N/mm2]");
  out.Decimal(pascals / kAtmosphere, u"   atm");
  out.Decimal(pascals / kBar, u"   bar");
  out.Decimal(pascals / 1000, u"   kPa   [kN/m2]");
  out.Decimal(pascals / kTorr, u"   mmHg  (0°C)   [torr]");
  out.Decimal(pascals / 100, u"   hPa  [mbar]");
  out.Decimal(pascals, u"   Pa   [pascal, N/m2, newton/m2 , kg/m/s2]");
  out.FractionLine(pascals, u"   Pa   [N/m2]");
  out.Decimal(pascals / kDynePerSquareCentimetre, u"   dyne/cm2  [dyn/cm2, g/cm/s2]");
  out.Decimal(pascals / 0.001, u"   mPa   [mN/m2]");
  // The rows under this header divide by sizes that depend on the state's gravity; those above it
  // use fixed sizes.
  GravityHeader(state, out);
  out.Decimal(pascals / KilogramForce(state), u"   kgf/m2  [kp/m2]");
  out.Decimal(pascals / GramForcePerSquareCentimetre(state), u"   gf/cm2  (gram-force/cm2)");
  out.Decimal(pascals / TechnicalAtmosphere(state), u"   atmf   [kgf/cm2, kp/cm2]  (technical)");
  out.Fraction(pascals / Msi(state), u"   Msi   (1000 ksi)");
  out.Fraction(pascals / Ksi(state), u"   ksi   [kip/in2]");
  out.Fraction(pascals / Psi(state), u"   psi   [lbf/in2]");
  out.Fraction(pascals / OunceForcePerSquareInch(state), u"   ozf/in2");
  out.Fraction(pascals / Psf(state), u"   psf   [lbf/ft2]");
  out.Fraction(pascals / OunceForcePerSquareFoot(state), u"   ozf/ft2");
  out.Decimal(pascals / LocalFootOfWater(state), u"   ft-water  (39.2°F)");
}

// Takes millipascals, not pascals, so that the typed number itself can be the first row.
void ListMillipascals(double millipascals, const State& state, ResultList& out) {
  const double pascals = millipascals / 1000;
  out.Decimal(millipascals, u"   mPa  [mN/m2]");
  out.Decimal(pascals / kBar, u"   bar");
  out.Decimal(pascals / kAtmosphere, u"   atm");
  // A millibar is 100 Pa, hence 100000 mPa.
  out.Decimal(millipascals / 100000, u"   mbar  [hPa]");
  out.Decimal(pascals / kTorr, u"   mmHg(0°C)  [torr]");
  out.Decimal(pascals, u"    Pa  [N/m2]");
  out.Decimal(pascals / Psi(state), u"   psi");
}

// An "m" is converted as mega. "mPa" and "mN" are milli, and all lower case may be either.
void ListPressure(double converted, const State& state, ResultList& out) {
  // The test needs the text as typed, because the unit words in the table are lower case and no
  // longer tell "mPa" from "MPa".
  const bool milli = ContainsAny(state.typedText, {u"mPa", u"mN"});
  // Takes back the mega factor and applies milli: "5 mPa" arrives as 5e6, becomes 5 again and then
  // 0.005 Pa.
  const double pascals = milli ? converted / 1e6 * 0.001 : converted;
  ListPascals(pascals, state, out);

  // Only the all-lower-case spelling is ambiguous, so "MPa" and "mPa" stop here with a single
  // listing.
  if (!ContainsAny(state.typedText, {u"mpa", u"mn"})) return;
  out.Separator();
  // The value is still in mega scale at this point, so dividing by 1e6 restores the typed number:
  // "5 mpa" is listed as 5e6 Pa above and as 5 mPa here.
  ListMillipascals(pascals / 1e6, state, out);
}

// Mercury in torr, which a millimetre of it at 0 °C is to seven digits, and water at 4 °C.
constexpr double kCentimetreOfMercury = kTorr * 10;
// An inch is 25.4 mm, so this is 25.4 torr, about 3386.4 Pa.
constexpr double kInchOfMercury = kTorr * 25.4;
// The inch and the foot of water below are multiples of this value, so a change here moves all
// three together.
constexpr double kCentimetreOfWater = 98.0638;
constexpr double kInchOfWater = kCentimetreOfWater * 2.54;
// A foot is 30.48 cm, which gives about 2988.98 Pa, the same as LocalFootOfWater at standard
// gravity.
constexpr double kFootOfWater = kCentimetreOfWater * 30.48;

// Pressure as the height of a liquid, in pascals.
constexpr Unit kLiquidColumnUnits[] = {
    {{u"inhg", u"in mercury"}, Times<kInchOfMercury>},
    {{u"cmhg"}, Times<kCentimetreOfMercury>},
    {{u"mmhg", u"torr"}, Times<kTorr>},
    {{u"mtorr"}, Times<kTorr / 1000>},
    {{u"fth2o", u"ft water"}, Times<kFootOfWater>},
    {{u"inh2o", u"in water"}, Times<kInchOfWater>},
    {{u"cmh2o"}, Times<kCentimetreOfWater>},
};

// Prints the heights of columns at 0 °C and 4 °C from the fixed constants that the table also
// uses, so a typed height comes back unchanged in its own row.
void ListLiquidColumns(double pascals, const State& state, ResultList& out) {
  out.Decimal(pascals / kAtmosphere, u"   atm");
  out.Decimal(pascals / kBar, u"   bar");
  out.Decimal(pascals / kCentimetreOfMercury, u"   cmHg  (0°C)");
  out.Decimal(pascals / 1000, u"   kPa   [kN/m2]");
  out.Decimal(pascals / kTorr, u"   mmHg  (0°C)   [torr]");
  out.Decimal(pascals / 100, u"   hPa  [mbar]");
  out.Decimal(pascals / kCentimetreOfWater, u"   cmH2O  (4°C)");
  out.Decimal(pascals, u"   Pa   [N/m2, newton/m2 , kg/m/s2]");
  out.FractionLine(pascals, u"   Pa   [N/m2]");
  out.Decimal(pascals / kDynePerSquareCentimetre, u"   dyne/cm2  [dyn/cm2, g/cm/s2]");
  out.Decimal(pascals / 0.001, u"   mPa   [mN/m2]");
  out.Decimal(pascals / kFootOfWater, u"   ftH2O   [ft water]  (39.2°F)");
  out.Decimal(pascals / kInchOfWater, u"   inH2O   [in water]  (39.2°F)");
  out.Decimal(pascals / kInchOfMercury, u"   inHg   [in mercury]  (32°F)");
  // At 60 °F the liquids are less dense, so the same height presses less: 248.84 Pa for an inch of
  // water against about 249.08 Pa at 4 °C. These two rows also scale with local gravity.
  out.Decimal(pascals / LocalColumn(248.84, state), u"   inH2O   [in water]  (60°F)");
  out.Decimal(pascals / LocalColumn(3376.85, state), u"   inHg   [in mercury]  (60°F)");
  GravityHeader(state, out);
  out.Decimal(pascals / KilogramForce(state), u"   kgf/m2  [kp/m2]");
  out.Decimal(pascals / TechnicalAtmosphere(state), u"   atmf   [kgf/cm2, kp/cm2]  (technical)");
  out.Fraction(pascals / Psi(state), u"   psi   [lbf/in2]");
  out.Fraction(pascals / Psf(state), u"   psf   [lbf/ft2]");
}

}  // namespace

// Both tables convert to pascals, the unit both listers expect.
std::vector<UnitBlock> PressureBlocks() {
  return {{kPressureUnits, ListPressure}, {kLiquidColumnUnits, ListLiquidColumns}};
}

}  // namespace vardelo
