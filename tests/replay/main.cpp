// vardelo-replay [--comma]: replays the transcript on standard input to standard output.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "support/transcript.h"

int main(int argc, char** argv) {
  const bool comma = argc == 2 && std::string_view(argv[1]) == "--comma";
  if (argc > 1 && !comma) {
    std::cerr << "usage: vardelo-replay [--comma] < TRANSCRIPT\n";
    return EXIT_FAILURE;
  }
  vardelo::Replay(std::cin, std::cout, comma ? u',' : u'.');
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
