#include "numeric/measures.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// A mile may be any of three, so the value stays as typed and is listed in each reading.
constexpr Unit kMileUnits[] = {
    {{u"mi", u"mile", u"meilen", u"mille", u"meile"}, AsTyped},
};

void ListInternationalMiles(double miles, ResultList& out) {
  const double metres = miles * kMile;
  out.Decimal(miles, u"   mile   [mi]   (international)");
  out.Fraction(metres / kSurveyMile, u"   mile  (US survey)");
  out.Fraction(metres / kSeaMile, u"   sea mile  (nautical, Int.)");
  out.Decimal(miles * (kMile / 1000), u"   km");
  out.Decimal(metres, u"   m");
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kFoot, u"   ft  [foot, Fuss, pied]");
}

void ListSurveyMiles(double miles, ResultList& out) {
  const double metres = miles * kSurveyMile;
  out.Decimal(miles, u"   mile  (US survey)");
  out.Fraction(metres / kMile, u"   mile");
  out.Fraction(metres / kSeaMile, u"   sea mile  (nautical, Int.)");
  out.Decimal(miles * (kSurveyMile / 1000), u"   km");
  out.Decimal(metres, u"   m");
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kFoot, u"   ft  [foot, Fuss, pied]");
  out.Fraction(miles * 5280, u"   ft  (US survey)");
}

void ListSeaMiles(double miles, ResultList& out) {
  const double metres = miles * kSeaMile;
  out.Decimal(miles, u"   sea mile  [Seemeile, mille marin]  (nautical, Int.)");
  out.Fraction(metres / kSurveyMile, u"   mile  (US survey)");
  out.Fraction(metres / kMile, u"   mile   [mi]   (Int.)");
  out.Decimal(miles * (kSeaMile / 1000), u"   km");
  out.Decimal(metres, u"   m");
}

void ListMiles(double miles, const State&, ResultList& out) {
  ListInternationalMiles(miles, out);
  out.Separator();
  ListSurveyMiles(miles, out);
  out.Separator();
  ListSeaMiles(miles, out);
}

}  // namespace

std::vector<UnitBlock> MileBlocks() { return {{kMileUnits, ListMiles}}; }

}  // namespace vardelo
