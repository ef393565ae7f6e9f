// startup-probe PROGRAM IDLE_SECONDS: starts a program on an empty, black X screen and prints
// the milliseconds until its window is painted, its resident kilobytes, and the milliseconds of
// processor time that it then uses while left alone.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// With no window manager, a new window covers this point.
bool ScreenIsPainted(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), 400, 300, 1, 1, ~0UL, ZPixmap);
  const bool painted = XGetPixel(image, 0, 0) != 0;
  XDestroyImage(image);
  return painted;
}

bool WaitForScreen(Display* display, bool painted) {
  const auto deadline = Clock::now() + 10s;
  while (ScreenIsPainted(display) != painted) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(500us);
  }
  return true;
}

long ResidentKilobytes(pid_t process) {
  long size = 0;
  long residentPages = 0;
  std::ifstream("/proc/" + std::to_string(process) + "/statm") >> size >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

Milliseconds ProcessorTime(pid_t process) {
  clockid_t clock{};
  timespec time{};
  clock_getcpuclockid(process, &clock);
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = argc == 3 ? XOpenDisplay(nullptr) : nullptr;
  if (display == nullptr || !WaitForScreen(display, false)) {
    std::cerr << "usage: startup-probe PROGRAM IDLE_SECONDS, on an empty X screen\n";
    return EXIT_FAILURE;
  }

  char* const arguments[] = {argv[1], nullptr};
  pid_t process = 0;
  const auto start = Clock::now();
  if (posix_spawn(&process, argv[1], nullptr, nullptr, arguments, environ) != 0) {
    std::cerr << "cannot start " << argv[1] << '\n';
    return EXIT_FAILURE;
  }
  const bool painted = WaitForScreen(display, true);
  const Milliseconds toScreen = Clock::now() - start;

  std::this_thread::sleep_for(300ms);  // Lets the start-up run out.
  const Milliseconds busy = ProcessorTime(process);
  std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[2])));
  std::cout << toScreen.count() << ' ' << ResidentKilobytes(process) << ' '
            << (ProcessorTime(process) - busy).count() << '\n';

  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
  return painted ? EXIT_SUCCESS : EXIT_FAILURE;
}
