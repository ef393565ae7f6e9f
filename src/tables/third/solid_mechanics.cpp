/*
 * Converts fracture toughness, linear thermal expansion and the second moment of area. Each has a
 * table leading to an SI working unit and a list function that divides by the same factors to get
 * back. Only fracture toughness needs State, since the ksi in it is built on pound-force.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/common/weights.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// One ksi*in^(1/2), in Pa*m^(1/2).
double KsiRootInch(const State& state) {
  // At standard gravity a ksi is about 6.895e6 Pa. The root of 0.0254 m is about 0.1594, so one
  // ksi*in^(1/2) comes to about 1.099e6 Pa*m^(1/2).
  const double ksi = PoundForce(state) * 1000 / kSquareInch;
  return std::pow(gInchInMetres, 0.5) * ksi;
}

// Fracture toughness, in Pa*m^(1/2). The "v" is the root sign; a typed "^(1/2)" arrives as one.
constexpr Unit kFractureToughnessUnits[] = {
    {{u"mpavm", u"mpa*vm", u"mpamv", u"mpa*mv"}, Times<1e6>},
    {{u"ksivin", u"ksi*vin", u"ksi*inv"}, AtLocalGravity<KsiRootInch>},
};

void ListFractureToughness(double pascalRootMetres, const State& state, ResultList& out) {
  out.Decimal(pascalRootMetres / 1e6, u"   MPa*Vm   [MPaVm, MPa*m^(1/2)]");
  out.Decimal(pascalRootMetres / KsiRootInch(state), u"   ksi*Vin   [ksiVin, ksi*in^(1/2)]");
}

// Linear thermal expansion, per kelvin.
constexpr Unit kThermalExpansionUnits[] = {
    {{u"kinv", u"cinv", u"m/m/k", u"m/m/c", u"m/m/°k", u"m/m/°c", u"mm/mm/°k", u"mm/mm/°c"},
     AsTyped},
    {{u"finv", u"in/in/f", u"in/in/°f"}, Times<1.8>},
    {{u"ppm/k", u"ppm/c", u"mum/m/k", u"mum/m/c"}, Over<1e6>},
    {{u"ppm/f", u"muin/in/f"}, [](double v, const State&) { return v * 1.8 / 1e6; }},
};

void ListThermalExpansion(double perKelvin, const State&, ResultList& out) {
  out.Decimal(perKelvin, u"   m/m/K   [mm/mm/°K, K-1, K^-1]");
  out.Decimal(perKelvin, u"   m/m/C   [mm/mm/°C, C-1, C^-1]");
  out.Decimal(perKelvin / 1.8, u"   in/in/F   [in/in/°F, F-1, F^-1]");
  out.Decimal(perKelvin * 1e6, u"   ppm/K   [mum/m/K, µm/m/K]");
  out.Decimal(perKelvin * 1e6, u"   ppm/C   [mum/m/C, µm/m/C]");
  out.Decimal(perKelvin * 1e6 / 1.8, u"   ppm/F");
}

// The second moment of area, in metres to the fourth power.
constexpr Unit kSecondMomentUnits[] = {
    {{u"m4"}, AsTyped},
    {{u"dm4"}, TimesPower<0.1, 4>},
    {{u"cm4"}, TimesPower<0.01, 4>},
    {{u"mm4"}, TimesPower<0.001, 4>},
    {{u"mum4", u"micron4", u"microns4"}, TimesPower<1e-6, 4>},
    {{u"yd4"}, TimesPower<kYard, 4>},
    {{u"ft4"}, TimesPower<kFoot, 4>},
    {{u"in4"}, TimesPower<gInchInMetres, 4>},
    {{u"mil4"}, TimesPower<kMil, 4>},
};

// The length of each unit is raised to the fourth power, as in the table. One in4 is 0.0254^4, or
// about 4.162e-7 m4, which reads as 41.62 cm4.
void ListSecondMoment(double metres4, const State&, ResultList& out) {
  out.Decimal(metres4, u"   m4");
  out.Decimal(metres4 / std::pow(0.1, 4), u"   dm4");
  out.Decimal(metres4 / std::pow(0.01, 4), u"   cm4");
  out.Decimal(metres4 / std::pow(0.001, 4), u"   mm4");
  out.Decimal(metres4 / std::pow(1e-6, 4), u"   mum4  [micron4, µm4]");
  out.Decimal(metres4 / std::pow(kYard, 4), u"   yd4  (yard^4)");
  out.Decimal(metres4 / std::pow(kFoot, 4), u"   ft4  (foot^4)");
  out.Decimal(metres4 / std::pow(gInchInMetres, 4), u"   in4  (inch^4)");
  out.Decimal(metres4 / std::pow(kMil, 4), u"   mil4");
}

}  // namespace

std::vector<UnitBlock> SolidMechanicsBlocks() {
  return {
      {kFractureToughnessUnits, ListFractureToughness},
      {kThermalExpansionUnits, ListThermalExpansion},
      {kSecondMomentUnits, ListSecondMoment},
  };
}

}  // namespace vardelo
