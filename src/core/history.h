#pragma once

#include <array>
#include <string>

namespace vardelo {

// The earlier input lines, as typed, in a ring. One entry belongs to the line now in the input
// box: each step stores `line` there, moves on, and returns the entry that it arrives at.
class History {
 public:
  const std::string& StepForward(std::string line);
  const std::string& StepBack(std::string line);

 private:
  static constexpr size_t kEntries = 49;

  const std::string& Step(std::string line, size_t distance);

  std::array<std::string, kEntries> gHistory_;
  size_t gHistoryIndex_ = 0;
};

}  // namespace vardelo
