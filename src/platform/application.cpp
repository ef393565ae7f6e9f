#include "platform/application.h"

#include <QApplication>
#include <QLocale>
#include <string_view>

namespace vardelo {
namespace {

// Qt would take options from the real command line.
int argumentCount = 1;
char programName[] = "vardelo";
char* arguments[] = {programName, nullptr};

// Qt's only way to tell that it found no display is a fatal message, after which it aborts.
void (*noDisplayHandler)() = nullptr;
QtMessageHandler usualMessageHandler = nullptr;

void OnStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) noDisplayHandler();
  const bool aboutDisplay =
      context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa.");
  if (!aboutDisplay) usualMessageHandler(type, context, message);
}

}  // namespace

Application::Application(void (*onNoDisplay)()) {
  noDisplayHandler = onNoDisplay;
  usualMessageHandler = qInstallMessageHandler(OnStartUpMessage);
  application_ = std::make_unique<QApplication>(argumentCount, arguments);
  qInstallMessageHandler(usualMessageHandler);

  QApplication::setDesktopFileName(programName);
  QApplication::setCursorFlashTime(0);  // A blinking caret would keep waking the processor.
}

Application::~Application() = default;

void RunEventLoop() { QApplication::exec(); }

void LeaveEventLoop() { QApplication::exit(); }

// The parser reads no other separator back.
char16_t UserDecimalSeparator() { return QLocale::system().decimalPoint() == u',' ? u',' : u'.'; }

}  // namespace vardelo
