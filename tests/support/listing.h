#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "state/result_list.h"
#include "state/state.h"

// What the tests use to type lines and to look at listings. All texts here are UTF-8.

namespace vardelo {

using Lines = std::vector<std::string>;

inline const std::string kSeparator(45, '_');

inline constexpr std::string_view kNotAvailable = " Sorry! unit not  (yet) available. ";

inline const Lines kCannotBeComputed = {" Sorry! value cannot be computed. ",
                                        " Désolé! valeur impossible à calculer. ",
                                        " Wert leider nicht berechenbar! "};

Lines Shown(const ResultList& list);

// The listing of a line in a run that goes on with `state`, or in a fresh one.
Lines Enter(std::string_view line, State& state);
Lines Enter(std::string_view line);

struct ListedCase {
  std::string_view input;
  std::string_view line;
};

// Each input, typed into a fresh run, lists its line among others.
void ExpectListed(std::initializer_list<ListedCase> cases);

}  // namespace vardelo
