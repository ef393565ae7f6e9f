/*
 * Holds the answers for electromagnetic constants, from the speed of light to the quantized Hall
 * resistance. They are fixed text except for the Hall resistance, which a listing function
 * assembles when asked. Where a symbol has two meanings, its block answers both, because a
 * spelling leads to one block only. Related constants repeat or share lines, so their values have
 * to stay consistent across the blocks.
 */
#include "constants/blocks.h"
#include "constants/shared_lines.h"

namespace vardelo {
namespace {

// "C" is also a Roman numeral.
constexpr KeywordBlock kSpeedOfLight = {
    {u"c", u"light", u"light speed", u"speed of light", u"lichtgeschwindigkeit",
     u"vitesse de la lumière", u"lumière", u"licht"},
    {
        u"speed of light in vacuum:",
        u"c = 299792458 m/s",
        u"299792458 m/s",
        kSeparatorLine,
        u"C    (roman)",
        u"100  (decimal)",
    },
};

// Bound to two neighbouring blocks by e0 * µ0 * c^2 = 1, with the permeability and the speed of
// light given there.
constexpr KeywordBlock kPermittivity = {
    {u"eo", u"e0", u"epsilon", u"epsilon0"},
    {
        u"permittivity of vacuum:",
        u"e0 = 8.854187817E-12 F/m",
        u"8.854187817E-12 F/m",
    },
};

// "mu" is also the symbol of the atomic mass unit.
constexpr KeywordBlock kPermeability = {
    {u"mu", u"mu0", u"muo"},
    {
        u"permeability of vacuum:",
        u"µ0 = 12.566370614E-7 N/A2",
        u"12.566370614E-7 N/A2",
        kSeparatorLine,
        u"elementary mass unit:",
        u"mu = 1.6605402E-27 +/- 1.0E-33 kg",
        u"u  = 1.6605402E-27 +/- 1.0E-33 kg",
        u"1.6605402E-27 kg",
    },
};

// "e" is also the base of the natural logarithm.
constexpr KeywordBlock kElementaryCharge = {
    {u"e", u"electron charge", u"elementary charge", u"charge", u"ladung"},
    {
        u"elementary charge:",
        u"e = 1.60217733E-19 +/- 4.9E-26 C   (CODATA 1986)",
        u"1.60217733E-19 C",
        u"e/h = 2.41798836E14 +/- 7.2E7 A/J",
        kBlankLine,
        kBlankLine,
        u"e = 1.6021773274988E-19 C   (T.Quarn 1999)",
        u"1.6021773274988E-19 C",
        u"e/h = 241798836375123 A/J",
        kSeparatorLine,
        u"math constants:",
        u"e = 2.71828182845904523536028747135266249775724709369996",
        u"1/e = 0.36787944117144232159552377016146086744581113103177",
        u"e*e = 7.38905609893065022723042746057500781318031557055185",
        u"log(e) = M = 0.43429448190325182765112891891660508229439700580367",
        u"ln(10) = 1/M = 2.30258509299404568401799145468436420760110148862877",
    },
};

// One electron-volt in joules has the same digits as the elementary charge in coulombs, hence the
// charge is listed below it. The shared lines are followed here by the bare value.
constexpr KeywordBlock kElectronVoltInJoules = {
    {u"ev", u"electron-volt", u"electron volt"},
    {
        u"electron-volt  [1eV = e *J/C]:",
        u"1 eV = 1.60217733E-19 +/- 4.9E-26 J",
        u"1.60217733E-19 J",
        kSeparatorLine,
        kElementaryChargeLines,
        u"1.60217733E-19 C",
    },
};

// The charge of one mole of elementary charges, so it depends on the value of e above.
constexpr KeywordBlock kFaradayConstant = {
    {u"f", u"faraday", u"faradai"},
    {
        u"Faraday constant  [NA*e]:",
        u"F = 96485.309 +/- 0.029 C/mol",
        u"96485.309 C/mol",
    },
};

// Kept apart from the blocks because two of them show these lines, in opposite orders. The array
// needs static storage, as the passages refer to it through a span without copying it.
constexpr TextView kFluxQuantumLines[] = {
    u"magnetic flux quantum  [h/2/e]:",
    u"phi0 = 2.06783461E-15 +/- 6.1E-22 Wb",
    u"2.06783461E-15 Wb",
};

// The reciprocal of the flux quantum: 1 / 2.06783461E-15 = 4.8359767E14. It is also twice the e/h
// of the elementary charge block, 2 * 2.41798836E14.
constexpr TextView kJosephsonRatioLines[] = {
    u"Josephson frequency-voltage ratio  [2*e/h]:",
    u"rj = 4.8359767E14 +/- 1.4E8 Hz/V",
    u"4.8359767E14 Hz/V",
};

// The constant that was asked for comes first and its reciprocal second; kJosephsonRatio does the
// reverse.
constexpr KeywordBlock kFluxQuantum = {
    {u"phi", u"phio", u"phi0", u"magnetic flux", u"magnetic flux quantum"},
    {kFluxQuantumLines, kSeparatorLine, kJosephsonRatioLines},
};

constexpr KeywordBlock kJosephsonRatio = {
    {u"rj", u"josephson", u"josefson"},
    {kJosephsonRatioLines, kSeparatorLine, kFluxQuantumLines},
};

// Fixed lines too, but joined from pieces for the sake of the ohm sign.
void ListHallResistance(State&, ResultList& out) {
  out.Line(u"RH = 25812.8056 +/- 0.0012 ", gOhmSign, u"   [ohm]");
  out.Line(u"25812.8056 ", gOhmSign, u"   [ohm]");
}

// Conductance and resistance are reciprocals: 1 / 25812.8056 = 3.87404614E-5. The resistance is in
// ListHallResistance, so a change here needs one there.
constexpr KeywordBlock kHallConstants = {
    {u"rh", u"sh", u"hall"},
    {
        u"quantized Hall conductance   [e^2/h]:",
        u"SH = 3.87404614E-5 +/- 1.7E-12 S   [Siemens]",
        u"3.87404614E-5 S",
        kSeparatorLine,
        u"quantized Hall resistance   [h/e^2]:",
        ListHallResistance,
    },
};

}  // namespace

// The returned copies still refer to the arrays of the constants above, so a block added here must
// have static storage as well.
std::vector<KeywordBlock> ElectromagnetismBlocks() {
  return {kSpeedOfLight,     kPermittivity,         kPermeability,
          kElementaryCharge, kElectronVoltInJoules, kFaradayConstant,
          kFluxQuantum,      kJosephsonRatio,       kHallConstants};
}

}  // namespace vardelo
