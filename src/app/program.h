#pragma once

#include <functional>
#include <memory>

#include "core/controller.h"
#include "core/window.h"
#include "platform/main_window.h"

namespace vardelo {

// The main window, shown, with its events wired to a controller.
class Program {
 public:
  // `quit` is called when a quit word is entered.
  Program(char16_t decimalSeparator, std::function<void()> quit);

 private:
  WindowEvents Wiring();

  std::function<void()> quit_;
  std::unique_ptr<Window> window_;
  Controller controller_;
};

}  // namespace vardelo
