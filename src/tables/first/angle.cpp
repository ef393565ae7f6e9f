#include <cmath>

#include "families/listers.h"
#include "numeric/measures.h"
#include "numeric/number_text.h"
#include "tables/common/breakdown.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// Plane angle, in degrees.
constexpr Unit kAngleUnits[] = {
    {{u"°", u"deg"}, AsTyped},
    {{u"grad", u"grade", u"gon"}, [](double v, const State&) { return v / 400 * 360; }},
    {{u"sign"}, Times<30>},
    {{u"oxtant"}, Times<45>},
    {{u"sextant"}, Times<60>},
    {{u"quadrant", u"right angle", u"angle droit"}, Times<90>},
    {{u"tour", u"umdrehung", u"umdrehungen", u"round", u"revolution", u"circumference"},
     Times<360>},
};

// The two numbers after an angle are its minutes and seconds, unless the first is marked as
// seconds.
double WithMinutesAndSeconds(double degrees, const State& state) {
  const bool noMinutes = state.gUnit2().starts_with(u"''") || state.gUnit2().starts_with(u's');
  const CompoundSign sign(degrees, state);
  return degrees + sign.Of(state.gValue2()) / (noMinutes ? 3600 : 60) +
         sign.Of(state.gValue3()) / 3600;
}

// From a full turn on, also lists the angle less its whole turns. Returns the last angle listed.
double ListDegrees(double degrees, ResultList& out) {
  ListDegreesMinutesSeconds(degrees, out);
  out.Decimal(degrees, u" °   [deg]");
  if (degrees < 360) return degrees;

  const double turns = std::floor(degrees / 360);
  const double rest = degrees - turns * 360;
  ListDegreesMinutesSeconds(rest, out, u"    (plus  ", turns, u"  * 360 °)");
  out.Decimal(rest, u" °   [deg]     (plus  ", turns, u"  * 360 °)");
  return rest;
}

void ListTrigonometry(double radians, ResultList& out) {
  // With a pi of 15 digits the functions just miss their zeros.
  const auto snapped = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
  const double sine = snapped(std::sin(radians));
  const double cosine = snapped(std::cos(radians));
  const double tangent = cosine == 0 ? std::copysign(1e308, sine) : snapped(std::tan(radians));
  out.Fraction(sine, u"   (sin)");
  out.Fraction(cosine, u"   (cos)");
  out.Fraction(tangent, u"   (tan, tg, sin/cos)");
}

void ListAngle(double leadingDegrees, const State& state, ResultList& out) {
  const double degrees = WithoutNoise(WithMinutesAndSeconds(leadingDegrees, state));
  out.Decimal(Radians(degrees), u"   rad  [radian]");
  out.Decimal(degrees / 0.36 * 2 * gPi, u"   mrad");
  out.Decimal(degrees / 0.00036 * 2 * gPi, u"   murad   [microrad, µrad]");
  out.PiMultiple(Radians(degrees), u"   rad");
  out.Fraction(degrees / 360 * 400, u"   grad   [grade, gon]");
  out.Fraction(degrees / 360 * 6400, u"   mil");
  const double reduced = ListDegrees(degrees, out);
  out.Blank();
  ListTrigonometry(Radians(reduced), out);
}

// The radian, in degrees. Its words are also read as the rad of radiation dose.
constexpr Unit kRadianUnits[] = {
    {{u"rad", u"radian"}, [](double v, const State&) { return v * 360 / 2 / gPi; }},
};
// "mrad" is milli, typed "Mrad" mega.
constexpr Unit kPrefixedRadianUnits[] = {
    {{u"mrad", u"murad"},
     [](double v, const State& s) { return PrefixStep(v, s) * 360 / 2 / gPi; }},
};

void ListDose(double grays, ResultList& out) {
  out.Decimal(grays, u"   Gy   [gray, J/kg]  (absorbed dose)");
  out.Decimal(grays / 0.01, u"   rad   (absorbed dose)");
  out.Decimal(grays / 1e-5, u"   mrad   (absorbed dose)");
  out.Decimal(grays, u"   Sv   [sievert,  (factor)* J/kg]  (dose equivalent)");
  out.Decimal(grays / 0.01, u"   rem   (dose equivalent)");
}

template <Conversion toRads>
void ListAngleAndDose(double degrees, const State& state, ResultList& out) {
  ListAngle(degrees, state, out);
  out.Separator();
  ListDose(toRads(state.gValue1(), state) * 0.01, out);
}

// The mil is a thousandth of an inch, or 1/6400 of a turn.
constexpr Unit kMilUnits[] = {
    {{u"mil"}, AsTyped},
};

void ListMils(double mils, const State& state, ResultList& out) {
  const double metres = mils * kMil;
  out.Decimal(metres, u"   m");
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kFoot, u"   ft  [foot, Fuss, pied]");
  out.Decimal(mils * 0.00254, u"   cm");
  out.Decimal(mils * gInchInMetres, u"   mm");
  out.Decimal(mils * 25.4, u"   mum  [microns, µm]");
  out.Fraction(mils / 1000, u"   in  [inch, Zoll, pouce, '']");
  out.Fraction(mils, u"   mil");
  out.Decimal(mils * 1000, u"   microinch");
  out.Separator();
  ListAngle(mils / 6400 * 360, state, out);
}

// The full turn, also as the way round the earth.
constexpr Unit kCircleUnits[] = {
    {{u"circle"}, AsTyped},
};

void ListCircles(double turns, const State&, ResultList& out) {
  out.Fraction(turns, u"   circle   [tour, revolution]");
  out.PiMultiple(turns * 2 * gPi, u"   rad  [radian]");
  out.Fraction(turns * 400, u"   grad   [grade, gon]");
  ListDegrees(turns * 360, out);
  out.Separator();

  constexpr double kSeaMilesPerTurn = 360 * 60;
  ListNauticalArcInternational(turns, kSeaMilesPerTurn, out);
  ListNauticalArcAdmiralty(turns, kSeaMilesPerTurn, out);
}

// 4 pi, 2 pi, pi/2 and (pi/180)^2 steradians, from factors of eight digits.
constexpr double kSphere = 1 / 0.079577472;
constexpr double kHemisphere = 1 / 0.15915494;
constexpr double kSphericalRightAngle = 1 / 0.63661977;
constexpr double kSquareDegree = 0.00030461742;

// Solid angle, in steradians.
constexpr Unit kSolidAngleUnits[] = {
    {{u"sr", u"steradian"}, AsTyped},      {{u"sphere", u"solid angle"}, Times<kSphere>},
    {{u"hemisphere"}, Times<kHemisphere>}, {{u"spher right angle"}, Times<kSphericalRightAngle>},
    {{u"degree2"}, Times<kSquareDegree>},
};

void ListSolidAngle(double steradians, const State&, ResultList& out) {
  out.Decimal(steradians, u"   sr   [steradian]");
  out.Decimal(steradians / kSphere, u"   sphere   [solid angle]");
  out.Decimal(steradians / kSquareDegree, u"   sq. degree   [square degree]");
  out.Decimal(steradians / kSphericalRightAngle, u"   spher. right angle");
  out.Decimal(steradians / kHemisphere, u"   hemisphere");
}

}  // namespace

std::vector<UnitBlock> AngleBlocks() {
  return {
      {kAngleUnits, ListAngle},
      {kRadianUnits, ListAngleAndDose<AsTyped>},
      {kPrefixedRadianUnits, ListAngleAndDose<PrefixStep>},
      {kMilUnits, ListMils},
      {kCircleUnits, ListCircles},
      {kSolidAngleUnits, ListSolidAngle},
  };
}

}  // namespace vardelo
