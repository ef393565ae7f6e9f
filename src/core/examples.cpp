/*
 * Supplies the fixed sample inputs, whose remarks in brackets have to be cut off before a line is
 * evaluated.
 */
#include "core/examples.h"

namespace vardelo {
namespace {

constexpr TextView kExamples[] = {
    u" 108 F  [= 108 °F]",
    u" 3° 2' 23''",
    u" (2/3)*pi rad",
    u" 1h 2min 45s",
    u" 25.4 mum  [= 25.4 µm]",
    u" 6 ft  2 1/3 in  [= 6'  2.3333'' ]",
    u" 65 mph",
    u" 4 mpa*Vm  [= 4 mpa*m^(1/2)",
    u" 126hex   [= 126 base 16 ]",
    u" MCMXCVIII",
    u" g   (h , h-, k, u, ao, muo, F, R, ..)",
    u" NA   [avogadro]",
    u" air   24°C    1.1atm    55%rh",
    u" H2O   75°F    14.5psi",
};

}  // namespace

// The span stays valid, as the array is static.
std::span<const TextView> ExampleLines() { return kExamples; }

}  // namespace vardelo
