/*
 * Converts a sound level to decibels and lists it with the ratio behind it, once read as power and
 * once as pressure. Both unit blocks share that listing. The one for the bare letter b then goes
 * back to the typed text and reads its digits again in base 2.
 */
#include <cmath>

#include "numeric/number_base.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// Sound level, in decibels.
constexpr Unit kSoundLevelUnits[] = {
    {{u"bel", u"bels", u"bell", u"bells"}, Times<10>},
    {{u"db", u"dba", u"decibel", u"décibel", u"decibell", u"décibell", u"acoustic pressure",
      u"acoustic power"},
     AsTyped},
};

// Beyond this level the power ratio leaves the range of a double.
bool HasRatio(double decibels) { return std::abs(decibels) <= 3080; }

void ListSoundLevel(double decibels, const State&, ResultList& out) {
  if (!HasRatio(decibels)) return;
  out.Line(u"1. acoustic power (Leistung / puissance) :");
  out.Blank();
  out.Decimal(decibels / 10, u"   B   [bel]  (LOG10)");
  out.Decimal(decibels, u"   dB   [decibel]  (10*LOG10)");
  // Ten decibels are a factor of ten in power, so 20 dB gives 10^2 = 100.
  out.Line(std::pow(10, decibels / 10));
  out.Blank();
  out.Blank();
  out.Line(u"2. acoustic pressure (Druck / pression) :");
  out.Blank();
  out.Decimal(decibels / 10, u"   B   [bel]  (amplitude, 2*LOG10)");
  out.Decimal(decibels, u"   dB   [dBa, decibel]  (amplitude, 20*LOG10)");
  // Power goes with the square of pressure, hence 20 here: the same 20 dB gives a ratio of 10.
  out.Line(std::pow(10, decibels / 20));
}

// The bel's symbol also marks a binary number.
constexpr Unit kLetterBUnits[] = {
    {{u"b"}, Times<10>},
};

void ListBelsAndBinary(double decibels, const State& state, ResultList& out) {
  ListSoundLevel(decibels, state, out);

  // The value in decibels is already ten times the decimal reading, so the digits come from the
  // text: 101b arrives as 1010 but is 5 in binary.
  const Text digits = state.typedText.substr(0, state.typedText.find_first_of(u"bB"));
  // A failed parse becomes 0 and, like a typed zero, gets no binary lines.
  const double number = ParseInBase(digits, 2).value_or(0);
  if (number == 0) return;
  // Out of range, ListSoundLevel has printed nothing, so there is nothing to separate.
  if (HasRatio(decibels)) out.Separator();
  out.Line(FormatInBase(number, 2), u"     bin   [base 2 , b, binary]");
  out.Line(FormatInBase(number, 10), u"      (decimal)");
}

}  // namespace

std::vector<UnitBlock> SoundLevelBlocks() {
  return {
      {kSoundLevelUnits, ListSoundLevel},
      {kLetterBUnits, ListBelsAndBinary},
  };
}

}  // namespace vardelo
