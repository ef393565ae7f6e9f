#include "core/input_slots.h"

#include <optional>

#include "numeric/expression.h"
#include "numeric/number_text.h"
#include "numeric/prefix.h"

namespace vardelo {
namespace {

constexpr TextView kBaseWord = u"base";

// Letters and every sign beyond ASCII lie above "<". The apostrophe is the foot or the arc minute.
bool IsWordStart(TextView text, size_t index) {
  const char16_t c = text[index];
  const char16_t next = CharAt(text, index + 1);
  const bool isExponent = c == u'e' && index > 0 && next < u'<' && next != u'*' && next != u'/';
  return (c == u'\'' || c > u'<') && !isExponent;
}

// Takes two characters, so that the digit of "cm3" or "m2s" stays in its word.
bool IsNumberStart(TextView text, size_t index) {
  const char16_t c = text[index];
  const char16_t next = CharAt(text, index + 1);
  return c >= u' ' && c <= u'9' && c != u'\'' && (IsDigit(next) || Contains(u"'+,-.", next));
}

std::optional<size_t> Scan(TextView text, bool (*isStart)(TextView, size_t)) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (isStart(text, i)) return i;
  }
  return std::nullopt;
}

// What follows a keyword after a slash may be a piece of its name, as in "h/2pi".
bool MayBelongToKeyword(const State& state, size_t slotIndex, TextView valueText) {
  return state.gConstantsRoute && slotIndex == 1 && valueText.starts_with(u'/');
}

// The lower-case line with a "0" for the letters that are arithmetic: "pi", the root sign, "^".
Text MaskArithmetic(TextView line) {
  const auto startsNumber = [](char16_t c) { return IsDigit(c) || c == u'.' || c == u','; };
  Text masked;
  while (!line.empty()) {
    const bool pi =
        line.starts_with(u"pi") && !startsNumber(CharAt(line, 2)) && CharAt(line, 2) != u'p';
    const bool root =
        line.starts_with(u'v') &&
        (startsNumber(CharAt(line, 1)) || line.starts_with(u"v(") || line.starts_with(u"vpi"));
    masked += pi || root || line.starts_with(u'^') ? u'0' : line.front();
    line.remove_prefix(pi ? 2 : 1);
  }
  return masked;
}

// "h.p." and "p.s.i.": a letter and a dot, and again.
bool IsAbbreviation(TextView word) {
  if (!word.ends_with(u'.')) return false;
  for (size_t dot = word.find(u'.'); dot != TextView::npos; dot = word.find(u'.', dot + 1)) {
    if (!IsSmallLetter(CharAt(word, dot - 1)) || IsSmallLetter(CharAt(word, dot - 2))) return false;
  }
  return true;
}

// "lbs" is too short to be sure of, and the "s" of "ft/s" is no plural.
void DropPlural(Text& word) {
  if (!word.ends_with(u's')) return;
  if (word.size() >= 4 && !ContainsAny(word, {u"/", u"*"})) word.pop_back();
  if (word == u"micro") word = u"mus";
}

// Lower-casing would make pascals of picoamperes and seconds of siemens. A keyword such as
// "Schwefelsäure" or "H2SO4" has no siemens in it.
void SpellOutCapitals(Text& word, const State& state) {
  if (state.Typed(u"pA")) ReplaceAll(word, u"pa", u"picoa");
  if (!state.gConstantsRoute && state.Typed(u"S") && !ContainsAny(word, {u"v", u"t", u"iac"})) {
    const size_t s = word.find(u's');
    word.insert(s == Text::npos ? 0 : s + 1, u"iemens");
  }
}

// "sq ft" becomes "ft2" and "cubic feet" "feet3".
void WritePowerAsDigit(Text& word) {
  const size_t blank = word.find(u' ');
  if (blank == Text::npos) return;
  if (word.starts_with(u"sq")) {
    word = word.substr(blank) + u'2';
  } else if (word.starts_with(u"cu") && ContainsAny(word, {u"cu ", u"cubic "})) {
    word = word.substr(blank) + u'3';
  }
}

void Strip(Text& word, TextView characters) {
  RemoveAll(word, characters);
  word = Text(Trim(word));
}

}  // namespace

bool SplitInputSlots(TextView workText, State& state) {
  bool computed = true;
  TextView rest = workText;
  for (size_t index = 0; index < state.slots.size(); ++index) {
    InputSlot& slot = state.slots[index];
    const std::optional<size_t> wordStart = Scan(rest, IsWordStart);
    if (!wordStart) break;

    const TextView valueText = rest.substr(0, *wordStart);
    if (const std::optional<double> value = EvaluateExpression(valueText)) {
      slot.value = *value;
    } else if (!MayBelongToKeyword(state, index, valueText)) {
      computed = false;
    }

    rest = Trim(rest.substr(*wordStart));
    const bool last = index + 1 == state.slots.size();
    const std::optional<size_t> numberStart = last ? std::nullopt : Scan(rest, IsNumberStart);
    slot.unit = rest.substr(0, numberStart.value_or(rest.size()));
    if (!numberStart) break;

    // This stands when no word follows the number, as in "2 ft 3".
    rest = Trim(rest.substr(*numberStart));
    state.slots[index + 1].value = ParseNumber(rest).value_or(0);
  }
  return computed;
}

bool ApplyRadixOverride(State& state) {
  const Text line = ToLower(state.typedText);
  double& radix = state.slots[1].value;
  size_t digitsEnd = line.find(u"hex");
  if (digitsEnd != Text::npos) {
    radix = 16;
  } else {
    digitsEnd = line.find(kBaseWord);
    if (digitsEnd == Text::npos) return false;
    radix = ParseNumber(TextView(line).substr(digitsEnd + kBaseWord.size())).value_or(radix);
  }
  state.slots[0].unit = kBaseWord;
  // From the typed text: above radix 36 the case of a digit matters.
  state.slots[2].unit = Trim(TextView(state.typedText).substr(0, digitsEnd));
  state.gConstantsRoute = false;
  return true;
}

bool IsPlainArithmetic(const State& state) {
  const Text line = ToLower(Trim(state.typedText));
  if (line == u"-1") return true;  // Normalised, it is the word "inv".
  return !state.gConstantsRoute && !Contains(line, u'%') &&
         !Scan(MaskArithmetic(line), IsWordStart);
}

bool UnitLostItsExponent(const State& state) {
  return !state.gConstantsRoute && Trim(state.gUnit1()).ends_with(u';') && !state.Typed(u";");
}

void NormalizeUnitWord(State& state) {
  Text& word = state.slots[0].unit;
  word = Text(Trim(word));
  if (!IsAbbreviation(word)) WriteProductDotsAsStars(word);
  DropPlural(word);
  ReplaceAll(word, u"minute", u"min");
  for (const TextView second : {u"seconde", u"second", u"sec"}) ReplaceAll(word, second, u"s");
  SpellOutCapitals(word, state);
  RemoveAll(word, u";(.");
  WritePowerAsDigit(word);
  Strip(word, u")");
  // A torque is written "Nm"; "nm" and "NM" are nanometres.
  if (word == u"nm" && TypedFromUnitWord(word, state.typedText).starts_with(u"Nm")) word = u"n*m";

  Strip(state.slots[1].unit, u";.");
  for (InputSlot& slot : std::span(state.slots).subspan(2)) Strip(slot.unit, u".");
}

bool MistakesCapitalPrefix(const State& state) {
  const TextView word = state.gUnit1();
  const Text typed = TypedFromUnitWord(word, state.typedText).substr(0, word.size());
  // The spellings that the tables read as milli or pico only. A test over all spellings of the
  // tables names one that is missing, where the word without its m or p is a unit too.
  const bool misread =
      typed.starts_with(u'M')
          ? IsOneOf(word, {u"mm",    u"mm2",     u"mm3",    u"mm4",   u"mm/a", u"mm/d",
                           u"mm3/s", u"mm3/min", u"mm3min", u"mm3/h", u"mm3h", u"mm3/j",
                           u"mmhg",  u"ml/h",    u"ml/min", u"ml/s",  u"mls",  u"ms",
                           u"mg",    u"mg/j",    u"mbar",   u"mtorr", u"mgal", u"mpa*s"})
          : typed.starts_with(u'P') && IsOneOf(word, {u"pm", u"pc", u"pg", u"pn"});
  return misread && std::ranges::any_of(typed, IsSmallLetter);
}

}  // namespace vardelo
