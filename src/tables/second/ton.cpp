/*
 * Lists a number of tons under every meaning the word has here: four masses, a volume, an
 * explosive energy and a cooling power. ListTons hands the same typed number to one helper for
 * each family of meanings, with a separator between them. The helpers for masses work out
 * kilograms, pounds and grams and share ListMassOfTons for the printing.
 */
#include "numeric/measures.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// A ton may be any of seven, so the value stays as typed and is listed in each reading.
constexpr Unit kTonUnits[] = {
    {{u"ton"}, AsTyped},
};

// The three arguments must describe one and the same mass; nothing here derives one from another
// or compares them.
void ListMassOfTons(double kilograms, double pounds, double grams, ResultList& out) {
  out.Fraction(kilograms, u"   kg");
  out.Fraction(pounds, u"   lb  [pound]  (avoirdupois)");
  out.Decimal(grams, u"   g");
  out.FractionLine(grams, u"   g");
}

void ListAssayTons(double tons, ResultList& out) {
  // An assay ton is 29.1667 g, so the factor here and the one for grams below must stay a
  // thousandfold apart.
  const double kilograms = tons * 0.0291666666666667;
  out.Fraction(tons, u"   ton  (assay)");
  ListMassOfTons(kilograms, kilograms / gPoundInKilograms, tons * 29.1666666666667, out);
}

// The short and the long ton differ only in their pounds: 2000 make 907.18474 kg and 2240 make
// about 1016.05 kg.
void ListAvoirdupoisTons(double tons, double poundsPerTon, TextView label, ResultList& out) {
  out.Fraction(tons, label);
  ListMassOfTons(tons * gPoundInKilograms * poundsPerTon, tons * poundsPerTon,
                 tons * 453.59237 * poundsPerTon, out);
}

void ListMetricTons(double tons, ResultList& out) {
  const double kilograms = tons * 1000;
  out.Fraction(tons, u"   ton  (metric)   [tonne]");
  ListMassOfTons(kilograms, kilograms / gPoundInKilograms, tons * 1e6, out);
}

void ListRegisterTons(double tons, ResultList& out) {
  out.Fraction(tons, u"   ton  (register)");
  // A register ton is a volume of 100 cubic feet, about 2.831685 m3.
  out.Fraction(tons * 2.831685, u"   m3");
  out.Fraction(tons * 2831.685, u"   dm3  [l]");
  out.Decimal(tons * 2831685, u"   cm3  [ml, cc]");
}

void ListTonsOfTnt(double tons, ResultList& out) {
  // One ton of TNT is counted as 4.184e9 J.
  const double joules = tons * 4.184e9;
  out.Fraction(tons, u"   ton  (explosive energy of 1 ton TNT)");
  // The megaton row appears only above 100000 tons, so 500000 tons show as 0.5 and exactly 100000
  // show no such row.
  if (tons > 100000) out.Fraction(tons / 1e6, u"   Megaton");
  out.Fraction(tons / 1000, u"   kiloton");
  out.Fraction(joules, u"   J  [joule, W*s]");
  out.Decimal(joules / kMeanBtu, u"   BTU  (mean)");
}

// 12000 Btu (International Table) an hour, in watts.
constexpr double kTonOfRefrigeration = 12000 * kInternationalBtu / kHour;

// One ton is 12000 BTU an hour, or about 3516.85 W.
void ListTonsOfRefrigeration(double tons, ResultList& out) {
  out.Fraction(tons, u"   ton  (of refrigeration)");
  out.Fraction(tons * kTonOfRefrigeration, u"   W  [watt, N*m/s]");
  out.Decimal(tons * 12000, u"   BTU/h");
}

void ListTons(double tons, const State&, ResultList& out) {
  ListAssayTons(tons, out);
  out.Separator();
  ListAvoirdupoisTons(tons, 2000, u"   ton  (short)", out);
  out.Separator();
  ListAvoirdupoisTons(tons, 2240, u"   ton  (long)", out);
  out.Separator();
  ListMetricTons(tons, out);
  out.Separator();
  ListRegisterTons(tons, out);
  out.Separator();
  ListTonsOfTnt(tons, out);
  out.Separator();
  ListTonsOfRefrigeration(tons, out);
}

}  // namespace

std::vector<UnitBlock> TonBlocks() { return {{kTonUnits, ListTons}}; }

}  // namespace vardelo
