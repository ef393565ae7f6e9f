#include "numeric/prefix.h"

#include <optional>

namespace vardelo {
namespace {

struct Prefix {
  TextView letters;
  double factor;
};

// Either case is accepted where the other one names no prefix.
constexpr Prefix kPrefixes[] = {
    {u"Y", 1e24},  {u"Z", 1e21},  {u"Ee", 1e18},  {u"P", 1e15},   {u"Tt", 1e12}, {u"Gg", 1e9},
    {u"M", 1e6},   {u"Kk", 1e3},  {u"Hh", 100},   {u"Dd", 0.1},   {u"Cc", 0.01}, {u"m", 1e-3},
    {u"Nn", 1e-9}, {u"p", 1e-12}, {u"Ff", 1e-15}, {u"Aa", 1e-18}, {u"z", 1e-21}, {u"y", 1e-24},
};

double FactorAtStartOf(TextView typed) {
  const Text firstTwo = ToLower(typed.substr(0, 2));
  if (firstTwo == u"da") return 10;
  if (firstTwo == u"mu") return 1e-6;
  for (const Prefix& prefix : kPrefixes) {
    if (Contains(prefix.letters, CharAt(typed, 0))) return prefix.factor;
  }
  return 0;
}

// Drops from the typed text what the parser drops from a unit word, and shortens "pico".
Text SpelledLikeUnitWord(Text typed) {
  RemoveAll(typed, u"^;().");
  const Text lower = ToLower(typed);
  Text shortened;
  for (size_t i = 0; i < typed.size();) {
    const bool pico = TextView(lower).substr(i).starts_with(u"pico");
    shortened += pico ? u'p' : typed[i];
    i += pico ? 4 : 1;
  }
  return shortened;
}

std::optional<Text> FromUnitWord(TextView unitWord, const Text& typed) {
  const size_t position = ToLower(typed).find(unitWord);
  if (position == Text::npos) return std::nullopt;
  return typed.substr(position);
}

}  // namespace

Text TypedFromUnitWord(TextView unitWord, TextView typedText) {
  Text typed(typedText);
  ReplaceAll(typed, gOhmSign, u"ohm");
  ReplaceAll(typed, gMicroSign, u"mu");
  if (auto found = FromUnitWord(unitWord, typed)) return *found;

  // As the parser leaves it, "kW.h" is "kw*h" and "h.p." is "hp".
  Text withProducts = typed;
  WriteProductDotsAsStars(withProducts);
  if (auto found = FromUnitWord(unitWord, SpelledLikeUnitWord(withProducts))) return *found;
  return FromUnitWord(unitWord, SpelledLikeUnitWord(typed)).value_or(Text());
}

double PrefixFactor(TextView unitWord, TextView typedText) {
  return FactorAtStartOf(TypedFromUnitWord(unitWord, typedText));
}

}  // namespace vardelo
