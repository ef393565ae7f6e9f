#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vardelo {

// Each element is a Windows-1252 code. From 160 up these equal the Unicode code points, so
// literals such as u"°C", u"µm" and u"densité" hold the right codes as they stand.
using Text = std::u16string;
using TextView = std::u16string_view;

inline constexpr TextView gMicroSign = u"µ";
// The code page has no omega; its unassigned code 129 stands in.
inline constexpr TextView gOhmSign = u"\x81";

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsSmallLetter(char16_t c) { return c >= u'a' && c <= u'z'; }

constexpr bool Contains(TextView text, TextView sought) {
  return text.find(sought) != TextView::npos;
}
constexpr bool Contains(TextView text, char16_t sought) {
  return text.find(sought) != TextView::npos;
}
constexpr bool ContainsAny(TextView text, std::initializer_list<TextView> sought) {
  return std::ranges::any_of(sought, [text](TextView piece) { return Contains(text, piece); });
}
constexpr bool IsOneOf(TextView word, std::initializer_list<TextView> words) {
  return std::ranges::find(words, word) != words.end();
}

// The character at `index`, or code 0 outside the text. An index of "one before 0" is outside.
constexpr char16_t CharAt(TextView text, size_t index) {
  return index < text.size() ? text[index] : u'\0';
}

// Keeps the length, so a position in the result is the same position in `text`.
Text ToLower(TextView text);

// Changes "a" to "z" only: the other codes may be digits or numerals.
Text AsciiToUpper(TextView text);

// Removes blanks, and only blanks, from both ends.
TextView Trim(TextView text);

// One pass from left to right; what was put in is not searched again.
void ReplaceAll(Text& text, TextView sought, TextView replacement);
void ReplaceAll(std::string& utf8, std::string_view sought, std::string_view replacement);

// Removes every occurrence of each of the `characters`.
void RemoveAll(Text& text, TextView characters);

// A "." between two letters multiplies: "N.m" becomes "N*m".
void WriteProductDotsAsStars(Text& text);

}  // namespace vardelo
