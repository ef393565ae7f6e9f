/*
 * Checks the expression evaluator against tables of texts and exact results. In these texts ;
 * raises to a power and : takes a square root. A failed evaluation is an empty result, which
 * equals no number, so ExpectValues reports it too and a failure stays distinct from zero.
 */
#include "numeric/expression.h"

#include <gtest/gtest.h>

#include <utility>

#include "text/unicode.h"

namespace vardelo {
namespace {

void ExpectValues(std::initializer_list<std::pair<TextView, double>> cases) {
  for (const auto& [text, value] : cases)
    EXPECT_EQ(EvaluateExpression(text), value) << ToUtf8(text);
}

TEST(EvaluateExpression, FollowsTheOrderOfOperations) {
  // Powers group from the left: 2;3;2 is 8;2 = 64, not 2;9 = 512. A leading minus belongs to the
  // base, so -2;2 is 4.
  ExpectValues({{u"  ", 0},
                {u"1+2*3", 7},
                {u"8/4*2", 4},
                {u"2;3;2", 64},
                {u"-2;2", 4},
                {u"2;-1", 0.5},
                {u"2*3;2", 18},
                {u":9", 3},
                {u"1-2:9", -5},
                {u"2*(1-3)", -4},
                {u"((1+1)*(2+(3)))", 10},
                {u"1e20+1E20", 2e20},
                {u"2*1e-6*2-1e-6", 3e-6}});
}

TEST(EvaluateExpression, ReadsBlanksAndCommas) {
  // A blank before a bracket adds, 2 (3) = 5, whereas 2(3+4) without one multiplies. A trailing
  // minus is dropped.
  ExpectValues({{u"1   1/2", 1.5},
                {u"10 / 4", 2.5},
                {u"1,5*2", 3},
                {u"5 e 3", 5000},
                {u"2 (3)", 5},
                {u"( 2 )*3", 6},
                {u"5+3-", 8}});
}

TEST(EvaluateExpression, RoundsEveryResultButTheLastSum) {
  // As the last sum, 0.1+0.2 keeps its binary error. With -0.3 after it, that sum is first rounded
  // to 0.3, and the result is exactly 0.
  ExpectValues({{u"1/3", 0.333333333333333}, {u"0.1+0.2", 0.1 + 0.2}, {u"0.1+0.2-0.3", 0}});
}

TEST(EvaluateExpression, AMinusCoversAMixedFraction) {
  // 5-2 1/2 is 5-(2+1/2). The minus of an exponent does not reach the fraction, and a whole number
  // after the blank is simply added: -2+1.
  ExpectValues({{u"-2  1/2", -2.5},
                {u"5-2 1/2", 2.5},
                {u"- 1/2", -0.5},
                {u"--2 1/2", 2.5},
                {u"1e-1 1/2", 0.6},
                {u"-2 1", -1}});
}

TEST(EvaluateExpression, CompletesBracketsAndProducts) {
  ExpectValues({{u"2*(3+4", 14}, {u"5 (", 5}, {u"2(3+4)", 14}, {u"(1+2)(3+4)", 21}, {u"(4).5", 2}});
}

TEST(EvaluateExpression, FoldsRunsOfSigns) {
  ExpectValues({{u"-(-2)*3", 6},
                {u"1---2", -1},
                {u"3-(1-3)", 5},
                {u"2*--3", 6},
                {u"-2:9", -6},
                {u"0:9", 0},
                {u"-:9", -3},
                {u"--:9", 3}});
}

TEST(EvaluateExpression, AnyFailingStepFailsTheWhole) {
  // A bracket left open is completed, but a stray closing one fails, as do a missing operand and
  // an overflow in an inner step.
  for (const TextView text :
       {u"1/0", u"0/0", u"2+(3)/0", u"1e999", u"1+1e999", u"1e308*10", u"1e308+1e308", u"3)",
        u"5**2", u"*2", u";2", u"5/", u":-4", u"2:", u"(-8);0.5"}) {
    EXPECT_FALSE(EvaluateExpression(text)) << ToUtf8(text);
  }
}

TEST(EvaluateExpression, SurvivesDeepBrackets) {
  // A parser that called itself for every bracket could use up the stack on this input.
  EXPECT_EQ(EvaluateExpression(Text(100'000, u'(') + u"7"), 7);
}

}  // namespace
}  // namespace vardelo
