#include "tables/first/first_table.h"

#include "tables/first/blocks.h"

namespace vardelo {

const UnitTable& FirstTable() {
  static const UnitTable table({
      MileBlocks(),
  });
  return table;
}

}  // namespace vardelo
