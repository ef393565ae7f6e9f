/*
 * Converts electric resistivity, worked in ohm metres, and conductivity, worked in siemens per
 * metre. Each list function ends with the reciprocal, which is the other quantity in its base
 * unit. Conductivity also accepts and lists percentages of the copper standard, where rounding
 * hides the small gap between the exact and the rounded figure.
 */
#include "numeric/measures.h"
#include "numeric/number_text.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// The area of a circle one mil across, 5.067075e-10 m2, divided by a foot of 0.3048 m.
constexpr double kOhmCircularMilPerFoot = 1.662426e-9;  // ohm*m

// Electric resistivity, in ohm metres.
constexpr Unit kResistivityUnits[] = {
    {{u"ohm*m", u"ohm*m2/m"}, AsTyped},
    {{u"muohm*m", u"muohm*m2/m"}, Times<1e-6>},
    {{u"ohm*cm"}, Times<0.01>},
    {{u"muohm*cm"}, [](double v, const State&) { return v * 0.01 * 1e-6; }},
    {{u"ohm*mm2/m"}, TimesPower<0.001, 2>},
    {{u"muohm*mm2/m"}, [](double v, const State&) { return kSquareMillimetre * v * 1e-6; }},
    {{u"ohm*cir mil"}, Times<kOhmCircularMilPerFoot>},
};

void ListResistivity(double ohmMetres, const State&, ResultList& out) {
  out.Decimal(ohmMetres / (kSquareMillimetre * 1e-6), u"   muohm*mm2/m   [µ", gOhmSign, u"*mm2/m]");
  out.Decimal(ohmMetres / 1e-6, u"   muohm*m   [µ", gOhmSign, u"*m]");
  out.Decimal(ohmMetres, u"   ", gOhmSign, u"*m   [ohm*m, ohm*m2/m]");
  out.Decimal(ohmMetres / kSquareMillimetre, u"   ", gOhmSign, u"*mm2/m");
  out.Decimal(ohmMetres / kOhmCircularMilPerFoot, u"   ", gOhmSign, u"*cir mil");
  out.Separator();
  out.Decimal(1 / ohmMetres, u"   S/m   [siemens*m/m2]");
}

// One percent of the International Annealed Copper Standard, in S/m. The standard is 58 MS/m, or
// 1.7241 µohm*cm when rounded.
constexpr double kPercentIacs = 1e6 / 1.7241;

// The rounded constant would turn 100 percent into 58001276 S/m, so that input is answered with
// the exact 58e6. Other inputs are rounded to whole S/m, and 50 percent gives 29000638.
double FromPercentIacs(double percent, const State&) {
  return percent == 100 ? 58e6 : RoundToDecimals(kPercentIacs * percent, 0);
}

// Metals are given in megasiemens, so only an exact "mS" is taken for milli.
template <auto metres>
double MegaOrMillisiemensPer(double value, const State& state) {
  // Any spelling but "mS" counts as mega. 58 MS/m gives 5.8e7 S/m, while 0.5 mS/cm gives 0.05.
  return 1 / metres * value * (state.Typed(u"mS") ? 0.001 : 1e6);
}

// Dividing by the length in metres makes the value per metre: 500 muS/cm is 0.05 S/m.
template <auto metres>
double MicrosiemensPer(double value, const State&) {
  return 1 / metres * value * 1e-6;
}

// Electric conductivity, in siemens per metre. The parser spells a typed "S" out, even the one of
// "Siemens".
constexpr Unit kConductivityUnits[] = {
    {{u"siemens/m", u"siemensiemens/m", u"siemens*m/m2"}, AsTyped},
    {{u"siemens/cm", u"siemensiemens/cm"}, Times<1 / 0.01>},
    {{u"siemens/mm", u"siemensiemens/mm"}, Times<1 / 0.001>},
    {{u"msiemens/m", u"ms/m"}, MegaOrMillisiemensPer<1.0>},
    {{u"msiemens/cm", u"ms/cm"}, MegaOrMillisiemensPer<0.01>},
    {{u"msiemens/mm", u"ms/mm"}, MegaOrMillisiemensPer<0.001>},
    {{u"musiemens/m", u"mus/m"}, MicrosiemensPer<1.0>},
    {{u"musiemens/cm", u"mus/cm"}, MicrosiemensPer<0.01>},
    {{u"musiemens/mm", u"mus/mm"}, MicrosiemensPer<0.001>},
    {{u"o/oiac", u"o/o iac", u"iac"}, FromPercentIacs},
};

void ListConductivity(double siemensPerMetre, const State&, ResultList& out) {
  out.Decimal(siemensPerMetre / 1e6, u"   MS/m");
  // A unit per centimetre is 100 times the one per metre, so 5.8e7 S/m reads 0.58 MS/cm.
  out.Decimal(siemensPerMetre / (1e6 / 0.01), u"   MS/cm");
  out.Decimal(siemensPerMetre / (1e6 / 0.001), u"   MS/mm");
  out.Decimal(siemensPerMetre, u"   S/m   [siemens*m/m2]");
  out.Decimal(siemensPerMetre / (1 / 0.01), u"   S/cm");
  out.Decimal(siemensPerMetre / (1 / 0.001), u"   S/mm");
  out.Decimal(siemensPerMetre / 1e-6, u"   muS/m   [µS/m]");
  out.Decimal(siemensPerMetre / (1e-6 / 0.01), u"   muS/cm   [µS/cm]");
  out.Decimal(siemensPerMetre / (1e-6 / 0.001), u"   muS/mm   [µS/mm]");
  // 58e6 S/m works out at 99.9978 percent, which two decimals bring back to 100.
  out.Line(u"~ ", RoundToDecimals(siemensPerMetre / kPercentIacs, 2), u"   %IACS  (Cu standard)");
  out.Separator();
  out.Decimal(1 / siemensPerMetre, u"   ", gOhmSign, u"*m   [ohm*m, ohm*m2/m]");
}

}  // namespace

std::vector<UnitBlock> ResistivityBlocks() {
  return {
      {kResistivityUnits, ListResistivity},
      {kConductivityUnits, ListConductivity},
  };
}

}  // namespace vardelo
