#pragma once

#include <memory>

class QApplication;

namespace vardelo {

// The connection to the desktop. It must outlive every window.
class Application {
 public:
  // Calls `onNoDisplay` where no window can be opened. That function must not return.
  explicit Application(void (*onNoDisplay)());
  ~Application();

 private:
  std::unique_ptr<QApplication> application_;
};

// Takes events until the window is closed or LeaveEventLoop is called.
void RunEventLoop();
void LeaveEventLoop();

// "," or ".", by the user's regional settings.
char16_t UserDecimalSeparator();

}  // namespace vardelo
