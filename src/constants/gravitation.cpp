/*
 * Answers the keywords for gravity with the gravitation constant, standard accelerations and the
 * local acceleration for a given latitude and altitude. A computed local value is stored in the
 * state, where it replaces the one used for force calculations until another is set. Without a
 * third unit the request gets a hint and the stored value stays.
 */
#include "constants/blocks.h"
#include "numeric/measures.h"
#include "numeric/number_text.h"
#include "physics/gravity.h"

namespace vardelo {
namespace {

void ListLocalGravityHint(ResultList& out) {
  out.Line(u"for local gravitational acceleration, enter:");
  out.Line(u"g   latitude(°,deg)   altitude(m,ft)");
  out.Line(u"g   48.5deg            450m                [enter]");
}

// Only an altitude with a unit names a place. Its gravity then serves every weight-force unit.
void SetAndListLocalGravity(State& state, ResultList& out) {
  if (state.gUnit3().empty()) {
    ListLocalGravityHint(out);
    return;
  }
  // Rounded before it is stored, so that later calculations use exactly the value shown.
  const double gravity = RoundToDecimals(ComputeLocalGravity(state), 5);
  state.gLocalGravity = gravity;
  out.Line(gravity, u"   m/s2     (latitude: ", state.gLatitude, u"°   altitude: ", state.gAltitude,
           u"m)");
  out.Line(gravity * 100, u"   cm/s2     (@ ", state.gLatitude, u"°  ", state.gAltitude, u"m)");
  // Dividing metres by the length of a foot gives feet: 9.80665 m/s2 is 32.17405 ft/s2, and 450 m
  // is 1476 ft.
  out.Line(RoundToDecimals(gravity / kFoot, 5), u"   ft/s2     (@ ", state.gValue2(), u"°  ",
           RoundToDecimals(state.gValue3() / kFoot, 0), u"ft)");
}

// Has to follow SetAndListLocalGravity in the block, or it would show the value from before the
// request.
void ListGravityInUse(State& state, ResultList& out) {
  out.Line(state.gLocalGravity, u"   m/s2     (@ ", state.gLatitude, u"°  ", state.gAltitude,
           u"m)");
}

constexpr KeywordBlock kGravitation = {
    {u"g", u"gravity", u"grav", u"gravitation", u"gravitation constant"},
    {
        u"gravitation constant",
        u"G = 6.67259E-11 +/- 8.5E-15 N*m2/kg2",
        u"6.67259E-11 m3/kg/s2",
        kSeparatorLine,
        u"gravitational acceleration on earth:",
        u"g = 9.80665  m/s2     (standard)",
        u"9.80665  m/s2     (latitude 46°, altitude 150 m)",
        u"980.665  cm/s2    (latitude 46°, altitude 150 m)",
        u"9.83217  m/s2     (pole)",
        u"9.78039  m/s2     (equator)",
        kBlankLine,
        SetAndListLocalGravity,
        kBlankLine,
        u"actual value for force calculations:",
        ListGravityInUse,
    },
};

}  // namespace

std::vector<KeywordBlock> GravitationBlocks() { return {kGravitation}; }

}  // namespace vardelo
