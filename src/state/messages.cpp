/*
 * Writes fixed apologies, one line for each language, into the list that the caller passes in. The
 * functions keep no state and return nothing, so ending the request is left to the caller.
 */
#include "state/messages.h"

namespace vardelo {

void ListUnitNotAvailable(ResultList& out) {
  out.Line(u" Sorry! unit not  (yet) available. ");
  out.Line(u" Désolé! unité pas  (encore) disponible. ");
  out.Line(u" Einheit leider  (noch) nicht verfügbar! ");
}

void ListConstantNotAvailable(ResultList& out) {
  out.Line(u" Sorry! constant not  (yet) available. ");
  out.Line(u" Désolé! constante pas  (encore) disponible. ");
  out.Line(u" Konstante leider  (noch) nicht verfügbar! ");
}

void ListCannotBeComputed(ResultList& out) {
  out.Line(u" Sorry! value cannot be computed. ");
  out.Line(u" Désolé! valeur impossible à calculer. ");
  out.Line(u" Wert leider nicht berechenbar! ");
}

}  // namespace vardelo
