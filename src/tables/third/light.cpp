#include "numeric/measures.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

constexpr double kStilb = 1e4;                     // cd/m2
constexpr double kLambert = kStilb / gPi;          // cd/m2
constexpr double kFootlambert = 3.42625909963539;  // cd/m2
constexpr double kPhot = 1e4;                      // lx
constexpr double kLumensPerWatt = 683;             // Of green light, which defines the candela.

// Luminance, in candelas per square metre. The same number is also read as an intensity in
// candelas.
constexpr Unit kLuminanceUnits[] = {
    {{u"cd/m2", u"cd", u"candela"}, AsTyped},
    {{u"cd/cm2"}, OverSquare<0.01>},
    {{u"cd/mm2"}, OverSquare<0.001>},
    {{u"cd/ft2"}, OverSquare<kFoot>},
    {{u"cd/in2"}, OverSquare<gInchInMetres>},
    {{u"lambert"}, Times<kLambert>},
    {{u"footlambert", u"ft-l"}, Times<kFootlambert>},
    {{u"stilb"}, Times<kStilb>},
    {{u"w/sr", u"watt/sr", u"watt/steradian"}, Times<kLumensPerWatt>},
};

void ListLuminance(double candelas, const State&, ResultList& out) {
  out.Decimal(candelas, u"   cd/m2   (luminance)");
  out.Decimal(candelas / PerSquare(0.01), u"   cd/cm2");
  out.Decimal(candelas / PerSquare(0.001), u"   cd/mm2");
  out.Decimal(candelas / PerSquare(kFoot), u"   cd/ft2");
  out.Decimal(candelas / PerSquare(gInchInMetres), u"   cd/in2");
  out.Decimal(candelas / kLambert, u"   lambert");
  out.Decimal(candelas / kFootlambert, u"   footlambert  [ft-L]");
  out.Decimal(candelas / kStilb, u"   stilb");
  out.Separator();
  out.Blank();
  out.Decimal(candelas, u"   cd   [candela]  (light intensity)");
  out.Decimal(candelas / kLumensPerWatt, u"   W/sr   [watt/steradian]  (@ 5.4*10^14 Hz)");
}

// Illuminance, in lux. The same number is also read as a luminous flux in lumens.
constexpr Unit kIlluminanceUnits[] = {
    {{u"lx", u"lux", u"lm/m2", u"lumen/m2"}, AsTyped},
    {{u"lm", u"lumen", u"cd*sr", u"candela*sr", u"candela*steradian"}, AsTyped},
    {{u"lm/cm2", u"lumen/cm2"}, OverSquare<0.01>},
    {{u"lm/mm2", u"lumen/mm2"}, OverSquare<0.001>},
    {{u"lm/ft2", u"footcandle", u"footcandel", u"ft-c"}, OverSquare<kFoot>},
    {{u"lm/in2"}, OverSquare<gInchInMetres>},
    {{u"phot"}, Times<kPhot>},
    // Also the phot. The square foot cancels, but for the last digit.
    {{u"fot"},
     [](double v, const State&) { return PerSquare(kFoot) * v * kPhot / PerSquare(kFoot); }},
};

void ListIlluminance(double lux, const State&, ResultList& out) {
  out.Decimal(lux, u"   lx   [lux, lm/m2]  (light flux density)");
  out.Decimal(lux / PerSquare(0.01), u"   lm/cm2");
  out.Decimal(lux / PerSquare(0.001), u"   lm/mm2");
  out.Decimal(lux / PerSquare(kFoot), u"   lm/ft2  [footcandle, ft-c]");
  out.Decimal(lux / PerSquare(gInchInMetres), u"   lm/in2");
  out.Blank();
  out.Decimal(lux / kPhot, u"   phot");
  out.Separator();
  out.Blank();
  out.Decimal(lux, u"   lm   [lumen, cd*sr]  (light flux)");
}

}  // namespace

std::vector<UnitBlock> LightBlocks() {
  return {
      {kLuminanceUnits, ListLuminance},
      {kIlluminanceUnits, ListIlluminance},
  };
}

}  // namespace vardelo
