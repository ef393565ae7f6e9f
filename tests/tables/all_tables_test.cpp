#include <cmath>
#include <optional>
#include <set>

#include "constants/constants.h"
#include "core/examples.h"
#include "core/reuse.h"
#include "core/router.h"
#include "numeric/expression.h"
#include "support/listing.h"
#include "support/spellings.h"
#include "tables/first/first_table.h"
#include "tables/second/second_table.h"
#include "tables/third/third_table.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

TEST(AllTables, NoSpellingIsHiddenByAnEarlierOne) {
  for (const std::vector<TextView>& spellings : {UnitSpellings(), KeywordSpellings()}) {
    ASSERT_FALSE(spellings.empty());
    std::set<TextView> seen;
    for (const TextView spelling : spellings) {
      EXPECT_TRUE(seen.insert(spelling).second) << ToUtf8(spelling);
    }
  }
}

std::vector<ResultLine> Listed(TextView input) {
  State state;
  ResultList out;
  EvaluateLine(input, state, out);
  return out.Lines();
}

// The number that stands before a label.
std::optional<double> NumberOf(TextView line) {
  const TextView number =
      line.substr(0, line.rfind(u' ', line.find_first_not_of(u"0123456789.E+-/ ")));
  if (number == line || std::ranges::none_of(number, IsDigit)) return std::nullopt;
  return EvaluateExpression(number);
}

// A line with a remark in round brackets is none: the cut drops what tells it from its namesakes.
bool IsPlainConversion(TextView line) {
  if (Contains(line, u'(') || Contains(line, u"     base ")) return false;
  const Text cut = CutAtResultLabel(line, LineForm::kResult);
  const TextView unit = Trim(cut).substr(Trim(cut).rfind(u' ') + 1);
  const bool listedButNotRead =
      IsOneOf(unit, {u"ml/d", u"kiloton", u"mW*h/m", u"mW*h/m2", u"mW*h/m3", u"mW*h/kg"});
  const bool answeredInOtherUnits = IsOneOf(unit, {u"lb", u"mW*h"});
  return !listedButNotRead && !answeredInOtherUnits;
}

// Catches a unit that is read with another factor than it is listed with.
TEST(AllTables, AListedLineEnteredAgainGivesItsNumberBack) {
  for (const TextView spelling : UnitSpellings()) {
    for (const ResultLine& line : Listed(u"12.345 " + Text(spelling))) {
      const std::optional<double> number = NumberOf(line);
      if (!number || !IsPlainConversion(line)) continue;

      std::vector<double> again;
      for (const ResultLine& answer : Listed(CutAtResultLabel(line, LineForm::kResult))) {
        if (const std::optional<double> found = NumberOf(answer)) again.push_back(*found);
      }
      EXPECT_THAT(again, testing::Contains(testing::DoubleNear(*number, std::abs(*number) * 1e-12)))
          << ToUtf8(line) << ", listed for " << ToUtf8(spelling);
    }
  }
}

// What the tables list for a word, without the router's guard against a capital prefix.
std::vector<ResultLine> ListedByTables(double value, TextView word, TextView typedText) {
  State state;
  state.typedText = typedText;
  state.slots[0] = {value, Text(word)};
  ResultList out;
  ConvertUnitsFirstTable(state, out) || ConvertUnitsSecondTable(state, out) ||
      ConvertUnitsThirdTable(state, out);
  return out.Lines();
}

// Whether `word` is `unit` with a prefix of 1 / `factor`: its listing shares a line with that of
// `unit` for 1 / `factor`, or its square, cube or fourth power, as for "mm3".
bool IsPrefixed(TextView word, TextView unit, double factor) {
  const std::vector<ResultLine> prefixed = ListedByTables(1, word, u"1 " + Text(word));
  for (int power = 1; power <= 4; ++power) {
    const double value = std::pow(factor, -power);
    for (const ResultLine& line : ListedByTables(value, unit, u"1 " + Text(unit))) {
      if (IsDigit(CharAt(line, 0)) && std::ranges::find(prefixed, line) != prefixed.end()) {
        return true;
      }
    }
  }
  return false;
}

// A block that reads a small m or p as milli or pico whatever its case would list "1 Mm" as a
// millimetre: such a spelling belongs on the list of MistakesCapitalPrefix. Found here are those
// whose word without the letter is a unit too ("mm", "mm3/h"). A compound such as "mm/a" or
// "mmhg" is one to look out for by eye, since "ms/m" and "msi" read a small m as mega.
TEST(AllTables, NeverReadACapitalMOrPAsMilliOrPico) {
  const std::vector<TextView> spellings = UnitSpellings();
  const std::set<TextView> known(spellings.begin(), spellings.end());
  const struct {
    char16_t small, capital;
    double factor;
  } prefixes[] = {{u'm', u'M', 1e3}, {u'p', u'P', 1e12}};

  for (const TextView spelling : spellings) {
    // "Ps" is the metric horsepower. A siemens word is spelled out from a typed capital S.
    if (spelling == u"ps" || Contains(spelling, u"siemens")) continue;
    for (const auto& [small, capital, factor] : prefixes) {
      const TextView unit = spelling.substr(1);
      if (!spelling.starts_with(small) || !known.contains(unit)) continue;
      const Text typed = u"1 " + Text(1, capital) + Text(unit);
      const bool caseIgnored =
          ListedByTables(1, spelling, typed) == ListedByTables(1, spelling, u"1 " + Text(spelling));
      if (!caseIgnored || !IsPrefixed(spelling, unit, factor)) continue;
      EXPECT_THAT(Enter(ToUtf8(typed)), testing::Contains(std::string(kNotAvailable)))
          << ToUtf8(spelling) << " is read as milli or pico when typed " << ToUtf8(typed);
    }
  }
}

TEST(AllTables, EveryExampleIsAnswered) {
  for (const TextView example : ExampleLines()) {
    const std::vector<ResultLine> lines = Listed(CutAtResultLabel(example, LineForm::kExample));
    ASSERT_FALSE(lines.empty()) << ToUtf8(example);
    // The Roman numeral is listed below the message that no constant has its name.
    if (Trim(example) == u"MCMXCVIII") continue;
    EXPECT_FALSE(Contains(lines.front(), u"Sorry")) << ToUtf8(example);
  }
}

TEST(AllTables, AGravityRequestReachesTheWeightsOfEveryTable) {
  State state;
  Enter("g 0deg 0m", state);  // 9.78039 m/s2 at the equator
  EXPECT_THAT(Enter("1 g", state), testing::Contains("9.78039   m/s2"));
  EXPECT_THAT(Enter("1 kgf", state), testing::Contains("9.78039   N  [newton, nt,  kg*m/s2]"));
  EXPECT_THAT(Enter("1 hp", state), testing::Contains("733.52925   W  [watt]"));
}

}  // namespace
}  // namespace vardelo
