/*
 * Lists durations from years down to picoseconds, along with the other quantities that some of
 * their words name. The table converts only the first pair; ListDuration and ListYears add the
 * further ones through WithFurtherPairs before they list anything, while the short units ignore
 * them. Where a word has another meaning, its number is recovered by dividing the seconds by the
 * unit again, or is taken from the state.
 */
#include <cmath>

#include "families/listers.h"
#include "families/whole_numbers.h"
#include "numeric/measures.h"
#include "numeric/number_base.h"
#include "numeric/number_text.h"
#include "tables/common/breakdown.h"
#include "tables/common/readings.h"
#include "tables/first/blocks.h"

// Every block here has the second as its base unit.

namespace vardelo {
namespace {

constexpr double kWeek = 7 * kDay;
constexpr double kCommonYear = 365 * kDay;

constexpr Unit kShortTimeUnits[] = {
    {{u"ms"}, Times<0.001>},
    {{u"mus", u"micros", u"micross", u"microse", u"microses"}, Times<1e-6>},
    {{u"shake"}, Times<1e-8>},
    {{u"ns"}, Times<1e-9>},
};

void ListShortTime(double seconds, const State&, ResultList& out) {
  out.Decimal(seconds, u"   s  [sec, second, Sekunde, seconde]");
  out.Decimal(seconds / 0.001, u"   ms");
  out.Decimal(seconds / 1e-6, u"   mus  [microsecond, µs]");
  out.Decimal(seconds / 1e-8, u"   shake");
  out.Decimal(seconds / 1e-9, u"   ns");
  out.Decimal(seconds / 1e-12, u"   ps");
}

// Also the German horsepower.
constexpr Unit kPicosecondUnits[] = {
    {{u"ps"}, Times<1e-12>},
};

void ListPicosecondsAndHorsepower(double seconds, const State& state, ResultList& out) {
  ListShortTime(seconds, state, out);
  out.Separator();
  // Horsepower needs the number as typed, not the seconds: "3 ps" is 3e-12 s above the separator
  // and 3 hp below it.
  ListMetricHorsepower(state.gValue1(), state, out, u"   hp  [horsepower, CV, PS]  (metric)");
}

// These words also count in the further pairs of "1 y 2 weeks 3 days".
constexpr Unit kWeekDayHourUnits[] = {
    {{u"we", u"week", u"woche", u"wochen", u"semaine"}, Times<kWeek>},
    {{u"d", u"day", u"tag", u"tage", u"jour"}, Times<kDay>},
    {{u"h", u"hr", u"hour", u"heure", u"stunde", u"stunden"}, Times<kHour>},
};

// The parser makes "minn" of "Minuten", and puts "iemens" into a word typed with a capital "S".
constexpr Unit kMinuteSecondUnits[] = {
    {{u"ks"}, Times<1000>},
    {{u"min", u"minn"}, Times<kMinute>},
    {{u"s", u"sec", u"sekunde", u"sekunden", u"siemensekunde", u"siemensekunden"}, AsTyped},
};

// 0 for any other word. The parser leaves the words of further pairs as typed, plural included.
double SecondsOfPair(const InputSlot& pair, const State& state) {
  TextView singular = pair.unit;
  // Turns "weeks" into "week" to match the table. A lone "s" becomes empty here and matches
  // nothing, which is why the tests after the loop use the word as typed.
  if (singular.ends_with(u's')) singular.remove_suffix(1);
  // This must come before the test for a leading "s": "2 stunden" is 7200 seconds and "semaine" a
  // week, but both would otherwise count as plain seconds.
  for (const Unit& unit : kWeekDayHourUnits) {
    if (IsOneOf(singular, unit.spellings)) return unit.toBaseUnit(pair.value, state);
  }
  if (pair.unit.starts_with(u"min")) return pair.value * kMinute;
  // An unused slot has an empty word and so adds 0.
  return pair.unit.starts_with(u's') ? pair.value : 0;
}

double WithFurtherPairs(double seconds, const State& state) {
  // The sign is settled by the first pair, before the sum changes: -1 h 30 min is -3600 - 1800 =
  // -5400 s.
  const CompoundSign sign(seconds, state);
  for (const InputSlot& pair : state.ExtraParameters()) {
    seconds += sign.Of(SecondsOfPair(pair, state));
  }
  return seconds;
}

// Breaks down the magnitude and puts the minus in front, since floor would take a negative value
// to the next lower whole unit. 694861 s gives 1we 1d 1h 1min 1s. Seconds are rounded to three
// decimals, so 59.9996 s is carried into the minutes.
void ListWeekBreakdown(double total, ResultList& out) {
  const auto [weeks, days, hours, minutes, seconds] =
      BreakDown(WithoutNoise(std::abs(total)) / kWeek, {7, 24, 60, 60}, 3);
  out.Line(MinusIf(total < 0), DecimalText{weeks}, u"we ", DecimalText{days}, u"d ",
           DecimalText{hours}, u"h ", DecimalText{minutes}, u"min ", DecimalText{seconds}, u"s");
}

// The hours are the largest unit here and have no upper limit: 100000 s gives 27h 46min 40s.
void ListHourBreakdown(double total, ResultList& out) {
  const auto [hours, minutes, seconds] =
      BreakDown(WithoutNoise(std::abs(total)) / kHour, {60, 60}, 3);
  out.Line(MinusIf(total < 0), DecimalText{hours}, u"h ", DecimalText{minutes}, u"min ",
           DecimalText{seconds}, u"s");
}

void ListWeeksToSeconds(double seconds, TextView weekLabel, ResultList& out) {
  out.Decimal(seconds / kWeek, weekLabel);
  out.FractionLine(seconds / kWeek, u"   we  [week]");
  ListWeekBreakdown(seconds, out);
  out.Decimal(seconds / kDay, u"   d  [day, Tag, jour]");
  out.FractionLine(seconds / kDay, u"   d  [day]");
  out.Decimal(seconds / kHour, u"   h  [hour, Stunde, heure]");
  out.FractionLine(seconds / kHour, u"   h  [hour]");
  ListHourBreakdown(seconds, out);
  out.Decimal(seconds / kMinute, u"   min  [minute]");
  out.FractionLine(seconds / kMinute, u"   min  [minute]");
  out.Decimal(seconds, u"   s  [sec, second, Sekunde, seconde]");
}

// Shows the same seconds against both years, so 365 days are exactly 1 year on the second scale
// and slightly less on the first.
void ListTime(double seconds, ResultList& out) {
  out.Decimal(seconds / kTropicalYearSeconds, u"   y   [a, year, Jahr, année]  (tropical)");
  out.FractionLine(seconds / kTropicalYearSeconds, u"   y   [a]  (tropical)");
  out.Decimal(seconds / kCommonYear, u"   y   [a, year, Jahr, année]  (365d)");
  out.FractionLine(seconds / kCommonYear, u"   y   [a]  (365d)");
  ListWeeksToSeconds(seconds, u"   we  [week /Woche /semaine]", out);
}

void ListSteres(double steres, ResultList& out) {
  out.Decimal(steres, u"   stere   [s, m3]");
  out.Decimal(steres / kCubicYard, u"   yd3  (cubic yard)");
  out.Decimal(steres / kCubicFoot, u"   ft3  (cubic feet)");
  out.Decimal(steres / 0.001, u"   l   [liter, litre]");
}

void ListSiemens(double siemens, ResultList& out) {
  out.Decimal(siemens, u"   S   [siemens, A/V, mho, ", gOhmSign, u"^-1, ohm^-1]");
  // For 0 siemens the reciprocal is infinite, and ResultList drops the line.
  out.Decimal(1 / siemens, u"   ", gOhmSign, u"   [volt/ampere, V/A, kg*m2/s3/A2]");
}

void ListMinims(double minims, ResultList& out) {
  out.Decimal(minims, u"   min   [minim (US)]");
  ListUsLiquidVolumes(minims, 1.0 / 61440, out);
}

// The constants for resistance serve here because the abhenry and the stathenry are as large in
// henries as the abohm and the statohm are in ohms.
void ListHenries(double henries, ResultList& out) {
  out.Decimal(henries, u"   henry   [H, V*s/A, Wb/A, kg*m2/s2/A2]");
  out.Decimal(henries / kAbohm, u"   abhenry   [EMUinductance]");
  out.Decimal(henries / kStatohm, u"   stathenry   [ESUinductance]");
}

// Reads the decimal digits of a whole number as hexadecimal ones: "126h" is 294.
void ListAsHexadecimal(double digits, ResultList& out) {
  if (!std::isfinite(digits) || std::abs(digits) >= kNumberBaseLimit) return;
  const std::optional<double> number = ParseInBase(NumberToText(digits), 16);
  // The range is tested again because the same digits make a larger number in base 16, as 126
  // becomes 294. Digits that cannot be parsed list nothing.
  if (!number || *number >= kNumberBaseLimit) return;

  // Zero is written here and does not go through FormatInBase. For 294 the lines read 126,
  // 100100110, 10212, 446 and 294.
  const auto inBase = [&](int radix) { return *number == 0 ? u"0" : FormatInBase(*number, radix); };
  out.Line(inBase(16), u"     base 16   [h, hex]");
  out.Line(inBase(2), u"     base 2   [b, bin, binary]");
  out.Line(inBase(4), u"     base 4");
  out.Line(inBase(8), u"     base 8   [o, oct, octal]");
  out.Line(inBase(10), u"     base 10  (decimal)");
  // Roman numerals in plain letters end at 3999.
  if (*number < 4000) ListRomanNumeral(*number, out);
  ListCharacter(*number, out);
}

// "s", "min" and "h" name other units too, unless a further pair or the full word rules them out.
void ListDuration(double firstPair, const State& state, ResultList& out) {
  const double seconds = WithFurtherPairs(firstPair, state);
  // The parser shortens "sec" to "s", so only the typed line can tell "5 sec" from "5 s". Lower
  // case lets "SEC" count as well.
  const Text line = ToLower(state.typedText);
  const auto standsAlone = [&](TextView word) {
    return state.gUnit1() == word && state.gUnit2().empty();
  };

  // A bare "s" has the time in the middle, between steres and siemens, and returns so that it is
  // not listed twice. One second is the base unit, so `seconds` is also the typed number.
  if (standsAlone(u"s") && !Contains(line, u"sec")) {
    ListSteres(seconds, out);
    out.Separator();
    ListTime(seconds, out);
    out.Separator();
    ListSiemens(seconds, out);
    return;
  }
  // Dividing by the minute restores the typed number: "5 min" is 300 s, and 5 minims.
  if (standsAlone(u"min") && !Contains(line, u"minute")) ListMinims(seconds / kMinute, out);
  if (standsAlone(u"h")) {
    ListHenries(seconds / kHour, out);
    out.Separator();
  }
  ListTime(seconds, out);
  if (state.gUnit1() == u"h") {
    out.Separator();
    // Only whole digits can be read in another base, so 126.5 h is read as 126.
    ListAsHexadecimal(std::floor(seconds / kHour), out);
  }
}

// A year is the tropical one, and is listed a second time as 365 days.
constexpr Unit kYearUnits[] = {
    {{u"y", u"year", u"jahr", u"jahre", u"an", u"ans", u"année"}, Times<kTropicalYearSeconds>},
};

// Lists the request under both definitions of the year. The second pass starts again from the
// typed number and adds the further pairs anew: "1 y 2 days" is then 31536000 + 172800 = 31708800
// s, or 367 days.
void ListYears(double firstPair, const State& state, ResultList& out) {
  ListTime(WithFurtherPairs(firstPair, state), out);
  // With 0 years both definitions give the same seconds, and the second group would only repeat
  // the first.
  if (state.gValue1() == 0) return;

  const double seconds = WithFurtherPairs(state.gValue1() * kCommonYear, state);
  out.Separator();
  out.Decimal(seconds / kCommonYear, u"   y   [a, year, Jahr, année]  (365d)");
  out.FractionLine(seconds / kCommonYear, u"   y   [a, year]  (365d)");
  out.Decimal(seconds / kTropicalYearSeconds, u"   y   [a, year, Jahr, année]  (tropical)");
  out.FractionLine(seconds / kTropicalYearSeconds, u"   y   [a, year] tropical");
  ListWeeksToSeconds(seconds, u"   we  [week, Woche, semaine]", out);
}

}  // namespace

std::vector<UnitBlock> DurationBlocks() {
  return {
      {kShortTimeUnits, ListShortTime},  {kPicosecondUnits, ListPicosecondsAndHorsepower},
      {kWeekDayHourUnits, ListDuration}, {kMinuteSecondUnits, ListDuration},
      {kYearUnits, ListYears},
  };
}

}  // namespace vardelo
