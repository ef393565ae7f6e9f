/*
 * Gathers the spellings of the unit tables into one list.
 */
#include "support/spellings.h"

#include "tables/first/first_table.h"
#include "tables/second/second_table.h"
#include "tables/third/third_table.h"

namespace vardelo {

std::vector<TextView> UnitSpellings() {
  std::vector<TextView> spellings;
  // The order of the tables is kept and duplicates stay in, so that a caller can find a spelling
  // hidden by an earlier one.
  for (const UnitTable* table : {&FirstTable(), &SecondTable(), &ThirdTable()}) {
    for (const UnitBlock& block : table->Blocks()) {
      for (const Unit& unit : block.units) spellings.insert(spellings.end(), unit.spellings);
    }
  }
  return spellings;
}

}  // namespace vardelo
