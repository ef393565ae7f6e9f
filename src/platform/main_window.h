#pragma once

#include <functional>
#include <memory>

#include "core/window.h"

namespace vardelo {

// What the window reports. Every one must be set.
struct WindowEvents {
  std::function<void()> inputChanged;
  // A key that stands for a character, before the box applies it. Delete, the arrows and bare
  // modifiers stand for none.
  std::function<void(char16_t character)> inputKeyPressed;
  std::function<void(Key key)> inputKeyReleased;
  // Not by the middle button where it pastes the primary selection.
  std::function<void()> inputClicked;
  std::function<void()> inputPasted;  // or dropped
  std::function<void(size_t row)> resultClicked;
  std::function<void(size_t row)> resultDoubleClicked;
  std::function<void()> helpClicked;
  std::function<void(size_t row)> exampleClicked;
};

// The window is hidden at first, and reports nothing while it is being made.
std::unique_ptr<Window> CreateMainWindow(WindowEvents events);

}  // namespace vardelo
