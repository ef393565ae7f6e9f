/*
 * Converts data sizes to bytes and lists them from the bit up to the exabyte. The lister also
 * looks at the number as it was typed, because that decides whether the bit and byte lines are
 * rounded to whole numbers.
 */
#include <cmath>

#include "numeric/number_text.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// The prefixes are binary: each is 1024 times the one before.
constexpr double kKilobyte = 1024;
// Each constant builds on the one above, giving 1048576 bytes here. All are powers of two, so a
// double holds them exactly.
constexpr double kMegabyte = 1024 * kKilobyte;
constexpr double kGigabyte = 1024 * kMegabyte;
constexpr double kTerabyte = 1024 * kGigabyte;
constexpr double kPetabyte = 1024 * kTerabyte;
constexpr double kExabyte = 1024 * kPetabyte;
constexpr double kZettabyte = 1024 * kExabyte;
constexpr double kYottabyte = 1024 * kZettabyte;

// Data size, in bytes. Case plays no role: "Mb" is the megabyte too.
constexpr Unit kDataSizeUnits[] = {
    {{u"bit"}, Over<8>},          {{u"byte"}, AsTyped},        {{u"kb"}, Times<kKilobyte>},
    {{u"mb"}, Times<kMegabyte>},  {{u"gb"}, Times<kGigabyte>}, {{u"tb"}, Times<kTerabyte>},
    {{u"pb"}, Times<kPetabyte>},  {{u"eb"}, Times<kExabyte>},  {{u"zb"}, Times<kZettabyte>},
    {{u"yb"}, Times<kYottabyte>},
};

void ListDataSize(double bytes, const State& state, ResultList& out) {
  const double typedValue = state.gValue1();
  // The test is on the typed number, not on the bytes. Typing 0.3 byte gives 2.4 bits, shown
  // rounded as 2, while whole, zero and negative numbers take the unrounded branch.
  if (typedValue > 0 && typedValue != std::floor(typedValue)) {
    out.Line(RoundToDecimals(bytes * 8, 0), u"   bit   (rounded, gerundet, arrondi)");
    out.Line(RoundToDecimals(bytes, 0), u"   byte   (rounded, gerundet, arrondi)");
  } else {
    out.Decimal(bytes * 8, u"   bit");
    out.Decimal(bytes, u"   byte");
  }
  out.Decimal(bytes / kKilobyte, u"   kB");
  out.Decimal(bytes / kMegabyte, u"   MB");
  out.Decimal(bytes / kGigabyte, u"   GB");
  out.Decimal(bytes / kTerabyte, u"   TB");
  out.Decimal(bytes / kPetabyte, u"   PB");
  // Larger units can be typed but have no line of their own: 1 ZB shows as 1024 EB.
  out.Decimal(bytes / kExabyte, u"   EB");
}

}  // namespace

std::vector<UnitBlock> DataSizeBlocks() { return {{kDataSizeUnits, ListDataSize}}; }

}  // namespace vardelo
