/*
 * Lists counts per length: wavenumbers, held in kaysers, and print resolutions, held in dots per
 * metre. A resolution is divided by the length it was typed for and multiplied by the length each
 * line is for.
 */
#include "numeric/measures.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// Wavenumber, in kaysers. The parser writes "inv" for a unit's "^-1".
constexpr Unit kWavenumberUnits[] = {
    {{u"kayser", u"kaiser", u"cminv"}, AsTyped},
    {{u"minv"}, Over<100>},
};

// One kayser is one per centimetre, so the first two lines show the same number and the metre line
// a hundred times that: 250 m^-1 arrives as 2.5.
void ListWavenumber(double kaysers, const State&, ResultList& out) {
  out.Decimal(kaysers, u"   kayser");
  out.Decimal(kaysers, u"   cm-1   [cm^-1]");
  out.Decimal(kaysers * 100, u"   m-1   [m^-1]");
}

// Print resolution, in dots per metre.
constexpr Unit kResolutionUnits[] = {
    {{u"dpi", u"lpi", u"ppi", u"ppp", u"dot/in", u"punkt/in", u"point/in", u"line/in", u"ligne/in",
      u"linie/in", u"pixel/in"},
     Over<gInchInMetres>},
    {{u"dot/cm", u"punkt/cm", u"point/cm", u"line/cm", u"ligne/cm", u"linie/cm", u"pixel/cm"},
     Over<0.01>},
    {{u"dot/mm", u"punkt/mm", u"point/mm", u"line/mm", u"ligne/mm", u"linie/mm", u"pixel/mm"},
     Over<0.001>},
    {{u"dot/mum", u"punkt/mum", u"point/mum", u"line/mum", u"ligne/mum", u"linie/mum",
      u"pixel/mum"},
     Over<1e-6>},
};

void ListResolution(double dotsPerMetre, const State&, ResultList& out) {
  // The four numbers are the same for printer, paper and scanner; just the labels change. 300 dpi
  // arrives as about 11811 dots per metre and shows as 118.11 dot/cm.
  const auto listAs = [&](TextView perInch, TextView perCentimetre, TextView perMillimetre,
                          TextView perMicrometre) {
    out.Decimal(dotsPerMetre * gInchInMetres, perInch);
    out.Decimal(dotsPerMetre * 0.01, perCentimetre);
    out.Decimal(dotsPerMetre * 0.001, perMillimetre);
    out.Decimal(dotsPerMetre * 1e-6, perMicrometre);
  };
  listAs(u"   dpi  [dot/in, ppp]   (printer, Drucker, imprimante)",
         u"   dot/cm   [Punkt/cm, point/cm]", u"   dot/mm", u"   dot/µm");
  out.Separator();
  listAs(u"   lpi  [line/in]   (paper, Papier, papier)", u"   line/cm   [ligne/cm, Linie/cm]",
         u"   line/mm", u"   line/µm");
  out.Separator();
  listAs(u"   ppi  [pixel/in]   (scanner)", u"   pixel/cm", u"   pixel/mm", u"   pixel/µm");
}

}  // namespace

std::vector<UnitBlock> ReciprocalLengthBlocks() {
  return {
      {kWavenumberUnits, ListWavenumber},
      {kResolutionUnits, ListResolution},
  };
}

}  // namespace vardelo
