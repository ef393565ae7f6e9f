/*
 * Pairs the words that ask for a magneton, a magnetic moment or a gyromagnetic ratio with the
 * fixed lines that answer them. Each block lists its keywords first, in lower case and with µ
 * spelled "mu", then its lines, where a whole array from shared_lines.h may stand among single
 * ones. MagneticMomentBlocks hands the blocks out together. The numbers are text and nothing here
 * recomputes them, so a changed value has to be carried by hand into its bare copy and into the
 * ratios built on it.
 */
#include "constants/blocks.h"
#include "constants/shared_lines.h"

namespace vardelo {
namespace {

// The last three lines are the nuclear magneton divided by h, h*c and k: 5.0507866E-27 /
// 6.6260755E-34 gives 7.6225914E6 Hz/T, written in MHz/T.
constexpr KeywordBlock kMagnetons = {
    {u"mub", u"mun", u"magneton"},
    {
        u"Bohr magneton:",
        kBohrMagnetonValues,
        kSeparatorLine,
        u"nuclear magneton:",
        u"µN = 5.0507866E-27 +/- 1.7E-33 J/T",
        u"5.0507866E-27 J/T",
        u"3.15245166E-8 eV/T",
        kSeparatorLine,
        u"µN/h = 7.6225914 MHz/T",
        u"µN/h/c = 0.0254262281 m^-1/T",
        u"µN/k = 3.658246E-4 K/T",
    },
};

// Three of the numbers hang together: ae is µe/µB less 1, and ge is twice µe/µB, 2 *
// 1.001159652193 = 2.002319304386.
constexpr KeywordBlock kElectronMoment = {
    {u"mue", u"magnetic moment", u"ae", u"mue/mu", u"mue/mumu", u"mue/mun", u"mue/mub", u"mue/mup",
     u"ge"},
    {
        kElectronMomentLines,
        u"928.47701E-26 J/T",
        kSeparatorLine,
        u"µe/µB = 1.001159652193 +/- 1E-11",
        u"µe/µN = 1838.282000 +/- 3.7E-5",
        u"ae =  (µe/µB)-1 = 1.159652193E-3 +/- 1E-11   (anomaly)",
        u"ge = 2.002319304386 +/- 2E-11   (g-factor)",
        u"µe/µ(muon) = 206.766967 +/- 3E-5",
        u"µe/µ(proton) = 658.2106881 +/- 6.6E-6",
    },
};

// "anomaly" and "g-factor" are keywords of this block and not of the electron's. gµ is 2 * (1 +
// aµ), so 2 * 1.0011659230 = 2.002331846. The "amu" block among the particle masses has its own
// copy of both numbers.
constexpr KeywordBlock kMuonMoment = {
    {u"mumu", u"muon moment", u"gmu", u"anomaly", u"g-factor", u"mumu/mun", u"mumu/mub",
     u"mumu/mup"},
    {
        u"muon magnetic moment:",
        kMuonMomentValue,
        u"4.4904514E-26 J/T",
        kSeparatorLine,
        kElectronToMuonMoment,
        kMuonMomentInMagnetons,
        u"aµ = 1.1659230E-3 +/- 8.4E-9     (anomaly)",
        u"gµ = 2.002331846 +/- 1.7E-8     (g-factor)",
        u"µµ/µp = 3.18334547 +/- 4.7E-7",
    },
};

constexpr KeywordBlock kProtonMoment = {
    {u"mup", u"proton moment", u"mup/mub", u"mup/mun"},
    {
        kProtonMomentLines,
        u"1.41060761E-26 J/T",
        kSeparatorLine,
        u"µp/µB = 1.521032202E-3 +/- 1.5E-11",
        u"µp/µN = 2.792847386 +/- 6.3E-8",
    },
};

// The shielding correction lowers the free proton's moment: 1.41060761E-26 * (1 - 25.689E-6) is
// about 1.410571E-26 J/T.
constexpr KeywordBlock kShieldedProtonMoment = {
    {u"sigmah2o", u"sh2o", u"shielding", u"mu'p", u"mu'p/mun", u"mu'p/mub"},
    {
        u"diamagnetic shielding correction of proton in pure water:",
        u"sh2o  (25°C) = 25.689E-6 +/- 1.5E-8 ",
        u"25.689E-6",
        kSeparatorLine,
        u"shielded proton moment:",
        u"µ'p  (25°C) = 1.41057138E-26 +/- 4.7E-33 J/T",
        u"1.41057138E-26 J/T",
        kBlankLine,
        u"µ'p/µB = 1.520993129E-3 +/- 1.7E-11",
        u"µ'p/µN = 2.792775642 +/- 6.4E-8",
    },
};

// The MHz/T lines are the rad/s/T values over 2*pi: 267522128 / 6.2831853 is about 42577469 Hz/T.
constexpr KeywordBlock kGyromagneticRatio = {
    {u"gammap", u"gyromagnetic ratio", u"gp", u"g'p"},
    {
        u"proton gyromagnetic ratio:",
        u"gp = 267522128 +/- 81 rad/s/T [1/s/T]",
        u"267522128 rad/s/T",
        kSeparatorLine,
        u"gp/2/pi = 42.577469 +/- 0.000013 MHz/T",
        u"g'p  (uncorrected, water, 25°C) = 267515255 +/- 81 rad/s/T",
        u"gp/2/pi  (uncorrected, water, 25°C) = 42.576375 +/- 0.000013 MHz/T",
    },
};

// "µn" alone reads as "µN", the nuclear magneton.
constexpr KeywordBlock kNeutronMoment = {
    {u"neutron moment", u"mun/mub", u"mun/mun", u"mun/mue", u"mun/mup"},
    {
        u"neutron magnetic moment:",
        u"µn = 0.96623707E-26 +/- 4.0E-33 J/T",
        u"0.96623707E-26 J/T",
        kSeparatorLine,
        u"µn/µB = 1.04187563E-3 +/- 2.5E-10",
        u"µn/µN = 1.91304275 +/- 4.5E-7",
        u"µn/µe = 1.04066882E-3 +/- 2.5E-10",
        u"µn/µp = 0.68497934 +/- 1.6E-7",
    },
};

constexpr KeywordBlock kDeuteronMoment = {
    {u"mud", u"deuteron moment", u"mud/mub", u"mud/mun", u"mud/mue", u"mud/mup"},
    {
        kDeuteronMomentLines,
        u"0.43307375E-26 J/T",
        kSeparatorLine,
        u"µd/µB = 0.4669754479E-3 +/- 9.1E-12",
        u"µd/µN = 0.857438230 +/- 2.4E-8",
        u"µd/µe = 0.4664345460E-3 +/- 9.1E-12",
        u"µd/µp = 0.3070122035 +/- 5.1E-9",
    },
};

}  // namespace

// The unnamed namespace hides the blocks from other files, so a new block can be found only once
// it is listed here.
std::vector<KeywordBlock> MagneticMomentBlocks() {
  return {kMagnetons,         kElectronMoment, kMuonMoment,    kProtonMoment, kShieldedProtonMoment,
          kGyromagneticRatio, kNeutronMoment,  kDeuteronMoment};
}

}  // namespace vardelo
