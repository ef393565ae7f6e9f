#pragma once

// The measures that several listings share, in SI units. Their digits show in the results, so a
// rounded form of one of them is another constant, kept beside the block that uses it.

namespace vardelo {

// Pi to the 15 digits that are shown, so that a listed multiple of pi reads back as one.
inline constexpr double gPi = 3.14159265358979;

// Lengths, in metres.
inline constexpr double gInchInMetres = 0.0254;
inline constexpr double kFoot = 0.3048;
inline constexpr double kYard = 0.9144;
inline constexpr double kMile = 1609.344;
inline constexpr double kSurveyMile = 1609.34721869444;
inline constexpr double kSeaMile = 1852;
inline constexpr double kAdmiraltyMile = 1853.184;

inline constexpr double gPoundInKilograms = 0.45359237;

// Times, in seconds.
inline constexpr double kMinute = 60;
inline constexpr double kHour = 3600;
inline constexpr double kDay = 86400;
inline constexpr double kTropicalYearSeconds = 31556925.45;

inline constexpr double kStandardGravity = 9.80665;      // m/s2
inline constexpr double kZeroCelsius = 273.15;           // K
inline constexpr double kElectronVolt = 1.60217733e-19;  // J, the 1986 value

// Heat units, in joules.
inline constexpr double kInternationalBtu = 1055.05585262;
inline constexpr double kInternationalCalorie = 4.1868;
inline constexpr double kThermochemicalBtu = 1054.35026448889;
inline constexpr double kThermochemicalCalorie = 4.184;

}  // namespace vardelo
