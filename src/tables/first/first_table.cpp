/*
 * Gathers the unit blocks of the neighbouring sources into one table, which the first call builds
 * and later calls return by reference.
 */
#include "tables/first/first_table.h"

#include "tables/first/blocks.h"

namespace vardelo {

const UnitTable& FirstTable() {
  static const UnitTable table({
      LetterABlocks(),
      SoundLevelBlocks(),
      AccelerationBlocks(),
      AngleBlocks(),
      AreaBlocks(),
      ViscosityBlocks(),
      MileBlocks(),
      MetricLengthBlocks(),
      ImperialLengthBlocks(),
      ReciprocalLengthBlocks(),
      VolumeFlowBlocks(),
      SpeedBlocks(),
      TemperatureBlocks(),
      DurationBlocks(),
  });
  return table;
}

}  // namespace vardelo
