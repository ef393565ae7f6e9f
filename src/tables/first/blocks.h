#pragma once

#include <vector>

#include "tables/common/unit_table.h"

// Each file of this folder hands its blocks to the table through one of these.

namespace vardelo {

std::vector<UnitBlock> AccelerationBlocks();
std::vector<UnitBlock> AngleBlocks();
std::vector<UnitBlock> AreaBlocks();
std::vector<UnitBlock> DurationBlocks();
std::vector<UnitBlock> ImperialLengthBlocks();
std::vector<UnitBlock> LetterABlocks();
std::vector<UnitBlock> MetricLengthBlocks();
std::vector<UnitBlock> MileBlocks();
std::vector<UnitBlock> ReciprocalLengthBlocks();
std::vector<UnitBlock> SoundLevelBlocks();
std::vector<UnitBlock> SpeedBlocks();
std::vector<UnitBlock> TemperatureBlocks();
std::vector<UnitBlock> ViscosityBlocks();
std::vector<UnitBlock> VolumeFlowBlocks();

}  // namespace vardelo
