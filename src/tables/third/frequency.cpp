/*
 * Converts frequencies, rotation speeds and periods to hertz, then lists the frequency, the
 * matching rotation speeds and the period. The spelling "mhz" gets a second set of frequency lines
 * for its mega reading.
 */
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// Frequency, in hertz or turns per second. "hzinv" is a period.
constexpr Unit kFrequencyUnits[] = {
    {{u"hz", u"hertz", u"herz", u"sinv", u"rps", u"u/s"}, AsTyped},
    {{u"mhz", u"khz", u"ghz", u"thz", u"phz", u"ehz"}, PrefixStep},
    {{u"rpm", u"u/min"}, Over<kMinute>},
    {{u"rad/s"}, Over<2 * gPi>},
    {{u"deg/s"}, Over<360>},
    {{u"hzinv"}, OneOver},
};

// Kept apart because both readings of "mhz" print these four lines.
void ListGigahertzToHertz(double hertz, ResultList& out) {
  out.Decimal(hertz / 1e9, u"   GHz");
  out.Decimal(hertz / 1e6, u"   MHz");
  out.Decimal(hertz / 1000, u"   kHz");
  out.Decimal(hertz, u"   Hz   [s^-1]");
}

void ListRotationAndPeriod(double hertz, ResultList& out) {
  out.Fraction(hertz, u"   rps   [U/s, t/s]   (rotation/second)");
  // For 50 Hz these lines give 3000 rpm, about 314.16 rad/s and 18000 deg/s.
  out.Fraction(hertz * kMinute, u"   rpm   [U/min, t/min]   (rotation/minute)");
  out.Fraction(hertz * 2 * gPi, u"   rad/s");
  out.Fraction(hertz * 360, u"   deg/s");
  out.Blank();
  out.Blank();
  out.Separator();
  // The period is the inverse of the frequency, so 50 Hz gives 0.02 s.
  out.Fraction(1 / hertz, u"   s   [second]   (Hz^-1)");
}

void ListFrequency(double hertz, const State& state, ResultList& out) {
  out.Decimal(hertz / 1e12, u"   THz");
  ListGigahertzToHertz(hertz, out);
  out.Decimal(hertz / 0.001, u"   mHz");
  // Unlike elsewhere, the mega reading comes second, and the rest of the listing follows it.
  if (state.Typed(u"mhz")) {
    // The parameter itself is overwritten, so the rotation and period lines after this block
    // follow the mega reading as well.
    hertz = LowerCaseMegaStep({u"mhz"}, hertz, state);
    out.Separator();
    out.Blank();
    ListGigahertzToHertz(hertz, out);
  }
  out.Separator();
  ListRotationAndPeriod(hertz, out);
}

}  // namespace

std::vector<UnitBlock> FrequencyBlocks() { return {{kFrequencyUnits, ListFrequency}}; }

}  // namespace vardelo
