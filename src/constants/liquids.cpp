/*
 * Answers the keywords for water, ethanol, mercury and sulfuric acid with densities from
 * polynomial fits, and for water also with viscosities. Each listing reads its conditions,
 * evaluates a fit that clamps its argument to the range where it holds, and prints the result in
 * metric and imperial units. The fit must run before the conditions are printed, so that they show
 * the clamped values. For all but the acid the clamped temperature remains in the state for later
 * requests.
 */
#include "constants/blocks.h"
#include "constants/materials.h"
#include "numeric/measures.h"
#include "numeric/number_text.h"
#include "physics/ambient.h"
#include "physics/polynomial.h"

// Densities are in g/cm3 throughout.

namespace vardelo {
namespace {

// Goes from g/cm3 to kg/m3, to pounds per cubic metre, to pounds per cubic foot: a density of 1
// gives 62.428.
double ShownPoundsPerCubicFoot(double density) {
  return RoundToDecimals(density * 1000 / gPoundInKilograms * kCubicFoot, 3);
}

// Water by degrees Celsius: its density at one atmosphere, its compressibility per bar and its
// viscosity in centipoise.
constexpr ClampedPolynomial kWaterDensityFit = {
    -10,
    110,
    {0.999855223234817, 6.13221049547974e-05, -8.31216988572692e-06, 6.41381741328662e-08,
     -3.928729507517e-10, 1.0657597275e-12}};
// Its range equals that of the density and viscosity fits, so the first evaluation clamps the
// temperature for all three.
constexpr ClampedPolynomial kWaterCompressibilityFit = {
    -10,
    110,
    {5.08794479585212e-05, -3.8066600564074e-07, 8.36046344047242e-09, -1.09631754005969e-10,
     1.10027266304893e-12, -6.40287526530576e-15, 1.62377758809739e-17}};
constexpr ClampedPolynomial kWaterViscosityFit = {
    -10,
    110,
    {1.78592, -0.0599179, 0.0014204, -2.37584e-05, 2.5537e-07, -1.54203e-09, 3.92594e-12}};

// Corrects the density at one atmosphere linearly for pressure, then derives the kinematic
// viscosity from the dynamic one. At 0 °C and 1000 bar, 0.999855 * (1 + 5.08794E-5 * 998.98675)
// gives 1.050676 g/cm3. The viscosity fit takes no account of pressure, which enters the kinematic
// value through the density alone.
void ListWaterProperties(State& state, ResultList& out) {
  ReadAmbientParameters(state);
  // A reference, so that clamping reaches the state and the printed temperature alike.
  float& celsius = state.gAirTemperature;  // The fits clamp it.
  float& bars = state.gAirPressure;
  ClampInPlace(bars, 0, 1000);  // The fits hold for the liquid up to 1000 bar, and diverge beyond.
  const double uncompressed = EvalClampedPolynomial(celsius, kWaterDensityFit);
  const double compressibility = EvalClampedPolynomial(celsius, kWaterCompressibilityFit);
  const double density =
      RoundToDecimals(uncompressed * (1 + compressibility * (bars - kAtmosphereInBars)), 6);
  const double centipoise = RoundToDecimals(EvalClampedPolynomial(celsius, kWaterViscosityFit), 3);
  // Centipoise divided by g/cm3 gives centistokes directly, without a factor.
  const double centistokes = RoundToDecimals(centipoise / density, 3);

  const auto lineInCelsiusAndBars = [&](double value, TextView label) {
    out.Line(value, label, RoundToDecimals(celsius, 3), u" C , ", RoundToDecimals(bars, 3),
             u" bar)");
  };
  out.Line(density * 1000, u" kg/m3    (@ ", RoundToDecimals(celsius + kZeroCelsius, 3), u" K , ",
           RoundToDecimals(bars * kBar, 0), u" Pa)");
  lineInCelsiusAndBars(density, u" g/cm3    (@ ");
  out.Line(ShownPoundsPerCubicFoot(density), u" lb/ft3    (@ ", ShownFahrenheit(celsius), u" F , ",
           RoundToDecimals(bars * kPsiPerBar, 2), u" psi)");
  out.Blank();
  // One poise is 1 g/cm/s and one stokes is 1 cm2/s, so the values in hundredths are divided by
  // 100: 1.786 centipoise prints as 0.01786.
  lineInCelsiusAndBars(centipoise / 100, u" g/cm/s    (dyn. viscosity @ ");
  lineInCelsiusAndBars(centistokes / 100, u" cm2/s    (cin. viscosity @ ");
}

constexpr KeywordBlock kWater = {
    {u"h2o", u"water", u"wasser", u"eau", u"aqua"},
    {
        u"H2O, water, Wasser, eau",
        kBlankLine,
        kDensityHeading,
        ListWaterProperties,
        kBlankLine,
        kOtherConditionsHint,
        u"H2O   T(C,F,K)   p(bar,mbar,hPa,atm,psi,mmHg)",
        u"H2O   21.5C   1bar",
        u"H2O   60F  150psi",
    },
};

// The density of a liquid by degrees Celsius, known at 1 bar only.
struct DensityAtOneBar {
  // Its limits also bound the temperatures that are shown; a request beyond them is answered for
  // the nearest limit.
  ClampedPolynomial fit;
  // Counted in g/cm3. The kg/m3 line multiplies the rounded value by 1000 and so shows up to three
  // decimals fewer.
  int densityDecimals;
  int temperatureDecimals;
};

// The liquid is a template argument so that each instance is a plain function that fits
// KeywordListing, which has no room for further data. Such an argument must have static storage.
template <const DensityAtOneBar& liquid>
void ListDensityAtOneBar(State& state, ResultList& out) {
  // A pressure in the request may be read, but it does not affect the result, and the lines name 1
  // bar.
  ReadAmbientParameters(state);
  float& celsius = state.gAirTemperature;  // The fit clamps it.
  const double density =
      RoundToDecimals(EvalClampedPolynomial(celsius, liquid.fit), liquid.densityDecimals);
  out.Line(density * 1000, u" kg/m3    (@ ",
           RoundToDecimals(celsius + kZeroCelsius, liquid.temperatureDecimals), u" K , 1 bar)");
  out.Line(density, u" g/cm3    (@ ", RoundToDecimals(celsius, liquid.temperatureDecimals),
           u" C , 1 bar)");
  out.Line(ShownPoundsPerCubicFoot(density), u" lb/ft3    (@ ", ShownFahrenheit(celsius), u" F , ",
           RoundToDecimals(kPsiPerBar, 3), u" psi)");
}

// At 20 °C the fit gives 0.78945 g/cm3, listed as 789.45 kg/m3 at 293.15 K. It ends at 50 °C, well
// below boiling, so a request for 70 °C is answered for 50 °C.
constexpr DensityAtOneBar kEthanolDensity = {
    .fit = {-10, 50, {0.8062461, -0.0008342861, -2.767354e-07}},
    .densityDecimals = 5,
    .temperatureDecimals = 2,
};

constexpr KeywordBlock kEthanol = {
    {u"c2h5oh", u"ethanol", u"alcool", u"alcohol", u"alkohol"},
    {
        u"ethanol, C2H5OH",
        kBlankLine,
        u"-114.1 C   (melting, Schmelzen, fusion)",
        u"78 C       (vaporization, Verdampfung, vaporisation)",
        kBlankLine,
        kDensityHeading,
        ListDensityAtOneBar<kEthanolDensity>,
        kBlankLine,
        kOtherConditionsHint,
        u"ethanol   T(C,F,K)",
        u"ethanol   29.5C ",
    },
};

// The upper limit is the boiling point listed in the block below. At 0 °C the density rounds to
// 13.5955 g/cm3.
constexpr DensityAtOneBar kMercuryDensity = {
    .fit = {-10, 357, {13.595473746, -0.00247082819, 4.27696494e-07, -4.4915271e-10}},
    .densityDecimals = 4,
    .temperatureDecimals = 3,
};

constexpr KeywordBlock kMercury = {
    {u"hg", u"mercury", u"mercure", u"quecksilber", u"hydrargyrum"},
    {
        u"Hg, mercury, Queksilber, mercure",
        kBlankLine,
        u"-38.78 C   (melting, Schmelzen, fusion)",
        u"357 C      (vaporization, Verdampfung, vaporisation)",
        kBlankLine,
        kDensityHeading,
        ListDensityAtOneBar<kMercuryDensity>,
        kBlankLine,
        kOtherConditionsHint,
        u"Hg   T(C,F,K)",
        u"Hg   21.5C ",
    },
};

// An approximate fit at 25 °C, by the volume of pure acid in percent of that of the solution.
constexpr ClampedPolynomial kSulfuricAcidDensityFit = {
    0,
    100,
    {0.997, 0.01217206, -0.0001108292, 3.375068e-06, -6.655192e-08, 6.752617e-10, -2.751569e-12}};
// Assumed when the request gives no positive percentage.
constexpr double kConcentratedAcidPercent = 98;

void ListSulfuricAcidDensity(State& state, ResultList& out) {
  // A local copy, so clamping a figure above 100 to 100 changes what is printed but not the state.
  double percent = state.gValue2() > 0 ? state.gValue2() : kConcentratedAcidPercent;
  // For 45 % the fit gives 1.457 g/cm3, listed as 1457 kg/m3.
  const double density =
      RoundToDecimals(EvalClampedPolynomial(percent, kSulfuricAcidDensityFit), 3);
  out.Line(density * 1000, u" kg/m3    (@ ", percent, u" % , 298.15K , 1bar)");
  out.Line(density, u" g/cm3    (@ ", percent, u" % , 25C , 1bar)");
  // Temperature and pressure are fixed text in all three lines, because the fit holds for 25 °C
  // only: 77F and 298.15K are the same temperature.
  out.Line(ShownPoundsPerCubicFoot(density), u" lb/ft3    (@ ", percent, u" % , 77F , 14.504psi)");
}

constexpr KeywordBlock kSulfuricAcid = {
    {u"h2so4", u"sulfuric acid", u"acide sulfurique", u"schwefelsäure"},
    {
        u"H2SO4, sulfuric acid, Schwefelsäure, acide sulfurique",
        kBlankLine,
        kDensityHeading,
        ListSulfuricAcidDensity,
        kBlankLine,
        u"for other dilutions in water, enter :",
        u"H2SO4   dilution  (%vol)",
        u"H2SO4   45%vol ",
    },
};

// A double click on one of the materials asks for it.
constexpr KeywordBlock kDensityIndex = {
    {u"density", u"specific gravity", u"densité", u"dichte"},
    {
        kDensityHeading,
        kBlankLine,
        u"air",
        u"ethanol       [C2H5OH]",
        u"Hg       [mercury]",
        u"H2SO4       [sulfuric acid]",
        u"H2O       [water]",
    },
};

}  // namespace

// A liquid defined above is not found by its keywords until its block is in this list. The density
// index is plain text and needs its own line for it.
std::vector<KeywordBlock> LiquidBlocks() {
  return {kWater, kEthanol, kMercury, kSulfuricAcid, kDensityIndex};
}

}  // namespace vardelo
