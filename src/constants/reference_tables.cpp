/*
 * Holds two tables that are looked up by word: the lengths of the year and the decimal prefixes.
 * Any keyword of a block stands for the whole table, not for one row of it.
 */
#include "constants/blocks.h"

namespace vardelo {
namespace {

// The first value is 365 * 86400 s. The tropical year shrinks by 0.0053 s a year, so for 1999 the
// formula gives 31556925.9747 - 0.0053 * 99 = 31556925.45 s, the value listed two lines further
// down.
constexpr KeywordBlock kYearLengths = {
    {u"year", u"jahr", u"an", u"année", u"anno"},
    {
        u"year  (of 365 d):",
        u"a = 31536000 s",
        kBlankLine,
        u"year  (tropical, vernal equinox -> vernal equinox):",
        u"a = 31556925.9747 - 0.0053 *  (date - 1900) s",
        u"a = 31556925.9747 s      (12h ET on 1.1.1900)",
        u"a = 31556925.45 s      (12h ET on 1.1.1999)",
        kBlankLine,
        u"year  (sidereal, orbital):",
        u"a = 31558150 s",
    },
};

// Number words are ambiguous between the US and the European scale: "billion" is 1E+9 in one and
// 1E+12 in the other. Listing all rows, with "(US)" after the US names, leaves the choice to the
// reader.
constexpr KeywordBlock kDecimalPrefixes = {
    {u"ppm",       u"ppb",      u"ppt",         u"peta",        u"tera",     u"giga",
     u"mega",      u"kilo",     u"micro",       u"nano",        u"pico",     u"femto",
     u"atto",      u"hecto",    u"deci",        u"deca",        u"deka",     u"centi",
     u"factor",    u"faktor",   u"facteur",     u"prefix",      u"préfixe",  u"million",
     u"billion",   u"trillion", u"quadrillion", u"quintillion", u"milliard", u"billiard",
     u"trilliard", u"exa",      u"zetta",       u"yotta"},
    {
        u"1E+24  =   Y   [yotta]",
        u"1E+21  =   Z   [zetta, trilliard]",
        u"1E+18  =   E   [exa, quintillion  (US), trillion]",
        u"1E+15  =   P   [peta, quadrillion  (US), billiard]",
        u"1E+12  =   T   [tera, trillion  (US), billion]",
        u"1E+9   =   G   [giga, billion  (US), milliard]",
        u"1E+6   =   M   [mega, million]",
        u"1E+3   =   k   [kilo]",
        u"1E+2   =   h   [hecto]",
        u"1E+1   =   da  [deka, deca]",
        u"1E-1   =   d   [deci]",
        u"1E-2   =   c   [centi]",
        u"1E-3   =   m   [milli]",
        u"1E-6   =   mu  [µ, micro, ppm]",
        u"1E-9   =   n   [nano, ppb]",
        u"1E-12  =   p   [pico, ppt]",
        u"1E-15  =   f   [femto]",
        u"1E-18  =   a   [atto]",
        u"1E-21  =   z   [zepto]",
        u"1E-24  =   y   [yocto]",
    },
};

}  // namespace

std::vector<KeywordBlock> ReferenceTableBlocks() { return {kYearLengths, kDecimalPrefixes}; }

}  // namespace vardelo
