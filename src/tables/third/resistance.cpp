/*
 * Converts between electric resistance and conductance and lists each as the reciprocal of the
 * other. Resistance is worked in ohms and conductance in siemens. A capital "S" has a table of its
 * own, whose list function starts with the conductance rows and then repeats the value under the
 * other meanings of the letter.
 */
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// Electric resistance, in ohms.
constexpr Unit kResistanceUnits[] = {
    {{u"ohm", u"v/a", u"volt/ampère", u"volt/ampere", u"kg*m2/s3/a2"}, AsTyped},
    {{u"pohm", u"nohm", u"muohm", u"mohm", u"kohm", u"gohm", u"tohm"}, PrefixStep},
    {{u"abohm", u"emuresistance"}, Times<kAbohm>},
    {{u"statohm", u"esuresistance"}, Times<kStatohm>},
};

void ListOhms(double ohms, const State&, ResultList& out) {
  out.Decimal(ohms / 1e15, u"   P", gOhmSign);
  out.Decimal(ohms / 1e12, u"   T", gOhmSign);
  out.Decimal(ohms / 1e9, u"   G", gOhmSign);
  out.Decimal(ohms / 1e6, u"   M", gOhmSign);
  out.Decimal(ohms / 1000, u"   k", gOhmSign);
  out.Decimal(ohms, u"   ", gOhmSign, u"   [ohm, volt/ampere, V/A, kg*m2/s3/A2]");
  out.Decimal(ohms / 0.001, u"   m", gOhmSign);
  out.Decimal(ohms / 1e-6, u"   mu", gOhmSign, u"   [µ", gOhmSign, u"]");
  out.Decimal(ohms / 1e-9, u"   n", gOhmSign);
  // With kAbohm at 1e-9 this row shows the same number as the nanoohm row.
  out.Decimal(ohms / kAbohm, u"   abohm   [EMUresistance]");
  out.Decimal(ohms / kStatohm, u"   statohm   [ESUresistance]");
  out.Blank();
}

void ListMilliohms(double ohms, const State&, ResultList& out) {
  out.Decimal(ohms, u"   ", gOhmSign, u"   [ohm]");
  out.Decimal(ohms / 0.001, u"   m", gOhmSign);
}

// The reciprocal is built from what the rule returns, not from the ohms passed in, because the
// rule may settle on another reading of "mohm". A returned 0.002 ohm gives 500 S.
void ListResistance(double ohms, const State& state, ResultList& out) {
  const double lastReading =
      LowerCaseMegaRule({u"mohm"}, ListOhms, ListMilliohms, ohms, state, out);
  out.Separator();
  out.Decimal(1 / lastReading, u"   S   [siemens, A/V, mho, ", gOhmSign, u"^-1]");
}

// Electric conductance, in siemens. The parser makes "siemen" of a typed "siemens", and
// "siemensiemen" of "Siemens".
constexpr Unit kConductanceUnits[] = {
    {{u"siemen", u"siemensiemen", u"mho", u"ohminv", u"a/v", u"ampere/volt", u"ampère/volt",
      u"a2*s3*/kg/m2"},
     AsTyped},
    {{u"abmho"}, Times<kAbmho>},
    {{u"statmho"}, Times<kStatmho>},
};

// Also serves ListCapitalS, so a row added here appears for a typed "S" too.
void ListConductance(double siemens, const State&, ResultList& out) {
  out.Decimal(siemens, u"   S   [siemens, A/V, mho, ohm^-1, ", gOhmSign, u"^-1]");
  out.Decimal(siemens / 1000, u"   kS");
  out.Decimal(siemens / 0.001, u"   mS");
  out.Decimal(siemens / 1e-6, u"   muS   [µS]");
  out.Decimal(siemens / 1e-9, u"   nS");
  out.Decimal(siemens / 1e-12, u"   pS");
  out.Decimal(siemens / kAbmho, u"   abmho");
  out.Decimal(siemens / kStatmho, u"   statmho");
  out.Blank();
  out.Decimal(1 / siemens, u"   ", gOhmSign, u"   [ohm, volt/ampere, V/A, kg*m2/s3/A2]");
}

// A typed capital "S", which the parser spells out, without its prefix. Besides the siemens it may
// be the second or the stere, and "PS" the metric horsepower.
constexpr Unit kCapitalSUnits[] = {
    {{u"siemens"}, AsTyped},
    {{u"psiemens"}, Times<1e-12>},
    {{u"nsiemens"}, Times<1e-9>},
    {{u"musiemens"}, Times<1e-6>},
    {{u"msiemens"},
     [](double v, const State& state) { return v * (state.Typed(u"MS") ? 1e6 : 0.001); }},
    {{u"ksiemens"}, Times<1000>},
};

// Prefixes scale seconds as they do siemens, so the value needs no conversion: 0.005 gives 5 ms.
void ListAsSeconds(double seconds, ResultList& out) {
  out.Decimal(seconds / 1000, u"   ks");
  out.Decimal(seconds, u"   s   [second, sec]");
  out.Decimal(seconds / 0.001, u"   ms");
  out.Decimal(seconds / 1e-6, u"   mus   [µs]");
  out.Decimal(seconds / 1e-9, u"   ns");
  out.Decimal(seconds / 1e-12, u"   ps");
}

void ListCapitalS(double value, const State& state, ResultList& out) {
  ListConductance(value, state, out);
  out.Separator();
  ListAsSeconds(value, out);
  out.Separator();
  // The table has already scaled "psiemens" by 1e-12, and dividing by it restores the typed count,
  // so 90 PS arrives as 9e-11 and is listed as 90 horsepower. The separator sits inside the branch
  // so that other spellings do not get two in a row.
  if (state.gUnit1() == u"psiemens") {
    ListMetricHorsepower(value / 1e-12, state, out);
    out.Separator();
  }
  out.Decimal(value, u"   stere   [s, m^3, m3]");
}

}  // namespace

std::vector<UnitBlock> ResistanceBlocks() {
  return {
      {kResistanceUnits, ListResistance},
      {kConductanceUnits, ListConductance},
      {kCapitalSUnits, ListCapitalS},
  };
}

}  // namespace vardelo
