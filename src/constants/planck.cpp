/*
 * Pairs the words for the Planck constant, length and time with their fixed lines. The length and
 * time lines are arrays because the block of the constant repeats them in full, while the mass
 * lines are shared with the proton's block.
 */
#include "constants/blocks.h"
#include "constants/shared_lines.h"

namespace vardelo {
namespace {

constexpr TextView kPlanckLengthLines[] = {
    u"Planck length   [sqrt(h*G/2/pi/c3)]:",
    u"lp = 1.61605E-35 +/- 1.0E-39 m",
    u"1.61605E-35 m",
};

// Derived from the length above: 1.61605E-35 m / 299792458 m/s = 5.39056E-44 s.
constexpr TextView kPlanckTimeLines[] = {
    u"Planck time   [lp/c]:",
    u"tp = 5.39056E-44 +/- 3.4E-48 s",
    u"5.39056E-44 s",
};

// "plank" lets a common misspelling through. The molar lines build on each other: 6.6260755E-34 *
// 6.0221367E23 is about 3.990313E-10, and that times c is 0.1196266.
constexpr KeywordBlock kPlanckConstant = {
    {u"h", u"h-", u"hbar", u"hbarre", u"hquer", u"planck", u"plank"},
    {
        u"Planck constants h and h-:",
        u"h = 6.6260755E-34 +/- 4.0E-40 J*s",
        u"6.6260755E-34 J*s",
        u"h- = h/(2*pi) = 1.05457266E-34 +/- 6.3E-41 J*s",
        u"1.05457266E-34 J*s",
        kSeparatorLine,
        kPlanckMassLines,
        kSeparatorLine,
        kPlanckLengthLines,
        kSeparatorLine,
        kPlanckTimeLines,
        kSeparatorLine,
        u"molar Planck constant:",
        u"h*NA   = 3.99031323E-10 +/- 3.6E-17 J*s/mol",
        u"3.99031323E-10 J*s/mol",
        u"h*NA*c = 0.11962658 +/- 1.1E-7 J*m/mol",
        u"0.11962658 J*m/mol",
    },
};

constexpr KeywordBlock kPlanckLength = {
    {u"lp"},
    {kPlanckLengthLines},
};

// "tp" is also the symbol of the Compton time.
constexpr KeywordBlock kPlanckTime = {
    {u"tp", u"planck time", u"compton time"},
    {
        kPlanckTimeLines,
        kSeparatorLine,
        u"Compton time :",
        kComptonTimeValues,
    },
};

}  // namespace

std::vector<KeywordBlock> PlanckBlocks() { return {kPlanckConstant, kPlanckLength, kPlanckTime}; }

}  // namespace vardelo
