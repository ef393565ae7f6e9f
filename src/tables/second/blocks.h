#pragma once

#include <vector>

#include "tables/common/unit_table.h"

// Each file of this folder hands its blocks to the table through one of these.

namespace vardelo {}  // namespace vardelo
