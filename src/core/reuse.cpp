#include "core/reuse.h"

namespace vardelo {
namespace {

bool LabelStartsAt(TextView line, size_t index, LineForm form) {
  if (line[index] == u'=') return form == LineForm::kResult;
  // A bracket before a digit, a sign or another "(" belongs to the value or the unit.
  return Contains(u"[(", line[index]) && CharAt(line, index + 1) >= u'=';
}

}  // namespace

Text CutAtResultLabel(TextView line, LineForm form) {
  size_t length = 0;
  while (length < line.size() && !LabelStartsAt(line, length, form)) ++length;
  Text input(line.substr(0, length));
  ReplaceAll(input, u"  ", u" ");
  return input;
}

}  // namespace vardelo
