#include "tables/second/second_table.h"

#include "tables/second/blocks.h"

namespace vardelo {

const UnitTable& SecondTable() {
  static const UnitTable table({

  });
  return table;
}

}  // namespace vardelo
