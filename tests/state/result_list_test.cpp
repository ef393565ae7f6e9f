/*
 * Checks the text of result lines, in particular the decimal separator and the numbers that have
 * no written form.
 */
#include "state/result_list.h"

#include <cmath>

#include "support/listing.h"

namespace vardelo {
namespace {

TEST(ResultList, GivesNumbersButNotLabelsTheUsersSeparator) {
  ResultList out(u',');
  out.Decimal(2.5, u"   in  (Int.) at ", 21.3F, u" and ", 0.5);
  out.Fraction(0.01, u" m");
  EXPECT_EQ(Shown(out), (Lines{"2,5   in  (Int.) at 21,3 and 0,5", "0,01 m"}));
}

TEST(ResultList, LeavesOutWhatCannotBeWritten) {
  ResultList out;
  out.Decimal(HUGE_VAL, u" m");
  out.Fraction(std::nan(""), u" m");
  // One number that cannot be written drops the whole line, though the 1 before it could be.
  out.Decimal(1, u" at ", -HUGE_VAL);
  out.FractionLine(0.01, u" m");
  out.PiMultiple(1, u" rad");
  out.Separator();
  EXPECT_EQ(Shown(out), Lines{kSeparator});
}

}  // namespace
}  // namespace vardelo
