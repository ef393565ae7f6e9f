/*
 * Lists therms, Btu and calories under several definitions of each unit. The unit tables deliver a
 * count, and ListEach multiplies it by the joules of one definition after another and calls a
 * group lister with the result. The group lister gets the definition too, so it can turn the
 * joules back into the count and label the row.
 */
#include <optional>
#include <span>

#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// Each of these units has several definitions, so a value stays a count of them and is listed in
// every one.
struct Definition {
  double joules;
  TextView name;                   // As it ends a label.
  std::optional<double> btu = {};  // The Btu that is defined like this calorie, in joules.
};

// Groups appear in the order of the definitions array, so reordering an array reorders the output.
void ListEach(std::span<const Definition> definitions, double count,
              void (*listGroup)(double joules, const Definition&, ResultList&), ResultList& out) {
  for (const Definition& definition : definitions) {
    // The first entry is recognised by its address, so a separator stands only between groups. The
    // loop variable has to stay a reference, because a copy would have another address and put a
    // separator before the first group.
    if (&definition != &definitions.front()) out.Separator();
    listGroup(count * definition.joules, definition, out);
  }
}

constexpr Unit kThermUnits[] = {
    {{u"therm"}, AsTyped},
};

constexpr Definition kTherms[] = {
    {105506000, u"(EEG)"},
    {105480400, u"(US, for natural gas)"},
};

// For 2 therms of the first definition joules is 211012000, so the rows begin with 2 therm and
// 211.012 GJ.
void ListThermGroup(double joules, const Definition& therm, ResultList& out) {
  out.Decimal(joules / therm.joules, u"   therm  ", therm.name);
  out.Decimal(joules / 1e9, u"   GJ");
  out.Decimal(joules / kKilowattHour, u"   kW*h  [kWh]");
  out.Decimal(joules / 1e6, u"   MJ");
  out.Decimal(joules, u"   J");
}

void ListTherms(double therms, const State&, ResultList& out) {
  ListEach(kTherms, therms, ListThermGroup, out);
}

constexpr Unit kBtuUnits[] = {
    {{u"btu"}, AsTyped},
};

constexpr Definition kBtus[] = {
    {kInternationalBtu, kInternationalTable.name},
    {kMeanBtu, u"(mean)"},
    {kThermochemicalBtu, kThermochemical.name},
    {1059.67, u"(39°F)"},
    {1054.8, u"(59°F)"},
    {1054.68, u"(60°F)"},
};

void ListBtuGroup(double joules, const Definition& btu, ResultList& out) {
  out.Decimal(joules / btu.joules, u"   Btu  ", btu.name);
  out.Decimal(joules, u"   J");
  out.Decimal(joules / kKilowattHour, u"   kW*h  [kWh]");
  // This calorie is fixed while the Btu changes: one mean Btu of 1055.87 J gives about 252.36 cal.
  out.Decimal(joules / kThermochemicalCalorie, u"   cal  (thermochemical)");
}

void ListBtus(double btus, const State&, ResultList& out) {
  ListEach(kBtus, btus, ListBtuGroup, out);
}

// The common count is the small calorie, so 2 kcal reaches the lister as 2000 and the Cal row
// divides by 1000 again.
constexpr Unit kCalorieUnits[] = {
    {{u"cal"}, CalorieStep},
    {{u"kcal"}, Times<1000>},
};

constexpr Definition kCalories[] = {
    {kInternationalCalorie, kInternationalTable.name, kInternationalBtu},
    {4.19003, u"(mean)", kMeanBtu},
    {kThermochemicalCalorie, kThermochemical.name, kThermochemicalBtu},
    {4.1858, u"(15°C)"},
    {4.1819, u"(20°C)"},
};

void ListCalorieGroup(double joules, const Definition& calorie, ResultList& out) {
  out.Decimal(joules / calorie.joules, u"   cal  ", calorie.name);
  // The optional Btu also decides on this row, so the definitions at 15°C and 20°C, which have
  // none, get only the cal, J and kW*h rows.
  if (calorie.btu) out.Decimal(joules / calorie.joules / 1000, u"   Cal  [kcal]  ", calorie.name);
  out.Decimal(joules, u"   J");
  out.Decimal(joules / kKilowattHour, u"   kW*h  [kWh]");
  // Uses the Btu paired with this calorie, so the two units in a group rest on the same
  // definition. The test must come before the dereference, as an empty optional holds no value to
  // read.
  if (calorie.btu) out.Decimal(joules / *calorie.btu, u"   Btu  ", calorie.name);
}

void ListCalories(double calories, const State&, ResultList& out) {
  ListEach(kCalories, calories, ListCalorieGroup, out);
}

}  // namespace

std::vector<UnitBlock> HeatEnergyBlocks() {
  return {{kThermUnits, ListTherms}, {kBtuUnits, ListBtus}, {kCalorieUnits, ListCalories}};
}

}  // namespace vardelo
