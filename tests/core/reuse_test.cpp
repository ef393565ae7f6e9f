/*
 * Checks how a listed line is cut back to text that can be entered again. The strings go from
 * UTF-8 into the program's own codes for the cut, and back for the comparison.
 */
#include "core/reuse.h"

#include <utility>

#include "core/examples.h"
#include "support/listing.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

TEST(Reuse, CutsAResultBeforeItsRemarks) {
  // Runs of two or three blanks lose one. A bracket ends the text where at least two blanks
  // precede it, so "5   m (" keeps its bracket.
  const std::pair<const char*, const char*> cases[] = {
      {"2402.4   ft  [foot, Fuss, pied]", "2402.4  ft "},
      {"2  1/2   mile  (US survey)", "2 1/2  mile "},
      {"SH = 3.87404614E-5 +/- 1.7E-12 S   [Siemens]", "SH "},
      {"5   l/(100 km)  [[x]", "5  l/(100 km) "},
      {"5   µm   (° (", "5  µm  "},
      {"5   m (", "5  m ("},
      {"", ""},
  };
  for (const auto& [line, input] : cases) {
    EXPECT_EQ(ToUtf8(CutAtResultLabel(FromUtf8(line), LineForm::kResult)), input);
  }
}

TEST(Reuse, CutsTheExamplesToTheirInputs) {
  Lines inputs;
  for (const TextView line : ExampleLines()) {
    inputs.push_back(ToUtf8(CutAtResultLabel(line, LineForm::kExample)));
  }
  EXPECT_EQ(inputs, (Lines{" 108 F ", " 3° 2' 23''", " (2/3)*pi rad", " 1h 2min 45s", " 25.4 mum ",
                           " 6 ft 2 1/3 in ", " 65 mph", " 4 mpa*Vm ", " 126hex  ", " MCMXCVIII",
                           " g  ", " NA  ", " air  24°C  1.1atm  55%rh", " H2O  75°F  14.5psi"}));
  // An equals sign, which ends the input in a result line, does not end it in an example.
  EXPECT_EQ(ToUtf8(CutAtResultLabel(u"a = b [c]", LineForm::kExample)), "a = b ");
}

}  // namespace
}  // namespace vardelo
