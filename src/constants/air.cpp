/*
 * Answers the keywords for air with its density, vapour pressure and absolute humidity under the
 * requested conditions. The conditions are read into the shared state, clamped there and copied
 * into one MoistAir, from which the listing functions then print. Clamping has to come before the
 * copy, so that the printed conditions are those the figures were computed for. The clamped values
 * also stay in the state for later requests.
 */
#include <algorithm>
#include <cmath>

#include "constants/blocks.h"
#include "constants/materials.h"
#include "numeric/measures.h"
#include "numeric/number_text.h"
#include "physics/ambient.h"
#include "physics/polynomial.h"

namespace vardelo {
namespace {

constexpr double kAtmosphereInMillibars = kAtmosphere / 100;
constexpr double kRoundedPsiPerBar = 14.50377;

// ListAirDensity scales this reference value by temperature and pressure, so it must belong to 0
// °C and kAtmosphereInMillibars.
constexpr double kDryAirDensity = 1.2929;    // kg/m3, at 0 °C and one atmosphere
constexpr double kVapourLightness = 0.3783;  // 1 less the molar mass of water over that of air
constexpr double kWaterMolarMass = 2 * 1.0079 + 15.9994;  // g/mol
constexpr double kMolarGasConstant = 8.31451;             // J/mol/K

// The saturation pressure of water vapour in mmHg, by degrees Celsius.
constexpr ClampedPolynomial kSaturationFit = {
    -32,
    100,
    {4.575285941, 0.332967017, 0.0108298454, 0.000196827777, 2.10144544735e-06, 2.06849389e-08}};

// Clamps the temperature. Below -20 °C the fit falls far too low, so Magnus's formula takes over.
double SaturationInMmHg(float& celsius) {
  // Evaluated even when Magnus's formula is used, because this call clamps celsius. A request for
  // -50 °C continues as -32 °C, where the fit gives about 0.07 mmHg and Magnus's formula about
  // 0.32.
  const double fitted = EvalClampedPolynomial(celsius, kSaturationFit);
  return celsius < -20 ? 4.584 * std::exp(17.62 * celsius / (243.12 + celsius)) : fitted;
}

// The conditions of a request, within the ranges in which the formulas hold.
struct MoistAir {
  float celsius;
  float bars;
  float humidity;     // percent
  double saturation;  // mmHg

  double Kelvins() const { return celsius + kZeroCelsius; }
  float Millibars() const { return bars * 1000; }
  double SaturationMillibars() const { return saturation * kTorr / 100; }
};

// The clamped conditions stay in `state`.
MoistAir ReadMoistAir(State& state) {
  ReadAmbientParameters(state);
  // Must precede the copy into air, since it clamps the temperature in the state.
  const double saturation = SaturationInMmHg(state.gAirTemperature);
  ClampInPlace(state.gAirPressure, 0.1, 1.5);
  MoistAir air = {state.gAirTemperature, state.gAirPressure, state.gAirHumidity, saturation};

  // The vapour's share of the pressure cannot exceed the whole.
  const double pureVapourHumidity = 100.0 * air.Millibars() / air.SaturationMillibars();
  // At 100 °C and 0.1 bar, saturation is about 1013 mbar against a total of 100 mbar, so the
  // humidity is capped near 9.9 %.
  ClampInPlace(air.humidity, 0, std::min(100.0, pureVapourHumidity));
  state.gAirHumidity = air.humidity;
  return air;
}

// Scales the dry density as an ideal gas and lowers the pressure by the vapour's share times its
// lightness. At 20 °C, 1013.25 mbar and 50 % humidity, dry air gives 1.2047, the relief is about
// 4.4 mbar, and the result is 1.1994 kg/m3.
void ListAirDensity(const MoistAir& air, ResultList& out) {
  const double dryDensity = kZeroCelsius / air.Kelvins() * kDryAirDensity;
  const double vapourRelief = kVapourLightness * air.SaturationMillibars() * air.humidity / 100;
  const double density =
      RoundToDecimals(dryDensity * (air.Millibars() - vapourRelief) / kAtmosphereInMillibars, 4);
  out.Line(density, u"  kg/m3    (@ ", air.Kelvins(), u" K , ", RoundToDecimals(air.bars * kBar, 0),
           u" Pa , ", air.humidity, u" %rh)");
  out.Line(density / 1000, u"  g/cm3    (@ ", air.celsius, u" C , ", air.bars, u" bar , ",
           air.humidity, u" %rh)");
}

// The first line is for saturated air, the second for the actual humidity, which scales the same
// saturation pressure.
void ListVapourPressure(const MoistAir& air, ResultList& out) {
  const double saturated = air.SaturationMillibars();
  const float celsius = RoundToDecimals(air.celsius, 2);
  out.Line(RoundToDecimals(saturated, 2), u"  mbar    (p H2O  @ ", celsius, u" C , ",
           RoundToDecimals(air.Millibars(), 0), u" mbar , 100 %rh)");
  out.Line(RoundToDecimals(saturated * air.humidity / 100, 2), u"  mbar    (p H2O  @ ", celsius,
           u" C , ", RoundToDecimals(air.Millibars(), 1), u" mbar , ", air.humidity, u" %rh)");
}

void ListAbsoluteHumidity(const MoistAir& air, ResultList& out) {
  // The ideal gas law as mass per volume, p * M / (R * T). The pressure must be in pascals and the
  // molar mass in grams to give g/m3: at 20 °C and 50 %, 1169 Pa becomes 8.64 g/m3.
  const double vapourPascals = air.saturation * kTorr * air.humidity / 100;
  const double grams =
      RoundToDecimals(vapourPascals / kMolarGasConstant / air.Kelvins() * kWaterMolarMass, 2);
  out.Line(grams, u"  g/m3    (M H2O @ ", RoundToDecimals(air.celsius, 3), u" C , ",
           RoundToDecimals(air.Millibars(), 1), u" mbar , ", air.humidity, u" %rh)");
  out.Line(grams, u"  g/m3    (M H2O @ ", ShownFahrenheit(air.celsius), u" F , ",
           RoundToDecimals(air.bars * kRoundedPsiPerBar, 2), u" psi , ", air.humidity, u" %rh)");
}

void ListAirProperties(State& state, ResultList& out) {
  const MoistAir air = ReadMoistAir(state);
  ListAirDensity(air, out);
  out.Blank();
  ListVapourPressure(air, out);
  ListAbsoluteHumidity(air, out);
}

constexpr KeywordBlock kAir = {
    {u"air", u"luft", u"humidity", u"moisture", u"humidité", u"feuchte", u"hr", u"rf"},
    {
        u"air   [Luft] (78.08%N2, 20.95%O2, 0.93%Ar, 0.03%CO2,...)",
        kBlankLine,
        kDensityHeading,
        ListAirProperties,
        kBlankLine,
        kOtherConditionsHint,
        u"air   T(C,F,K)   p(bar,mbar,hPa,atm,psi,mmHg)",
        u"air   21.5C   1040mbar",
        u"air   85%rh",
    },
};

}  // namespace

std::vector<KeywordBlock> AirBlocks() { return {kAir}; }

}  // namespace vardelo
