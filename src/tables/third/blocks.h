/*
 * Declares the functions that supply the table with its unit blocks, one function for each group
 * of quantities. In the sources that define them, a block pairs an array of accepted spellings and
 * their conversions with the function that lists the converted value. The vectors are returned by
 * value, so the caller owns what it receives.
 */
#pragma once

#include <vector>

#include "tables/common/unit_table.h"

// Each file of this folder hands its blocks to the table through one of these.

namespace vardelo {

std::vector<UnitBlock> SpecificEnergyBlocks();
std::vector<UnitBlock> SpecificHeatBlocks();
std::vector<UnitBlock> PowerBlocks();
std::vector<UnitBlock> HeatFluxBlocks();
std::vector<UnitBlock> HeatTransferBlocks();
std::vector<UnitBlock> ThermalConductivityBlocks();
std::vector<UnitBlock> SolidMechanicsBlocks();
std::vector<UnitBlock> CurrentBlocks();
std::vector<UnitBlock> VoltageBlocks();
std::vector<UnitBlock> ResistanceBlocks();
std::vector<UnitBlock> ResistivityBlocks();
std::vector<UnitBlock> ChargeBlocks();
std::vector<UnitBlock> CapacitanceInductanceBlocks();
std::vector<UnitBlock> MagnetismBlocks();
std::vector<UnitBlock> RadiationBlocks();
std::vector<UnitBlock> LightBlocks();
std::vector<UnitBlock> FrequencyBlocks();
std::vector<UnitBlock> DegreeReadingBlocks();
std::vector<UnitBlock> DataSizeBlocks();
std::vector<UnitBlock> RatioBlocks();

}  // namespace vardelo
