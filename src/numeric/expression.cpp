#include "numeric/expression.h"

#include <cmath>
#include <utility>

#include "numeric/number_text.h"

// Every pass copies its text once from left to right and rewrites only the end of the copy, so the
// work grows with the length of the line and nothing recurses.

namespace vardelo {
namespace {

bool IsSign(char16_t c) { return c == u'+' || c == u'-'; }
bool HasDigit(TextView text) { return std::ranges::any_of(text, IsDigit); }

// The form in which a result goes back into the lower-case text.
Text ResultText(double value) { return ToLower(NumberToText(value)); }

// Leaves only the blanks that mean something: single ones between two numbers.
Text WithoutIdleBlanks(TextView expression) {
  Text text;
  for (const char16_t c : ToLower(Trim(expression))) {
    constexpr TextView kBindsTightly = u"*/;:+-e ";
    if (c == u' ' && Contains(kBindsTightly, text.back())) continue;
    if (Contains(kBindsTightly, c) && text.ends_with(u' ')) text.pop_back();
    text += c == u',' ? u'.' : c;
  }
  return text;
}

// The position after the run of digits that begins at `from`; npos when none begins there.
size_t SkipDigits(TextView text, size_t from) {
  if (!IsDigit(CharAt(text, from))) return TextView::npos;
  while (IsDigit(CharAt(text, from))) ++from;
  return from;
}

// In "-2 1/2" the minus holds for the fraction too.
void NegateMixedFractions(Text& text) {
  Text negated = text;
  for (size_t minus = text.find(u'-'); minus != Text::npos; minus = text.find(u'-', minus + 1)) {
    if (Contains(u"e-", CharAt(text, minus - 1))) continue;
    const size_t blank = SkipDigits(text, minus + 1);
    if (CharAt(text, blank) != u' ') continue;
    const size_t slash = SkipDigits(text, blank + 1);
    if (CharAt(text, slash) == u'/' && IsDigit(CharAt(text, slash + 1))) negated[blank] = u'-';
  }
  text = std::move(negated);
}

// A bracket that opens at the very end belongs to the unit, as in "5 (m/s)".
void CloseOpenBrackets(Text& text) {
  text.erase(text.find_last_not_of(u"( ") + 1);
  const auto unclosed = std::ranges::count(text, u'(') - std::ranges::count(text, u')');
  if (unclosed > 0) text.append(static_cast<size_t>(unclosed), u')');
}

// "2(3)" and "(2)3" multiply, "2 3" adds.
Text WithImpliedOperators(TextView text) {
  const auto inNumber = [](char16_t c) { return IsDigit(c) || c == u'.'; };
  Text explicitText;
  char16_t previous = u'\0';
  for (const char16_t c : text) {
    if ((c == u'(' && (inNumber(previous) || previous == u')')) ||
        (previous == u')' && inNumber(c))) {
      explicitText += u'*';
    }
    explicitText += c == u' ' ? u'+' : c;
    previous = c;
  }
  return explicitText;
}

Text NormalizeExpression(TextView expression) {
  Text text = WithoutIdleBlanks(expression);
  NegateMixedFractions(text);
  CloseOpenBrackets(text);
  return WithImpliedOperators(text);
}

// Makes one sign of each run of signs.
Text FoldSigns(TextView text) {
  Text folded;
  for (const char16_t c : text) {
    if (IsSign(c) && !folded.empty() && IsSign(folded.back())) {
      folded.back() = c == folded.back() ? u'+' : u'-';
    } else {
      folded += c;
    }
  }
  return folded;
}

// A "+" or "-" is an operator only after a number; elsewhere it is a sign, inside its operand.
bool IsOperatorAt(TextView text, size_t index) {
  if (!IsSign(text[index])) return Contains(u"*/;:", text[index]);
  return index > 0 && !Contains(u"+-*/;:e", text[index - 1]);
}

struct Operands {
  TextView left;
  TextView right;
};

// The operands of the operator that stands between `before` and `after`.
Operands FindOperandBounds(TextView before, TextView after) {
  size_t start = before.size();
  while (start > 0 && !IsOperatorAt(before, start - 1)) --start;
  size_t end = 0;
  while (end < after.size() && !IsOperatorAt(after, end)) ++end;
  return {before.substr(start), after.substr(0, end)};
}

std::optional<double> ReadOperand(TextView operand) {
  if (!HasDigit(operand)) return std::nullopt;
  return ParseNumber(FoldSigns(operand));
}

std::optional<double> ReadCoefficient(TextView coefficient) {
  if (HasDigit(coefficient)) return ReadOperand(coefficient);
  return FoldSigns(coefficient) == u"-" ? -1 : 1;
}

double Compute(double left, char16_t operation, double right) {
  switch (operation) {
    case u';':
      return std::pow(left, right);
    case u':':
      return left * std::sqrt(right);
    case u'*':
      return left * right;
    case u'/':
      return left / right;
    case u'+':
      return left + right;
    default:
      return left - right;
  }
}

std::optional<double> Apply(std::optional<double> left, char16_t operation,
                            std::optional<double> right) {
  if (!left || !right) return std::nullopt;
  const double result = Compute(*left, operation, *right);
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

// Replaces each of the `operations`, with its operands, by its result.
std::optional<Text> Reduce(TextView level, TextView operations) {
  Text reduced;
  for (size_t at = level.find_first_of(operations); at != TextView::npos;
       at = level.find_first_of(operations)) {
    const char16_t operation = level[at];
    reduced += level.substr(0, at);
    level.remove_prefix(at + 1);

    const auto [left, right] = FindOperandBounds(reduced, level);
    const std::optional<double> result =
        Apply(operation == u':' ? ReadCoefficient(left) : ReadOperand(left), operation,
              ReadOperand(right));
    if (!result) return std::nullopt;

    reduced.resize(reduced.size() - left.size());
    reduced += ResultText(*result);
    level.remove_prefix(right.size());
  }
  return reduced += level;
}

// The last sum is not rounded, and an operator at the very end is ignored.
std::optional<double> AddUp(TextView level) {
  const Text terms = FoldSigns(level);
  std::optional<double> sum = ParseNumber(terms);
  bool first = true;
  for (size_t at = 1; sum && at + 1 < terms.size(); ++at) {
    if (!IsOperatorAt(terms, at)) continue;
    if (!std::exchange(first, false)) sum = ParseNumber(NumberToText(*sum));
    sum = Apply(sum, terms[at], ParseNumber(TextView(terms).substr(at + 1)));
  }
  return sum;
}

// The value of a text without brackets.
std::optional<double> EvaluateLevel(TextView level) {
  std::optional<Text> text = Reduce(level, u";");
  if (text) text = Reduce(*text, u":");
  if (text) text = Reduce(*text, u"*/");
  return text ? AddUp(*text) : std::nullopt;
}

}  // namespace

std::optional<double> EvaluateExpression(TextView expression) {
  Text pending;
  for (const char16_t c : NormalizeExpression(expression)) {
    if (c != u')') {
      pending += c;
      continue;
    }
    const size_t opening = pending.rfind(u'(');
    if (opening == Text::npos) return std::nullopt;
    const std::optional<double> value = EvaluateLevel(TextView(pending).substr(opening + 1));
    if (!value) return std::nullopt;
    pending.resize(opening);
    pending += ResultText(*value);
  }
  return EvaluateLevel(pending);
}

}  // namespace vardelo
