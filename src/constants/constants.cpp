#include "constants/constants.h"

#include "state/messages.h"

namespace vardelo {

Outcome ShowConstantOrMaterial(State&, ResultList& out) {
  ListConstantNotAvailable(out);
  out.Blank();
  return Outcome::kListed;
}

}  // namespace vardelo
