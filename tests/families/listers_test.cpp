/*
 * Calls the family listers directly, without parsing a line, and compares the rows they add to a
 * result list. The value times the factor is the quantity in the family's base unit; its size
 * picks a band of units, and SI rows and a separator follow. Metric masses, zero, a request for
 * all bands and an overflow depart from that pattern.
 */
#include "families/listers.h"

#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

Lines Listed(FamilyLister lister, double value, double factor = 1, bool showAll = false) {
  ResultList out;
  lister(value, factor, out, showAll);
  return Shown(out);
}

TEST(FamilyListers, ListOneBandThenTheSiRows) {
  // 4 pints times 1/8 are half a gallon, the base unit here, and 0.5 * 3.785411784 gives the
  // 1.892705892 litres.
  EXPECT_THAT(Listed(ListUsLiquidVolumes, 4, 1.0 / 8),
              ElementsAre("1/2   gal   [gallon]   (US fluids)", "2   qt   [quart]   (US fluids)",
                          "4   pt   [pint]   (US fluids)", "0.001892705892   m3    [m^3]",
                          "1.892705892   l   [liter, litre, dm3]", "1892.705892   ml   [cm3, cc]",
                          kSeparator));
}

TEST(FamilyListers, KnowTheirBaseUnits) {
  // With value and factor both 1, the SI row shows the size of one base unit: 304800 µm is a foot.
  const std::pair<FamilyLister, std::string_view> cases[] = {
      {ListCubicVolumes, "0.028316846592   m3    [m^3]"},
      {ListUsDryVolumes, "0.0044048428032   m3    [m^3]"},
      {ListImperialVolumes, "0.00454608716845264   m3    [m^3]"},
      {ListImperialLengths, "304800   µm   [mum]"},
      {ListNauticalArcInternational, "1.852   km"},
      {ListNauticalArcAdmiralty, "1853.184   m    [meter, metre]"},
      {ListTroyMasses, "373.2417216   g   [gram, gramme]"},
      {ListAvoirdupoisMasses, "0.45359237   kg   [kilo]"},
  };
  for (const auto& [lister, line] : cases) EXPECT_THAT(Listed(lister, 1), Contains(line));
}

TEST(FamilyListers, ABandIncludesItsUpperBoundAndIgnoresTheSign) {
  EXPECT_EQ(Listed(ListCubicVolumes, 20).front(), "20   ft3   [cu. feet]");
  // A register ton is 100 cubic feet, so 120 of them make 1 1/5. At 120.5 another band has taken
  // over.
  EXPECT_EQ(Listed(ListCubicVolumes, -120).front(), "-1  1/5   ton   (register)");
  EXPECT_THAT(Listed(ListCubicVolumes, 120.5).front(), EndsWith("mi3   [cu. mile]"));
  EXPECT_THAT(Listed(ListNauticalArcAdmiralty, 0),
              ElementsAre("0   km", "0   m    [meter, metre]", kSeparator));
}

TEST(FamilyListers, ShowAllListsEveryBandAndNoSeparator) {
  const Lines lines = Listed(ListTroyMasses, 1, 1, kShowAll);
  EXPECT_EQ(lines.size(), 8);
  EXPECT_THAT(lines, Contains("5760   gr   [grain]   (troy, apoth.)"));
  EXPECT_THAT(lines, Not(Contains(kSeparator)));
}

TEST(FamilyListers, MetricMassesKeepTheirSiRowsInTheBands) {
  EXPECT_THAT(Listed(ListMetricMasses, 25), ElementsAre("1/40   ton   (metric)", "1/4   quintal",
                                                        "25   kg   [kilo]", kSeparator));
  // Kilograms stand in the bands themselves, so a zero, which picks no band, leaves the separator
  // alone.
  EXPECT_THAT(Listed(ListMetricMasses, 0), ElementsAre(kSeparator));
}

TEST(FamilyListers, AnOverflowEndsTheListing) {
  // In millimetres the number would be 3.048E+308, past the largest double, so the listing stops
  // here without a separator.
  EXPECT_EQ(Listed(ListImperialLengths, 1e306).back(), "3.048E+307   cm");
  // Here the value times the factor overflows before a row is written.
  EXPECT_EQ(Listed(ListImperialLengths, 1e308, 100), Lines{});
}

}  // namespace
}  // namespace vardelo
