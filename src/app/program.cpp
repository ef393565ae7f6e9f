/*
 * Builds the main window and its controller, and routes window events to controller methods
 * through lambdas that capture this. Member order matters: quit_ and window_ must precede
 * controller_, which is constructed from the window.
 */
#include "app/program.h"

#include <utility>

namespace vardelo {

Program::Program(char16_t decimalSeparator, std::function<void()> quit)
    : quit_(std::move(quit)),
      window_(CreateMainWindow(Wiring())),
      controller_(*window_, decimalSeparator) {
  controller_.InitMainWindow();
}

// Runs before controller_ is constructed, so it may capture this but must not use the controller
// outside the lambdas.
WindowEvents Program::Wiring() {
  return {
      .inputChanged = [this] { controller_.FitInputHeight(); },
      .inputKeyPressed =
          [this](char16_t character) {
            if (controller_.OnInputKeyPress(character) == Outcome::kQuit) quit_();
          },
      .inputKeyReleased = [this](Key key) { controller_.OnInputKeyUp(key); },
      .inputClicked = [this] { controller_.OnInputClick(); },
      .inputPasted = [this] { controller_.OnInputPaste(); },
      .resultClicked = [this](size_t row) { controller_.CopySelectedResult(row); },
      .resultDoubleClicked = [this](size_t row) { controller_.ReuseResultAsInput(row); },
      .helpClicked = [this] { controller_.ShowExamples(); },
      .exampleClicked = [this](size_t row) { controller_.UseExampleAsInput(row); },
  };
}

}  // namespace vardelo
