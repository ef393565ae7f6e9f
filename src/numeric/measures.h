#pragma once

#include <cmath>

// The measures that several listings share, in SI units. Their digits show in the results, so a
// rounded form of one of them is another constant.

namespace vardelo {

// Pi to the 15 digits that are shown, so that a listed multiple of pi reads back as one.
inline constexpr double gPi = 3.14159265358979;

// Lengths, in metres.
inline constexpr double kMil = 2.54e-5;
inline constexpr double gInchInMetres = 0.0254;
inline constexpr double kFoot = 0.3048;
inline constexpr double kSurveyFoot = 1200.0 / 3937;
inline constexpr double kYard = 0.9144;
inline constexpr double kMile = 1609.344;
inline constexpr double kSurveyMile = 1609.34721869444;
inline constexpr double kSeaMile = 1852;
inline constexpr double kAdmiraltyMile = 1853.184;

// The powers below are computed at start-up. They are not inline, because clang may set an inline
// variable after the constants that are derived from it.

// Areas, in square metres.
const double kSquareMillimetre = std::pow(0.001, 2);
const double kSquareCentimetre = std::pow(0.01, 2);
const double kSquareInch = std::pow(gInchInMetres, 2);
const double kSquareFoot = std::pow(kFoot, 2);
const double kSquareYard = std::pow(kYard, 2);

// Volumes, in cubic metres.
const double kCubicCentimetre = std::pow(0.01, 3);
const double kCubicMil = std::pow(kMil, 3);
const double kCubicInch = std::pow(gInchInMetres, 3);
const double kCubicFoot = std::pow(kFoot, 3);
const double kCubicYard = std::pow(kYard, 3);
inline constexpr double kUsGallon = 0.003785411784;
inline constexpr double kRoundedUsGallon = 0.003785412;

// The gravity at which a weight is defined, in m/s2.
inline constexpr double kStandardGravity = 9.80665;

// Masses, in kilograms.
inline constexpr double gPoundInKilograms = 0.45359237;
inline constexpr double kOunce = gPoundInKilograms / 16;
inline constexpr double kShortTon = gPoundInKilograms * 2000;
// The slug is the mass that one pound-force accelerates by 1 ft/s2: standard gravity over the
// foot, in pounds. In kilograms the pound is multiplied first, and then divided, since the pound
// times the slug in pounds differs in the last digit.
inline constexpr double kSlugInPounds = kStandardGravity / kFoot;
inline constexpr double kSlug = gPoundInKilograms * kStandardGravity / kFoot;

// Times, in seconds.
inline constexpr double kMinute = 60;
inline constexpr double kHour = 3600;
inline constexpr double kDay = 86400;
inline constexpr double kTropicalYearSeconds = 31556925.45;

// Where two scales of temperature begin.
inline constexpr double kZeroCelsius = 273.15;     // K
inline constexpr double kZeroFahrenheit = 459.67;  // °R

inline constexpr double kDyne = 1e-5;  // N

// Pressures, in pascals.
inline constexpr double kAtmosphere = 101325;
inline constexpr double kBar = 100000;
inline constexpr double kPoundalPerSquareFoot = 1.488164;
// The torr, 1/760 of an atmosphere, which also serves as the millimetre of mercury.
inline constexpr double kTorr = kAtmosphere / 760;

inline constexpr double kAtmosphereInBars = kAtmosphere / kBar;
inline constexpr double kPsiPerBar = 14.5037737730209;  // At standard gravity.

// Energies, in joules.
inline constexpr double kElectronVolt = 1.60217733e-19;  // The value of 1986.
inline constexpr double kErg = 1e-7;
inline constexpr double kKilowattHour = 1000 * kHour;
inline constexpr double kInternationalBtu = 1055.05585262;
inline constexpr double kInternationalCalorie = 4.1868;
inline constexpr double kMeanBtu = 1055.87;
inline constexpr double kThermochemicalBtu = 1054.35026448889;
inline constexpr double kThermochemicalCalorie = 4.184;
inline constexpr double kThermochemicalKilocalorie = 4184;

// The CGS electrical units: "ab" is the electromagnetic system, "stat" the electrostatic one.
// Each of these serves two quantities, whose SI units differ only by the second.
inline constexpr double kAbampere = 10;              // A; also the abcoulomb in C
inline constexpr double kStatampere = 3.335641e-10;  // A; also the statcoulomb in C
inline constexpr double kAbohm = 1e-9;               // ohm; also the abhenry in H
inline constexpr double kStatohm = 898755200000;     // ohm; also the stathenry in H
inline constexpr double kAbmho = 1e9;                // S; also the abfarad in F
inline constexpr double kStatmho = 1.11265e-12;      // S; also the statfarad in F
inline constexpr double kGauss = 1e-4;               // T

constexpr double Radians(double degrees) { return degrees / 360 * 2 * gPi; }

}  // namespace vardelo
