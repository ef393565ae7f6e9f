#pragma once

#include <initializer_list>

#include "families/listers.h"
#include "tables/common/unit_table.h"

// Ways of reading and listing a unit that recur across the tables.

namespace vardelo {

// Someone who types all in lower case may mean mega by "m". When the typed line holds one of the
// `pairs` ("mw"), `value`, which was converted as milli, goes to `listMain` as mega and then, after
// a separator, to `listMilli` as milli. Otherwise it goes to `listMain` as it is. Returns the
// reading that was listed last.
double LowerCaseMegaRule(std::initializer_list<TextView> pairs, Listing listMain, Listing listMilli,
                         double value, const State& state, ResultList& out);

// The two halves of LowerCaseMegaRule, for a block that computes between them.
double LowerCaseMegaStep(std::initializer_list<TextView> pairs, double value, const State& state);
double ListMegaThenMilli(std::initializer_list<TextView> pairs, Listing listMain, Listing listMilli,
                         double value, const State& state, ResultList& out);

// A family lister takes the typed value and the size of its unit apart. So the members of a family
// have Sized in place of a conversion, and ListFamilyMember for their listing.
template <auto baseUnits>
double Sized(double, const State&) {
  return baseUnits;
}

template <FamilyLister lister, bool showAll = false>
void ListFamilyMember(double size, const State& state, ResultList& out) {
  lister(state.gValue1(), size, out, showAll);
}

// Names the gravity with which the weight-force lines below it are computed.
void GravityHeader(const State& state, ResultList& out);
bool IsGravityHeader(TextView line);

// An acceleration in m/s2 as a multiple of that gravity.
void LocalGravityLine(double acceleration, const State& state, ResultList& out);

// The German "PS", and what it makes in watts.
void ListMetricHorsepower(double horsepower, const State& state, ResultList& out,
                          TextView label = u"   hp  [horsepower, CV, PS]  (metric, = 75 kgf*m/s)");

}  // namespace vardelo
