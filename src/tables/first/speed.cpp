/*
 * Converts speeds to metres per second and permeances to seconds per metre, then lists them in
 * other units. The two base units are reciprocals, so each listing also shows the other quantity
 * by inverting its value, and both share ListPerms. A speed passes through ListSpeed, which picks
 * the fast or the slow set of lines before adding the permeances.
 */
#include "numeric/measures.h"
#include "numeric/number_text.h"
#include "tables/first/blocks.h"

// Speed, and the vapour permeance: its unit kg/Pa/s/m2 comes down to the second per metre.

namespace vardelo {
namespace {

// Permeances, in seconds per metre.
constexpr double kPermAtZero = 5.72135e-11;
// The perm has a slightly different size at each reference temperature. A typed perm is converted
// with this one.
constexpr double kPermAt23 = 5.74525e-11;

void ListPerms(double permeance, ResultList& out) {
  out.Decimal(permeance, u"   s/m   [kg/Pa/s/m2]");
  out.Decimal(permeance / kPermAtZero, u"   perm  (@ 0°C)");
  out.Decimal(permeance / kPermAt23, u"   perm  (@ 23°C)");
}

// Speeds, in metres per second.
constexpr double kKnot = kSeaMile / kHour;
// A fixed round figure, though the speed of sound varies with temperature. The Mach line is
// therefore marked with a tilde and rounded to two decimals.
constexpr double kMach = 340;
constexpr double kCel = 0.01;
// Multiplied by the 86400 seconds of a day this gives 1852 metres to within a millimetre.
constexpr double kEtmal = 0.02143519;  // A sea mile a day.
constexpr double kSpeedOfLight = 299792458;

// The factors lead to metres per second: 36 km/h is divided by 3.6 to give 10, and 3 km/min is
// multiplied by 1000 and divided by 60 to give 50. The yearly rates use the tropical year, as the
// listing does, so a typed mm/a comes back as the same number.
constexpr Unit kSpeedUnits[] = {
    {{u"km/h", u"kmh", u"kmph"}, Over<3.6>},
    {{u"km/min", u"kmmin"}, Per<1000, kMinute>},
    {{u"km/s", u"kms"}, Times<1000>},
    {{u"m/h"}, Over<kHour>},
    {{u"m/min"}, Over<kMinute>},
    {{u"m/s"}, AsTyped},
    {{u"cm/s", u"cel"}, Times<kCel>},
    {{u"mm/a"}, Per<0.001, kTropicalYearSeconds>},
    {{u"mm/d"}, Per<0.001, kDay>},
    {{u"nm/min"}, Per<1e-9, kMinute>},
    {{u"ao/min"}, Per<1e-10, kMinute>},
    {{u"mi/h", u"mph"}, Times<kMile / kHour>},
    {{u"mi/min"}, Times<kMile / kMinute>},
    {{u"mi/s"}, Times<kMile>},
    {{u"ft/h"}, Times<kFoot / kHour>},
    {{u"ft/min"}, Times<kFoot / kMinute>},
    {{u"ft/s"}, Times<kFoot>},
    {{u"in/h"}, Per<gInchInMetres, kHour>},
    {{u"in/min"}, Per<gInchInMetres, kMinute>},
    {{u"in/s"}, Times<gInchInMetres>},
    {{u"mpy", u"mil/y", u"mil/a"}, Per<kMil, kTropicalYearSeconds>},
    {{u"mil/d"}, Per<kMil, kDay>},
    {{u"knot", u"noeud", u"knoten"}, Times<kKnot>},
    {{u"etmal"}, Times<kEtmal>},
    {{u"mach"}, Times<kMach>},
};

// Lines for more than 1 m/s. Large units such as km/s, Mach and the fraction of light speed appear
// here and not in the slow listing.
void ListFastSpeed(double speed, ResultList& out) {
  out.Decimal(speed * 3.6, u"   km/h   [kmph]");
  out.FractionLine(speed * 3.6, u"   km/h");
  out.Fraction(speed * kMinute / 1000, u"   km/min");
  out.Fraction(speed / 1000, u"   km/s");
  out.Fraction(speed * kMinute, u"   m/min");
  out.Decimal(speed, u"   m/s");
  out.FractionLine(speed, u"   m/s");
  out.Fraction(speed / (kMile / kHour), u"   mi/h   [mph]  (international)");
  out.Fraction(speed / (kMile / kMinute), u"   mi/min");
  out.Fraction(speed / kMile, u"   mi/s");
  out.Fraction(speed / (kFoot / kMinute), u"   ft/min  (international)");
  out.Fraction(speed / kFoot, u"   ft/s");
  out.Fraction(speed / gInchInMetres * kMinute, u"   in/min");
  out.Fraction(speed / gInchInMetres, u"   in/s");
  out.Fraction(speed / kKnot, u"   knot  [Knoten, noeud]  (Int.)");
  // The admiralty mile is slightly longer than the international sea mile behind kKnot, so this
  // count comes out slightly lower than the line above.
  out.Fraction(speed / (kAdmiraltyMile / kHour), u"   knot  (GB, imperial, admiralty) ");
  out.Line(u"~ Mach  ", RoundToDecimals(speed / kMach, 2));
  out.Fraction(speed / kCel, u"   Cel");
  out.Fraction(speed / kEtmal, u"   Etmal");
  out.Fraction(speed / kSpeedOfLight, u"   (fraction /light /Licht /lumière)");
}

// Lines for 1 m/s and below. It adds cm/s and the daily and yearly rates in millimetres and mils,
// where a creeping speed still gives a readable number.
void ListSlowSpeed(double speed, ResultList& out) {
  out.Decimal(speed, u"   m/s");
  out.FractionLine(speed, u"   m/s");
  out.Decimal(speed * 100, u"   cm/s");
  out.Decimal(speed * 3.6, u"   km/h");
  out.FractionLine(speed * 3.6, u"   km/h");
  out.Fraction(speed * kHour, u"   m/h");
  out.Fraction(speed / (kFoot / kHour), u"   ft/h  (international)");
  out.Fraction(speed / (kFoot / kMinute), u"   ft/min  (international)");
  out.Fraction(speed / kCel, u"   Cel");
  out.Fraction(speed / kEtmal, u"   Etmal");
  out.Fraction(speed / gInchInMetres * kHour, u"   in/h");
  out.Fraction(speed / (kMile / kHour), u"   mi/h  (international)");
  out.Fraction(speed / kKnot, u"   knot  [Knoten, noeud]  (Int.)");
  // Dividing by the size of one mm/a in metres per second undoes the factor of the unit table.
  out.Decimal(speed / (0.001 / kTropicalYearSeconds), u"   mm/a");
  out.Decimal(speed / (0.001 / kDay), u"   mm/d");
  out.Decimal(speed / (kMil / kTropicalYearSeconds), u"   mpy  [mil/y, mil/a]");
  out.Decimal(speed / (kMil / kDay), u"   mil/d");
}

void ListSpeed(double speed, const State&, ResultList& out) {
  // Exactly 1 m/s, zero and negative speeds take the slow listing.
  if (speed > 1) {
    ListFastSpeed(speed, out);
  } else {
    ListSlowSpeed(speed, out);
  }
  out.Separator();
  // A permeance in s/m is the inverse of a speed in m/s: 4 m/s is passed on as 0.25 s/m.
  ListPerms(1 / speed, out);
}

// The value, in SI units, is listed as a permeance, as a conductivity and as a permeability.
constexpr Unit kPermeanceUnits[] = {
    {{u"s/m", u"kg/pa/s/m2", u"kg/pa*s*m2", u"kg/pa/s/m", u"kg/pa*s*m"}, AsTyped},
    {{u"perm"}, Times<kPermAt23>},
    {{u"perm*in"}, Times<kPermAt23 * gInchInMetres>},
};

// The number is relabelled between the sections and not rescaled: 2 is listed as 2 s/m, 2 S/m and
// 2 s, with 0.5 as the reciprocal in m/s, ohm metres and s^-1.
void ListPermeance(double value, const State&, ResultList& out) {
  ListPerms(value, out);
  out.Blank();
  out.Decimal(1 / value, u"   m/s ");
  out.Separator();
  // The capital S is the siemens; the small s in the other sections is the second.
  out.Decimal(value, u"   S/m   [siemens*m/m2]");
  out.Decimal(1 / value, u"   ", gOhmSign, u"*m   [ohm*m, ohm*m2/m]");
  out.Separator();
  out.Blank();
  out.Decimal(value, u"   s   [kg/Pa/s/m]");
  out.Decimal(value / (kPermAtZero * gInchInMetres), u"   perm*in  (@ 0°C)");
  // A permeability is a permeance times a thickness, so its unit carries an extra inch. This is
  // the factor the unit table uses, so a typed perm*in gets its own number back on this line.
  out.Decimal(value / (kPermAt23 * gInchInMetres), u"   perm*in  (@ 23°C)");
  out.Blank();
  out.Decimal(1 / value, u"   s^-1 ");
}

}  // namespace

std::vector<UnitBlock> SpeedBlocks() {
  return {
      {kSpeedUnits, ListSpeed},
      {kPermeanceUnits, ListPermeance},
  };
}

}  // namespace vardelo
