#include "tables/third/third_table.h"

#include "tables/third/blocks.h"

namespace vardelo {

const UnitTable& ThirdTable() {
  static const UnitTable table({

  });
  return table;
}

}  // namespace vardelo
