/*
 * Pairs the names and symbols of particles, and of the atomic mass unit, with fixed lines on their
 * masses, mass ratios, rest energies and molar masses. Lines that two blocks of this file need are
 * arrays of their own above them, and those that other subjects list too come from shared_lines.h.
 * A symbol with two meanings gets one block that lists both. ParticleMassBlocks hands the blocks
 * out.
 */
#include "constants/blocks.h"
#include "constants/shared_lines.h"

namespace vardelo {
namespace {

// In "/{e}" the braces mean the bare number of the elementary charge, which turns joules into
// electronvolts: 9.1093897E-31 * c*c / 1.60217733E-19 is about 510999 eV, or 0.510999 MeV. h/2/me
// is half of h/me, so the two change together.
constexpr TextView kElectronMassLines[] = {
    u"mass of electron:",
    u"me = 9.1093897E-31 +/- 5.4E-37 kg",
    u"9.1093897E-31 kg",
    kSeparatorLine,
    u"me/mp = 5.44617013E-4 +/- 1.1E-11",
    u"me/mµ = 4.83633218E-3 +/- 7.1E-10",
    u"me/md = 2.72443707E-4 +/- 6E-12",
    u"me/m(alpha) = 1.37093354E-4 +/- 3E-12",
    u"me*c*c/{e} = 0.51099906 +/- 1.5E-7 MeV",
    kSeparatorLine,
    u"electron molar mass:",
    u"Me = 5.48579903E-7 +/- 1.3E-14 kg/mol",
    u"5.48579903E-7 kg/mol",
    kSeparatorLine,
    u"quantum of circulation:",
    u"h/2/me = 3.63694807E-4 +/- 3.3E-11 m2/s",
    u"h/me = 7.27389614E-4 +/- 6.5E-11 m2/s",
};

// A ratio such as "me/mp" lists the whole block, not its own line alone.
constexpr KeywordBlock kElectronMass = {
    {u"me", u"circulation", u"quantum of circulation", u"me/mp", u"me/mmu", u"me/md", u"me/m"},
    {kElectronMassLines, kSeparatorLine, kElectronMomentLines},
};

// The spelled-out name lists what "me" does and the elementary charge after it. Both blocks use
// the same arrays, so an edit to the mass lines shows in both.
constexpr KeywordBlock kElectron = {
    {u"electron", u"électron", u"elektron"},
    {
        kElectronMassLines,
        kSeparatorLine,
        kElectronMomentLines,
        kSeparatorLine,
        kElementaryChargeLines,
    },
};

// The mass in u times 1E-3 kg/mol is the molar mass: 0.113428913 u gives 1.13428913E-4 kg/mol. The
// same holds for the proton, the neutron and the deuteron.
constexpr KeywordBlock kMuon = {
    {u"mmu", u"mmu/u", u"muon"},
    {
        u"muon mass:",
        u"mµ = 0.113428913 +/- 1.7E-8 u",
        u"0.113428913 u",
        u"mµ = 1.8835327E-28 +/- 1.1E-34 kg",
        u"1.8835327E-28 kg",
        kSeparatorLine,
        u"mµ*c*c/{e} = 105.658389 +/- 3.4E-5 MeV",
        u"mµ/u = 0.113428913 +/- 1.7E-8",
        kMuonMomentValue,
        kElectronToMuonMoment,
        kSeparatorLine,
        u"muon molar mass:",
        u"Mµ = 1.13428913E-4 +/- 1.7E-11 kg/mol",
        u"1.13428913E-4 kg/mol",
    },
};

// "mp" is also the symbol of the Planck mass.
constexpr KeywordBlock kProton = {
    {u"mp", u"proton", u"mp/me", u"mp/mmu"},
    {
        u"mass of proton:",
        u"mp = 1.6726231E-27 +/- 1.0E-33 kg",
        u"1.6726231E-27 kg",
        u"mp = 1.007276470 +/- 1.2E-8 u",
        kSeparatorLine,
        u"proton-electron-muon mass ratios:",
        u"mp/me = 1836.152701 +/- 0.000037",
        u"mp/mµ = 8.8802444 +/- 1.3E-6",
        u"mp*c*c/{e} = 938.27231 +/- 0.00028 MeV",
        kSeparatorLine,
        u"proton molar mass:",
        u"Mp = 1.007276470E-3 +/- 1.2E-11 kg/mol",
        u"1.007276470E-3 kg/mol",
        kSeparatorLine,
        kPlanckMassLines,
        kSeparatorLine,
        kProtonMomentLines,
    },
};

// Unlike the proton's and the deuteron's, this block has no line on the magnetic moment; "neutron
// moment" is a keyword of another block.
constexpr KeywordBlock kNeutron = {
    {u"mn", u"neutron", u"mn/me", u"mn/mp"},
    {
        u"mass of neutron:",
        u"mn = 1.6749286E-27 +/- 1E-33 kg",
        u"1.6749286E-27 kg",
        u"mn = 1.008664904 +/- 1.4E-8 u",
        kSeparatorLine,
        u"mn/mp = 1.001378404 +/- 9E-9",
        u"mn/me = 1838.683662 +/- 0.00004",
        u"mn*c*c/{e} = 939.56563 +/- 0.00028 MeV",
        kSeparatorLine,
        u"neutron molar mass:",
        u"Mn = 1.008664904E-3 +/- 1.4E-11 kg/mol",
        u"1.008664904E-3 kg/mol",
    },
};

// The ratio follows from the masses in u: 2.013553214 / 1.007276470 is about 1.9990075.
constexpr KeywordBlock kDeuteron = {
    {u"md", u"deuteron", u"md/me", u"md/mp"},
    {
        u"mass of deuteron:",
        u"md = 3.3435860E-27 +/- 2E-33 kg",
        u"3.3435860E-27 kg",
        u"md = 2.013553214 +/- 2.4E-8 u",
        kSeparatorLine,
        u"md/mp = 1.999007496 +/- 9E-9",
        u"md/me = 3670.483014 +/- 0.000075",
        u"md*c*c/{e} = 1875.61339 +/- 0.00057 MeV",
        kSeparatorLine,
        u"deuteron molar mass:",
        u"Md = 2.013553214E-3 +/- 2.4E-11 kg/mol",
        u"2.013553214E-3 kg/mol",
        kSeparatorLine,
        kDeuteronMomentLines,
    },
};

// One u is 1E-3 kg/mol over the Avogadro constant: 1E-3 / 6.0221367E23 = 1.6605402E-27 kg. A
// change of either value touches the other, which stands among the thermodynamic constants.
constexpr TextView kMassUnitLines[] = {
    u"elementary mass unit (atomic mass unit/constant):",
    u"u = 1.6605402E-27 +/- 1.0E-33 kg",
    u"1.6605402E-27 kg",
};

constexpr KeywordBlock kMassUnit = {
    {u"u", u"mass unit", u"atomic mass unit"},
    {kMassUnitLines},
};

// A typed "aµ", the muon's anomaly, arrives as "amu" too.
constexpr KeywordBlock kMassUnitAndMuonAnomaly = {
    {u"amu"},
    {
        kMassUnitLines,
        kSeparatorLine,
        u"muon magnetic moment:",
        kMuonMomentValue,
        kElectronToMuonMoment,
        kMuonMomentInMagnetons,
        u"anomaly  aµ (amu) = 1.1659230E-3 +/- 8.4E-9",
        u"g-factor  gµ = 2.002331846 +/- 1.7E-8",
    },
};

}  // namespace

std::vector<KeywordBlock> ParticleMassBlocks() {
  return {kElectronMass, kElectron, kMuon,     kProton,
          kNeutron,      kDeuteron, kMassUnit, kMassUnitAndMuonAnomaly};
}

}  // namespace vardelo
