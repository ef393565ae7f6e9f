/*
 * Pairs words with the fixed lines on gases, heat and radiation: the atmosphere, the Avogadro, gas
 * and Boltzmann constants, molar volumes, radiation and entropy. Several constants are quotients
 * of others listed here, and nothing computes them, so a new value for one has to be worked into
 * those derived from it.
 */
#include "constants/blocks.h"
#include "constants/shared_lines.h"

namespace vardelo {
namespace {

constexpr KeywordBlock kStandardAtmosphere = {
    {u"atm"},
    {
        u"standard atmosphere:",
        u"atm = 101325 Pa",
        u"101325 N/m2",
    },
};

constexpr KeywordBlock kAvogadroConstant = {
    {u"na", u"l", u"avogadro", u"mol", u"mole"},
    {
        u"Avogadro constant:",
        u"NA = 6.0221367E23 +/- 3.6E17 mol^-1 [1/mol]",
        u"6.0221367E23 mol^-1",
    },
};

constexpr KeywordBlock kGasConstant = {
    {u"gas constant", u"gas"},
    {kGasConstantLines},
};

// The molar volume is R*T/p: 8.31451 * 273.15 / 101325 is about 0.022414 m3, or 22.414 l. The
// Loschmidt constant divides by it in m3: 6.0221367E23 / 0.02241410 = 2.686763E25. "no" and "n0"
// admit both the letter and the zero.
constexpr KeywordBlock kMolarVolume = {
    {u"vm", u"vmol", u"volume", u"molar volume", u"loschmidt", u"loshmid", u"loshmit", u"no", u"n0",
     u"si"},
    {
        u"molar volume  (ideal gas):",
        u"Vm  (0°C, 1 atm) = 22.41410 +/- 0.00019 l/mol",
        u"22.41410 l/mol",
        u"Vm  (0°C, 100 kPa) = 22.71108 +/- 0.00019 l/mol",
        u"22.71108 l/mol",
        kSeparatorLine,
        u"Loschmidt constant  [NA/Vm]:",
        u"no  (0°C, 1 atm) = 2.686763E25 +/- 2.3E20 per m3",
        u"2.686763E25 per m3",
        kSeparatorLine,
        u"molar volume of Si:",
        u"Vm  (22.5°C, vacuum) = 12.0588179 +/- 8.9E-6 cm3/mol",
        u"lattice spacing of Si:",
        u"d220  (22.5°C, vacuum) = 0.192015540 +/- 4E-8 nm",
    },
};

// Common misspellings of the name are keywords too. k is R/NA, 8.31451 / 6.0221367E23 =
// 1.380658E-23, and the three lines after it restate that per {e}, h and h*c.
constexpr KeywordBlock kBoltzmannConstant = {
    {u"k", u"boltzmann", u"boltzman", u"bolzmann", u"bolzman", u"sigma", u"stefan",
     u"stefan-boltzmann"},
    {
        u"Boltzmann constant   [R/NA]:",
        u"k = R/NA = 1.380658E-23 +/- 1.2E-28 J/K",
        u"1.380658E-23 J/K",
        kSeparatorLine,
        u"k/{e} = 8.617385E-5 +/- 7.3E-10 eV/K",
        u"k/h   = 2.083674E10 +/- 1.8E5 Hz/K",
        u"k/h/c = 69.50387 +/- 0.00059 m^-1/K",
        kSeparatorLine,
        u"Stefan-Boltzmann constant sigma:",
        u"sigma = 5.67051E-8 +/- 1.9E-12 W/m2/K4",
        u"5.67051E-8 W/m2/K4",
    },
};

// c2 comes from h, c and k: 6.6260755E-34 * 299792458 / 1.380658E-23 is about 0.0143877 m*K.
constexpr KeywordBlock kRadiationConstants = {
    {u"c1", u"c2", u"radiation", u"wien", u"b", u"displacement"},
    {
        u"radiation constants:",
        u"c1 = 2*pi*h*c*c = 3.7417749E-16 +/- 2.2E-22 W*m2",
        u"3.7417749E-16 W*m2",
        u"c2 = h*c/k = 0.01438769 +/- 1.2E-7 m*K",
        u"0.01438769 m*K",
        kSeparatorLine,
        u"Wien displacement law constant:",
        u"b = lambda_max*T = 2.897756E-3 +/- 2.4E-8 m*K",
        u"2.897756E-3 m*K",
    },
};

// The two values differ by the logarithm of the pressure ratio: ln(101325 / 100000) = 0.013163,
// and the higher pressure has the lower entropy.
constexpr KeywordBlock kEntropyConstant = {
    {u"so/r", u"sackur", u"tetrode", u"sackur-tetrode", u"s0/r", u"so", u"s0", u"entropy",
     u"entropie"},
    {
        u"Sackur-Tetrode constant  (absolute entropy constant):",
        u"So/R  (@ 1°K, 100 kPa) = -1.151693 +/- 0.000021",
        u"So/R  (@ 1°K, 1 atm)   = -1.164856 +/- 0.000021",
    },
};

}  // namespace

std::vector<KeywordBlock> ThermodynamicsBlocks() {
  return {kStandardAtmosphere, kAvogadroConstant,   kGasConstant,    kMolarVolume,
          kBoltzmannConstant,  kRadiationConstants, kEntropyConstant};
}

}  // namespace vardelo
