/*
 * Holds the fixed answers for atomic constants: the fine structure, Bohr, Rydberg, Hartree and
 * Compton values, the electron radius and two characteristic times. Nothing is computed here;
 * AtomBlocks hands the blocks to the keyword table, which finds one by its spelling and prints its
 * passages in order. Several values are derived from others in these blocks, so a changed number
 * has to be followed through to its dependants.
 */
#include "constants/blocks.h"
#include "constants/shared_lines.h"

namespace vardelo {
namespace {

// The values are tied together: 137.0359895 is the reciprocal of 7.29735308E-3, and the cube of
// 137.035989621263 is 2573380. That cube is also the ratio of the times to and te listed in later
// blocks.
constexpr KeywordBlock kFineStructureConstant = {
    {u"alpha", u"texture", u"fine structure", u"fine-structure", u"nq", u"to/te"},
    {
        u"reciprocal fine-structure constant:",
        u"alpha = 7.29735308E-3 +/- 3.3E-10    (CODATA 1986)",
        u"7.29735308E-3",
        kBlankLine,
        u"alpha = 7.297353073187389E-3    (T. Quarn 1999)",
        u"7.297353073187389E-3",
        kBlankLine,
        kBlankLine,
        kBlankLine,
        u"1/alpha = 137.0359895 +/- 0.0000061    (CODATA 1986)",
        u"137.0359895",
        kBlankLine,
        u"(1/alpha)^3 = Nq = to/te = 2573380    (T. Quarn 1999)",
        u"1/alpha = 137.035989621263",
        u"137.035989621263",
    },
};

// The radius is spelled with the letter o and with the digit zero, so either way of typing it is
// found.
constexpr KeywordBlock kBohrUnits = {
    {u"ao", u"a0", u"bohr", u"bohr magneton", u"bohr time", u"to"},
    {
        u"Bohr radius   [alpha/(4*pi*ryd)]:",
        u"a0 = 0.529177249E-10 +/- 2.4E-18  m",
        u"0.529177249E-10 m",
        kSeparatorLine,
        u"Bohr magneton   [e*h/(4*pi*me)]:",
        kBohrMagnetonValues,
        kSeparatorLine,
        u"Bohr time:",
        u"to = 1.51982984599746E-16  s    (T. Quarn 1999)",
        u"1.51982984599746E-16  s",
    },
};

// "R" is also the symbol of the gas constant.
constexpr KeywordBlock kRydbergConstant = {
    {u"r", u"r_", u"r8", u"rydberg", u"ryd"},
    {
        u"Rydberg constant   [ryd]:",
        u"R_ = 10973731.534 +/- 0.013 m^-1   (CODATA 1986)",
        u"10973731.534 m^-1",
        u"R_*c = 3.2898419499E15 Hz",
        u"R_*h*c = 2.1798741E-18 J",
        u"R_*h*c = 13.6056981 eV",
        kBlankLine,
        kBlankLine,
        u"R_ = 10973731.536859 m^-1   (T. Quarn 1999)",
        u"10973731.536859 m^-1",
        kSeparatorLine,
        kGasConstantLines,
    },
};

// Twice the R_*h*c of the Rydberg block: 2 * 2.1798741E-18 J = 4.3597482E-18 J.
constexpr KeywordBlock kHartreeEnergy = {
    {u"eh", u"hartree", u"hartre"},
    {
        u"Hartree energy   [2*ryd*h*c]:",
        u"Eh = 4.3597482E-18 +/- 2.6E-24 J",
        u"4.3597482E-18 J",
    },
};

// The lines with /2/pi are the reduced wavelengths, such as 1.32141002E-15 / 6.2831853 =
// 2.10308937E-16 m for the proton.
constexpr KeywordBlock kComptonWavelengths = {
    {u"lc", u"lambdac", u"compton", u"compton wavelength", u"lcp", u"lambdacp", u"lcn",
     u"lambdacn"},
    {
        u"Compton wavelength   [h/me/c]:",
        u"lc = 2.42631058E-12 +/- 2.2E-19 m",
        u"2.42631058E-12 m",
        kSeparatorLine,
        u"proton Compton wavelength   [h/mp/c]:",
        u"lcp = 1.32141002E-15 +/- 1.2E-22 m",
        u"1.32141002E-15 m",
        u"lcp/2/pi = 2.10308937E-16 +/- 1.9E-23 m",
        u"2.10308937E-16 m",
        kSeparatorLine,
        u"neutron Compton wavelength   [h/mn/c]:",
        u"lcn = 1.31959110E-15 +/- 1.2E-22 m",
        u"1.31959110E-15 m",
        u"lcn/2/pi = 2.10019445E-16 +/- 1.9E-23 m",
        u"2.10019445E-16 m",
        kSeparatorLine,
        u"Compton time   [tp]:",
        kComptonTimeValues,
    },
};

// The cross section follows from the radius above it, so the two must change together.
constexpr KeywordBlock kElectronRadius = {
    {u"re", u"se", u"thomson", u"tomson"},
    {
        u"classical electron radius:",
        u"re = 2.81794092E-15 +/- 3.8E-22 m",
        u"2.81794092E-15 m",
        kSeparatorLine,
        u"Thomson cross section:",
        u"se = re*re*8*pi/3 = 0.66524616E-28 +/- 1.8E-35 m2",
        u"0.66524616E-28 m2",
    },
};

// Multiplied by 2573380, this gives the Bohr time of 1.51982984599746E-16 s.
constexpr KeywordBlock kQuarnTime = {
    {u"te", u"quarn time"},
    {
        u"Quarn time:",
        u"te = 5.905967428041957E-23 s",
        u"5.905967428041957E-23 s",
    },
};

}  // namespace

// Copying a block does not copy the arrays behind its initializer lists. The blocks therefore have
// to be constants with static storage, not locals of this function.
std::vector<KeywordBlock> AtomBlocks() {
  return {kFineStructureConstant, kBohrUnits,      kRydbergConstant, kHartreeEnergy,
          kComptonWavelengths,    kElectronRadius, kQuarnTime};
}

}  // namespace vardelo
