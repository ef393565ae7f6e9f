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
