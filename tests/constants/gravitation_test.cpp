/*
 * Checks that the local gravity set by one line stays in the state until a later line gives both a
 * latitude and a height.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

TEST(LocalGravity, HoldsUntilAnotherPlaceIsNamed) {
  State state;
  Enter("g 100deg 0m", state);
  EXPECT_EQ(state.gLocalGravity, 9.83217);

  // Neither a latitude alone nor a height without its unit counts as a place.
  for (const std::string_view noPlace : {"g", "g 48.5deg", "g 48.5deg 450"}) {
    const Lines lines = Enter(noPlace, state);
    ASSERT_EQ(lines.size(), 17) << noPlace;
    EXPECT_EQ(lines[11], "for local gravitational acceleration, enter:");
    EXPECT_EQ(lines[16], "9.83217   m/s2     (@ 90°  0m)");
  }

  Enter("g 46deg 150m", state);
  EXPECT_EQ(state.gLocalGravity, kStandardGravity);
}

}  // namespace
}  // namespace vardelo
