#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "platform/application.h"

namespace vardelo {
namespace {

[[noreturn]] void ExitForLackOfDisplay() {
  std::fputs("vardelo: there is no display to open the window on. Start it from a desktop.\n",
             stderr);
  std::_Exit(EXIT_FAILURE);  // The toolkit is only half started, and cannot be shut down.
}

}  // namespace
}  // namespace vardelo

int main() {
  const vardelo::Application application(vardelo::ExitForLackOfDisplay);
  const vardelo::Program program(vardelo::UserDecimalSeparator(), vardelo::LeaveEventLoop);
  vardelo::RunEventLoop();
  return EXIT_SUCCESS;
}
