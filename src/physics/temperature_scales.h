#pragma once

#include <initializer_list>

#include "text/text.h"

// The words of the three scales in which a temperature is typed, as the parser leaves a unit word.
// The temperature listings hold them, and a material reads its temperature from them alone.

namespace vardelo {

using Spellings = std::initializer_list<TextView>;

inline constexpr Spellings kCelsiusSpellings = {
    u"degc", u"deg c", u"°c", u"c", u"celsiu", u"centigrade", u"°celsiu", u"°centigrade",
};

inline constexpr Spellings kFahrenheitSpellings = {
    u"degf",      u"deg f",    u"°f",          u"f",          u"fahrenheit",
    u"farenheit", u"fareneit", u"°fahrenheit", u"°farenheit", u"°fareneit",
};

inline constexpr Spellings kKelvinSpellings = {u"°k", u"k", u"kelvin", u"°kelvin"};

// Whether a word after a material names the scale, also with a plural "s" as in "celsius" and
// "kelvins". A short spelling takes none: "ks" is the kilosecond, and "cs" a spoonful.
bool NamesScale(Spellings scale, TextView word);

}  // namespace vardelo
