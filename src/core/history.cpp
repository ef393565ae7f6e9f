/*
 * Keeps input lines in a ring that overwrites its oldest entries.
 */
#include "core/history.h"

#include <utility>

namespace vardelo {

const std::string& History::StepForward(std::string line) { return Step(std::move(line), 1); }

const std::string& History::StepBack(std::string line) {
  // 48 steps forward in a ring of 49 are one step back, without an unsigned index falling below 0:
  // from 0 to 48.
  return Step(std::move(line), kEntries - 1);
}

const std::string& History::Step(std::string line, size_t distance) {
  gHistory_[gHistoryIndex_] = std::move(line);
  gHistoryIndex_ = (gHistoryIndex_ + distance) % kEntries;
  return gHistory_[gHistoryIndex_];
}

}  // namespace vardelo
