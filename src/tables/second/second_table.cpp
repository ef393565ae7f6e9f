/*
 * Joins the unit blocks of volumes, masses, forces, pressures, number bases and energies into one
 * table that callers share by reference.
 */
#include "tables/second/second_table.h"

#include "tables/second/blocks.h"

namespace vardelo {

const UnitTable& SecondTable() {
  // Being a local static, the table is built once, at the first call, and lives until the program
  // ends.
  static const UnitTable table({
      VolumeBlocks(),
      TraditionalVolumeBlocks(),
      FuelConsumptionBlocks(),
      MassBlocks(),
      TonBlocks(),
      MassDistributionBlocks(),
      DensityBlocks(),
      MassFlowBlocks(),
      ForceBlocks(),
      PressureBlocks(),
      NumberBaseBlocks(),
      DynamicViscosityBlocks(),
      EnergyBlocks(),
      HeatEnergyBlocks(),
      EnergyDensityBlocks(),
      SpecificConsumptionBlocks(),
  });
  return table;
}

}  // namespace vardelo
