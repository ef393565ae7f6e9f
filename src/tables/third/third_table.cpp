/*
 * Joins the block lists of the separate quantities, from specific energy to ratios, into one
 * shared table of units.
 */
#include "tables/third/third_table.h"

#include "tables/third/blocks.h"

namespace vardelo {

const UnitTable& ThirdTable() {
  // A static local is built on the first call, once even with several threads, so later calls get
  // the same table.
  static const UnitTable table({
      SpecificEnergyBlocks(),
      SpecificHeatBlocks(),
      PowerBlocks(),
      HeatFluxBlocks(),
      HeatTransferBlocks(),
      ThermalConductivityBlocks(),
      SolidMechanicsBlocks(),
      CurrentBlocks(),
      VoltageBlocks(),
      ResistanceBlocks(),
      ResistivityBlocks(),
      ChargeBlocks(),
      CapacitanceInductanceBlocks(),
      MagnetismBlocks(),
      RadiationBlocks(),
      LightBlocks(),
      FrequencyBlocks(),
      DegreeReadingBlocks(),
      DataSizeBlocks(),
      RatioBlocks(),
  });
  return table;
}

}  // namespace vardelo
