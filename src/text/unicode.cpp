/*
 * Converts between the program's one-code-per-character text and UTF-8. Writing picks a visible
 * character for each code and encodes it; reading decodes the bytes first and then looks up a code
 * for each character. Both directions use kHighCodes, so its order fixes the meaning of codes 128
 * to 159.
 */
#include "text/unicode.h"

#include <bit>

namespace vardelo {
namespace {

constexpr char32_t kOverline = U'\u0305';
constexpr char32_t kControlPictures = U'\u2400';
constexpr char32_t kDeletePicture = U'\u2421';
constexpr char32_t kInvalid = U'\uFFFD';
constexpr char16_t kDelete = 127;

// Codes 128 to 159, where the code page departs from Unicode. The plain letters are the Roman
// numerals from 5000 up, which are shown with an overline.
constexpr char16_t kFirstHighCode = 128;
constexpr std::u32string_view kHighCodes = U"€\u03A9‚ƒ„…†‡ˆ‰Š‹ŒVXLC‘’“”•–—˜™š›œDMŸ";
static_assert(kHighCodes.size() == 32);

struct Alias {
  char32_t character;
  char16_t code;
};

// These characters are accepted on reading in addition to those in kHighCodes. The capital and
// small z with caron need entries here because the numerals X and M hold their places in that
// table.
constexpr Alias kAlsoReadFrom[] = {
    {U'\u2126', gOhmSign[0]},    // the ohm sign proper
    {U'\u03BC', gMicroSign[0]},  // Greek mu
    {U'\u212B', u'Å'},           // the angstrom sign
    {U'Ž', 142},
    {U'ž', 158},
    {kDeletePicture, kDelete},
};

// Everything that is shown lies in the Basic Multilingual Plane: three bytes are enough.
void Encode(char32_t character, std::string& utf8) {
  const auto put = [&utf8](char32_t byte) { utf8 += static_cast<char>(byte); };
  if (character < 0x80) {
    put(character);
    return;
  }
  // Two bytes carry 5 and 6 bits: U+03A9 becomes CE A9.
  if (character < 0x800) {
    put(0xC0 | character >> 6);
  } else {
    put(0xE0 | character >> 12);
    put(0x80 | (character >> 6 & 0x3F));
  }
  put(0x80 | (character & 0x3F));
}

std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  for (size_t next = 0; next < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[next++]);
    // The number of leading one bits tells the length: 0 for ASCII, 2 or more for a longer
    // sequence, and 1 for a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7FU >> length);
    int read = 1;
    // Stops at the first byte that does not continue the sequence and leaves it for the next
    // round, so a cut-off character costs one U+FFFD and the character after it survives.
    for (; read < length && next < utf8.size() && (utf8[next] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (static_cast<unsigned char>(utf8[next++]) & 0x3FU);
    }
    const bool valid = length == 0 || (length > 1 && read == length);
    characters += valid ? character : kInvalid;
  }
  return characters;
}

char16_t HighCodeAt(size_t index) { return static_cast<char16_t>(kFirstHighCode + index); }

// Plain letters return in the first test, so a "V" never reaches its numeral entry in kHighCodes.
// What no step recognises, U+FFFD included, becomes "?".
char16_t CodeOf(char32_t character) {
  if (character < 128 || (character >= 160 && character < 256)) {
    return static_cast<char16_t>(character);
  }
  if (character > kControlPictures && character < kControlPictures + U' ') {
    return static_cast<char16_t>(character - kControlPictures);
  }
  for (const Alias& alias : kAlsoReadFrom) {
    if (alias.character == character) return alias.code;
  }
  const size_t index = kHighCodes.find(character);
  return index == std::u32string_view::npos ? u'?' : HighCodeAt(index);
}

bool IsLargeNumeralLetter(char32_t character) {
  return character < 128 && kHighCodes.find(character) != std::u32string_view::npos;
}

}  // namespace

std::string ToUtf8(TextView text) {
  std::string utf8;
  for (const char16_t code : text) {
    if (code > 0 && code < u' ') {
      Encode(kControlPictures + code, utf8);
    } else if (code == kDelete) {
      Encode(kDeletePicture, utf8);
    } else if (code >= kFirstHighCode && code < HighCodeAt(kHighCodes.size())) {
      const char32_t character = kHighCodes[code - kFirstHighCode];
      Encode(character, utf8);
      // The overline follows its letter, as a combining mark must: code 141 is written as "V" and
      // then U+0305.
      if (IsLargeNumeralLetter(character)) Encode(kOverline, utf8);
    } else {
      Encode(code, utf8);
    }
  }
  return utf8;
}

Text FromUtf8(std::string_view utf8) {
  Text text;
  char32_t previous = 0;
  for (const char32_t character : Decode(utf8)) {
    // The letter was already added as a plain one, so the overline replaces that last code with
    // the large numeral's. A second overline finds an overline before it and reads as "?".
    if (character == kOverline && IsLargeNumeralLetter(previous)) {
      text.back() = HighCodeAt(kHighCodes.find(previous));
    } else {
      text += CodeOf(character);
    }
    previous = character;
  }
  return text;
}

}  // namespace vardelo
