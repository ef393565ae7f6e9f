/*
 * Keeps one copy of each line that several constant blocks show, so that they cannot drift apart.
 * Some arrays bring their heading along; others hold bare values, and the block that uses them
 * writes the heading.
 */
#pragma once

#include "text/text.h"

// The fixed lines that blocks of more than one subject list.

namespace vardelo {

inline constexpr TextView kElementaryChargeLines[] = {
    u"elementary charge:",
    u"e = 1.60217733E-19 +/- 4.9E-26 C",
};

inline constexpr TextView kGasConstantLines[] = {
    u"molar gas constant:",
    u"R = 8.31451 +/- 0.00007 J/mol/K",
    u"8.31451 J/mol/K",
};

inline constexpr TextView kPlanckMassLines[] = {
    u"Planck mass   [sqrt(h*c/2/pi/G)]:",
    u"mp = 2.17671E-8 +/- 1.4E-12 kg",
    u"2.17671E-8 kg",
};

// The Compton time is h/(me*c*c), about 6.6260755E-34 / 8.187111E-14 = 8.0933E-21 s. There is no
// heading here.
inline constexpr TextView kComptonTimeValues[] = {
    u"tp = 8.093300911726759E-21  s   (T. Quarn 1999)",
    u"8.093300911726759E-21  s",
};

// The eV/T line is the J/T value over the elementary charge: 9.2740154E-24 / 1.60217733E-19 is
// about 5.78838E-5.
inline constexpr TextView kBohrMagnetonValues[] = {
    u"µB = 9.2740154E-24 +/- 3.1E-30 J/T",
    u"9.2740154E-24 J/T",
    u"5.78838263E-5 eV/T",
    // As frequency, wavenumber and temperature.
    u"µB/h = 1.39962418E10 Hz/T",
    u"µB/h/c = 46.686437 m^-1/T",
    u"µB/k = 0.6717099 K/T",
};

// Heading and value with uncertainty only; the block of the moment itself adds the bare value as a
// copy of its own, which must follow a change here. The proton's and deuteron's lines work alike.
inline constexpr TextView kElectronMomentLines[] = {
    u"electron magnetic moment:",
    u"µe = 928.47701E-26 +/- 3.1E-30 J/T",
};

inline constexpr TextView kProtonMomentLines[] = {
    u"proton magnetic moment:",
    u"µp = 1.41060761E-26 +/- 4.7E-33 J/T",
};

inline constexpr TextView kDeuteronMomentLines[] = {
    u"deuteron magnetic moment:",
    u"µd = 0.43307375E-26 +/- 1.5E-33 J/T",
};

inline constexpr TextView kMuonMomentValue = u"µµ = 4.4904514E-26 +/- 1.5E-32 J/T";
// The quotient of the two moments: 928.47701 / 4.4904514 is about 206.76697.
inline constexpr TextView kElectronToMuonMoment = u"µe/µµ = 206.766967 +/- 3E-5";
inline constexpr TextView kMuonMomentInMagnetons[] = {
    u"µµ/µB = 4.84197097E-3 +/- 7.1E-10",
    u"µµ/µN = 8.8905981 +/- 1.3E-6",
};

}  // namespace vardelo
