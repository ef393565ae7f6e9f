/*
 * Lists a number typed with the bare letter a in the readings it can have: years, ares, amperes
 * and ångströms, set apart by separators. Since the unit is open, nothing is converted before
 * ListLetterA, and each reading starts from the same number.
 */
#include "numeric/measures.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// The letter stands for four units, so the value stays as typed and is listed in each reading.
constexpr Unit kLetterAUnits[] = {
    {{u"a"}, AsTyped},
};

void ListYears(double years, ResultList& out) {
  out.Fraction(years, u"   a  [y, year, Jahr, an]  (tropical)");
  out.Fraction(years * (kTropicalYearSeconds / kDay), u"   d  [day, Tag, jour]");
  out.Fraction(years * (kTropicalYearSeconds / kHour), u"   h  [hour, Stunde, heure]");
  out.Fraction(years * kTropicalYearSeconds, u"   s");
}

void ListAres(double ares, ResultList& out) {
  out.Fraction(ares, u"   a  [ar, are, dam2]");
  out.Fraction(ares / 100, u"   ha");
  out.Fraction(ares * 100, u"   m2");
  out.Fraction(ares / 1e4, u"   km2");
}

void ListAmperes(double amperes, ResultList& out) {
  out.Fraction(amperes / 1000, u"   kA");
  out.Fraction(amperes, u"   A  [A, amp, ampere]");
  out.Fraction(amperes * 1000, u"   mA");
  out.Fraction(amperes * 1e6, u"   muA  [microA, µA]");
}

void ListAngstroms(double angstroms, ResultList& out) {
  out.Fraction(angstroms, u"   Ao  [A, Angstrom, Å]");
  out.Fraction(angstroms * 100, u"   pm");
  out.Fraction(angstroms / 10, u"   nm");
  out.Fraction(angstroms * 1e-10, u"   m");
}

// A capital A rules out years and ares, so just the current and the length are listed. The
// separators that follow the skipped readings sit inside the branch with them.
void ListLetterA(double value, const State& state, ResultList& out) {
  if (!state.Typed(u"A")) {
    ListYears(value, out);
    out.Separator();
    ListAres(value, out);
    out.Separator();
  }
  ListAmperes(value, out);
  out.Separator();
  ListAngstroms(value, out);
}

}  // namespace

std::vector<UnitBlock> LetterABlocks() { return {{kLetterAUnits, ListLetterA}}; }

}  // namespace vardelo
