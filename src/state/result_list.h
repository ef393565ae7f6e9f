#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "text/text.h"

namespace vardelo {

using ResultLine = Text;

inline constexpr TextView kSeparatorLine = u"_____________________________________________";
inline constexpr TextView kBlankLine;

// Pieces of a line that write their number in a form other than NumberToText.
struct DecimalText {
  double value;
};
struct FractionText {  // The DecimalText where no fraction fits.
  double value;
};

// The lines that answer one request.
//
// A line is joined from pieces: texts as they stand, doubles and floats by NumberToText, and the
// forms above. Its numbers get the user's decimal separator. A line with a number that is not
// finite is left out whole, so no caller needs to check; the result tells whether it was listed.
class ResultList {
 public:
  explicit ResultList(char16_t decimalSeparator = u'.') : decimalSeparator_(decimalSeparator) {}

  bool Line(const auto&... pieces) {
    ResultLine line;
    if (!(Join(line, pieces) && ...)) return false;
    lines_.push_back(std::move(line));
    return true;
  }

  bool Decimal(double value, const auto&... label) { return Line(DecimalText{value}, label...); }
  bool Fraction(double value, const auto&... label) { return Line(FractionText{value}, label...); }

  // These two are listed only when the value has such a form.
  void FractionLine(double value, const auto&... label) { Line(FractionOnly{value}, label...); }
  void PiMultiple(double value, const auto&... label) { Line(PiMultipleOnly{value}, label...); }

  void Separator() { Line(kSeparatorLine); }
  void Blank() { Line(kBlankLine); }

  void Clear() { lines_.clear(); }
  const std::vector<ResultLine>& Lines() const { return lines_; }

 private:
  struct FractionOnly {
    double value;
  };
  struct PiMultipleOnly {
    double value;
  };

  static bool Join(ResultLine& line, TextView text);
  bool Join(ResultLine& line, double number) const;
  bool Join(ResultLine& line, float number) const;
  bool Join(ResultLine& line, DecimalText number) const;
  bool Join(ResultLine& line, FractionText number) const;
  bool Join(ResultLine& line, FractionOnly number) const;
  bool Join(ResultLine& line, PiMultipleOnly number) const;
  bool JoinNumber(ResultLine& line, std::optional<Text> number) const;

  char16_t decimalSeparator_;
  std::vector<ResultLine> lines_;
};

}  // namespace vardelo
