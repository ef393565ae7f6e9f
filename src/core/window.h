#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/result_list.h"
#include "text/text.h"

namespace vardelo {

inline constexpr int kMaxInputLength = 32767;

// The keys that have a rule of their own.
enum class Key { kEnter, kBackspace, kDelete, kLeft, kRight, kUp, kDown };

// What the core needs of a window: an input box, a result list, an example list and a clipboard.
class Window {
 public:
  virtual ~Window() = default;

  virtual void Show() = 0;

  // The line in the input box is UTF-8, not Text: it keeps characters that the code page lacks.
  virtual std::string InputLine() const = 0;
  // Leaves the caret at the end.
  virtual void SetInputLine(std::string_view utf8) = 0;
  // The window may depart from the number where the text needs more rows, or room runs out.
  virtual void SetInputRows(int rows) = 0;
  virtual void FocusInput() = 0;
  // The input box gets the key as if it were typed: after the running handler has returned, and
  // before any later key of the user's.
  virtual void QueueKeystroke(Key key) = 0;

  virtual void SetResults(std::span<const ResultLine> lines) = 0;

  virtual void FillExampleList(std::span<const TextView> lines) = 0;
  // The example list and the help label take each other's place.
  virtual void SetExamplesVisible(bool visible) = 0;

  virtual void SetClipboard(TextView line) = 0;
};

}  // namespace vardelo
