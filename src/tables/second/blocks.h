#pragma once

#include <vector>

#include "tables/common/unit_table.h"

// Each file of this folder hands its blocks to the table through one of these.

namespace vardelo {

std::vector<UnitBlock> VolumeBlocks();
std::vector<UnitBlock> TraditionalVolumeBlocks();
std::vector<UnitBlock> FuelConsumptionBlocks();
std::vector<UnitBlock> MassBlocks();
std::vector<UnitBlock> TonBlocks();
std::vector<UnitBlock> MassDistributionBlocks();
std::vector<UnitBlock> DensityBlocks();
std::vector<UnitBlock> MassFlowBlocks();
std::vector<UnitBlock> ForceBlocks();
std::vector<UnitBlock> PressureBlocks();
std::vector<UnitBlock> NumberBaseBlocks();
std::vector<UnitBlock> DynamicViscosityBlocks();
std::vector<UnitBlock> EnergyBlocks();
std::vector<UnitBlock> HeatEnergyBlocks();
std::vector<UnitBlock> EnergyDensityBlocks();
std::vector<UnitBlock> SpecificConsumptionBlocks();

}  // namespace vardelo
