#pragma once

#include <vector>

#include "constants/keyword_block.h"

// Each file of this folder hands its blocks to the table through one of these.

namespace vardelo {

std::vector<KeywordBlock> AirBlocks();
std::vector<KeywordBlock> AtomBlocks();
std::vector<KeywordBlock> ElectromagnetismBlocks();
std::vector<KeywordBlock> GravitationBlocks();
std::vector<KeywordBlock> LiquidBlocks();
std::vector<KeywordBlock> MagneticMomentBlocks();
std::vector<KeywordBlock> MathematicsBlocks();
std::vector<KeywordBlock> ParticleMassBlocks();
std::vector<KeywordBlock> PlanckBlocks();
std::vector<KeywordBlock> ReferenceTableBlocks();
std::vector<KeywordBlock> ThermodynamicsBlocks();

}  // namespace vardelo
