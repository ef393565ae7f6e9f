#include <benchmark/benchmark.h>

#include <vector>

#include "constants/constants.h"
#include "core/router.h"
#include "support/spellings.h"

namespace vardelo {
namespace {

constexpr size_t kLongestLine = 32767;

// One iteration is one request; the lines take turns.
void Requests(benchmark::State& timer, const std::vector<Text>& lines) {
  State state;
  ResultList out;
  size_t next = 0;
  for ([[maybe_unused]] const auto iteration : timer) {
    benchmark::DoNotOptimize(EvaluateLine(lines[next++ % lines.size()], state, out));
  }
}

// Every unit after a value that has no short fraction, and every keyword.
std::vector<Text> AllSpellings() {
  std::vector<Text> lines;
  for (const TextView unit : UnitSpellings()) lines.push_back(u"12.345 " + Text(unit));
  for (const TextView keyword : KeywordSpellings()) lines.emplace_back(keyword);
  return lines;
}

// As long a line as the input box takes: `piece` over and over, then `end`.
std::vector<Text> Longest(TextView piece, TextView end) {
  Text line;
  while (line.size() + piece.size() + end.size() <= kLongestLine) line += piece;
  return {line += end};
}

BENCHMARK_CAPTURE(Requests, all_spellings, AllSpellings())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Requests, arithmetic, {u"2^10", u"(2/3)*pi", u"1 1/2"})
    ->Unit(benchmark::kMicrosecond);

void LongestLine(benchmark::State& timer, TextView piece, TextView end) {
  Requests(timer, Longest(piece, end));
}

BENCHMARK_CAPTURE(LongestLine, sums, u"1+", u"1 xyz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestLine, products, u"7/3*3/", u"7 xyz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestLine, brackets, u"(", u"1/3 xyz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestLine, pi, u"pi+", u"1 xyz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestLine, hex_digits, u"7", u"hex")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestLine, roman, u"MC", u"")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardelo
