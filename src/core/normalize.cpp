#include "core/normalize.h"

#include "numeric/measures.h"
#include "numeric/number_text.h"

namespace vardelo {
namespace {

struct Replacement {
  TextView sought;
  TextView replacement;
};

constexpr Replacement kSpellings[] = {
    {u"einv", u"e-1"}, {u"^", u";"},        {u"ccm", u"cm3"},   {u"dyne", u"dyn"},
    {u"%", u"o/o"},    {gMicroSign, u"mu"}, {gOhmSign, u"ohm"}, {u"hex", u"base 16"},
    {u".-", u"-"},     {u"\r", u""},
};

// These run on the padded line: the blanks pick out a root or an inverse that ends it.
constexpr TextView kPadding = u"          ";
constexpr Replacement kPaddedSpellings[] = {
    {u";(1/2)    ", u"v    "},
    {u"-1        ", u"inv        "},
    {u"l/100", u"cl/"},
    {u"l/(100", u"cl/("},
};

bool IsPiAt(TextView text, size_t index) { return text.substr(index).starts_with(u"pi"); }

// "2 pi" is a product, though a blank between numbers adds.
void MultiplyIfAfterNumber(Text& written) {
  const size_t last = written.find_last_not_of(u' ');
  const char16_t before = CharAt(written, last);
  if (IsDigit(before) || before == u'.' || before == u')') {
    written.resize(last + 1);
    written += u'*';
  }
}

// Writes "pi" in digits: `isFactor` picks those that multiply a number before them, `isNumber`
// those that are replaced. Both are given the position of the "pi".
Text WithPiInDigits(TextView text, const auto& isFactor, const auto& isNumber) {
  Text marked;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsPiAt(text, i) && isFactor(text, i)) MultiplyIfAfterNumber(marked);
    marked += text[i];
  }
  Text written;
  for (size_t i = 0; i < marked.size(); ++i) {
    if (IsPiAt(marked, i) && isNumber(marked, i)) {
      written += NumberToText(gPi);
      ++i;
    } else {
      written += marked[i];
    }
  }
  return written;
}

// A "pi" that ends the line or a word stays: it may be the keyword, or the end of "dpi".
Text WithPiBeforeOperatorsInDigits(TextView line) {
  const auto beforeOperator = [](TextView text, size_t pi) {
    return Contains(u" )+-*/^", CharAt(text, pi + 2));
  };
  return WithPiInDigits(line, beforeOperator, [&](TextView text, size_t pi) {
    const char16_t before = CharAt(text, pi - 1);
    return beforeOperator(text, pi) && (!IsSmallLetter(before) || before == u'v');
  });
}

// "s^-1" is a unit's inverse, "10^-12" a power.
Text WithInverseUnits(TextView line) {
  constexpr TextView kInverse = u"^-1";
  Text written;
  for (size_t i = 0; i < line.size();) {
    if (line.substr(i).starts_with(kInverse) && IsSmallLetter(CharAt(line, i - 1))) {
      written += u"inv";
      i += kInverse.size();
    } else {
      written += line[i++];
    }
  }
  return written;
}

// A "v" between numbers and ahead of all words is the root sign; any other may be a volt.
void RewriteSquareRoots(Text& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] <= u'=') continue;
    const char16_t after = CharAt(line, i + 1);
    const bool isRoot =
        line[i] == u'v' && i > 0 && line[i - 1] < u'=' && after < u'=' && !Contains(u" /*", after);
    if (!isRoot) return;
    line[i] = u':';
  }
}

}  // namespace

Text NormalizeInput(TextView typedText) {
  Text line = WithInverseUnits(WithPiBeforeOperatorsInDigits(ToLower(Trim(typedText))));
  for (const auto& [sought, replacement] : kSpellings) ReplaceAll(line, sought, replacement);
  line = Text(Trim(line));
  RemoveAll(line, u"\n");
  line += kPadding;
  for (const auto& [sought, replacement] : kPaddedSpellings) ReplaceAll(line, sought, replacement);
  RewriteSquareRoots(line);
  return line;
}

Text LeadingArithmetic(TextView typedText) {
  Text line = ToLower(typedText);
  std::ranges::replace(line, u'^', u';');
  std::ranges::replace(line, u'v', u':');
  line = WithPiInDigits(
      line, [](TextView text, size_t pi) { return !IsSmallLetter(CharAt(text, pi + 2)); },
      [](TextView, size_t) { return true; });
  line.erase(std::ranges::find_if(line, [](char16_t c) { return c >= u'A' && c != u'e'; }),
             line.end());
  return line;
}

}  // namespace vardelo
