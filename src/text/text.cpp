/*
 * Provides the basic text operations: change of case, trimming, replacing and removing. They work
 * code by code on Windows-1252 values, and both ReplaceAll overloads share one template.
 */
#include "text/text.h"

#include <utility>

namespace vardelo {
namespace {

char16_t LowerCaseOf(char16_t c) {
  // Capitals in these ranges lie 32 below their small letters. The multiplication sign sits among
  // the accented capitals and would otherwise turn into a division sign.
  if ((c >= u'A' && c <= u'Z') || (c >= u'À' && c <= u'Þ' && c != u'×')) {
    return static_cast<char16_t>(c + 32);
  }
  if (c == 138 || c == 140 || c == 142) return static_cast<char16_t>(c + 16);  // Š, Œ, Ž
  return c == 159 ? u'ÿ' : c;
}

template <typename String, typename View>
void ReplaceAllIn(String& text, View sought, View replacement) {
  // `sought` must not be empty, because the scan moves on by its length. Matches do not overlap:
  // replacing "aa" by "b" in "aaa" gives "ba".
  size_t found = text.find(sought);
  if (found == String::npos) return;

  String replaced;
  size_t copied = 0;
  for (; found != String::npos; found = text.find(sought, copied)) {
    replaced.append(text, copied, found - copied).append(replacement);
    copied = found + sought.size();
  }
  text = std::move(replaced.append(text, copied));
}

}  // namespace

Text ToLower(TextView text) {
  Text lower(text);
  std::ranges::transform(lower, lower.begin(), LowerCaseOf);
  return lower;
}

Text AsciiToUpper(TextView text) {
  Text upper(text);
  for (char16_t& c : upper) {
    if (IsSmallLetter(c)) c = static_cast<char16_t>(c - 32);
  }
  return upper;
}

TextView Trim(TextView text) {
  const size_t first = text.find_first_not_of(u' ');
  if (first == TextView::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

void ReplaceAll(Text& text, TextView sought, TextView replacement) {
  ReplaceAllIn(text, sought, replacement);
}

void ReplaceAll(std::string& utf8, std::string_view sought, std::string_view replacement) {
  ReplaceAllIn(utf8, sought, replacement);
}

void RemoveAll(Text& text, TextView characters) {
  std::erase_if(text, [characters](char16_t c) { return Contains(characters, c); });
}

void WriteProductDotsAsStars(Text& text) {
  const auto isLetter = [](char16_t c) { return IsSmallLetter(LowerCaseOf(c)); };
  // Writing the bound as i + 1 < size keeps an empty text from wrapping around below zero.
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == u'.' && isLetter(text[i - 1]) && isLetter(text[i + 1])) text[i] = u'*';
  }
}

}  // namespace vardelo
