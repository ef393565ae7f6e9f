/*
 * Builds a window whose controls have fixed places, and passes what the user does to the handlers
 * in WindowEvents. The program drives it through the Window interface, which sets the input line,
 * the results and the examples and turns the program's text into Qt's. Below the input box stands
 * either the help label or the example list, so a change of the input's rows or of the list's
 * visibility arranges that column anew. Keystrokes that a click on an example or a double click on
 * a result has queued go to the input box once the handler has returned.
 */
#include "platform/main_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/emblem.h"
#include "platform/input_box.h"
#include "platform/list_box.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

// Left, top, width and height, in logical pixels.
constexpr QSize kWindowSize(595, 372);
constexpr QRect kPicture(26, 22, 105, 80);
constexpr QRect kInputHint(19, 120, 125, 16);
constexpr QRect kInputBox(8, 136, 145, 20);
constexpr QRect kEqualsSign(153, 134, 17, 25);
constexpr QRect kExampleList(8, 160, 156, 184);
constexpr QRect kHelpLabel(16, 200, 129, 89);
constexpr QRect kResultList(170, 8, 417, 351);
constexpr QRect kClickHint(248, 359, 120, 13);
constexpr QRect kDoubleClickHint(376, 359, 140, 13);
constexpr int kGap = 4;

// The room that a growing input box leaves below itself.
constexpr int kLeastHelpHeight = 20;
constexpr int kLeastExamplesHeight = 104;

// In pixels, as the layout is: 8.25, 11.25, 12 and 16.5 points.
constexpr int kSmallFont = 11;
constexpr int kLineFont = 15;
constexpr int kWindowFont = 16;
constexpr int kLargeFont = 22;

// Sized in pixels, because a size in points would grow with the screen's resolution while the
// places of the controls stay as they are.
QFont Font(int pixelSize) {
  QFont font(QStringList{"Liberation Sans", "Arial"});
  font.setPixelSize(pixelSize);
  return font;
}

QString Shown(TextView line) { return QString::fromStdString(ToUtf8(line)); }

// Takes result lines and example texts alike, as both can be viewed as a TextView.
QStringList ShownLines(const auto& lines) {
  QStringList shown;
  for (const TextView line : lines) shown.append(Shown(line));
  return shown;
}

void Place(QWidget& control, const char* name, const QRect& place, int fontSize) {
  control.setObjectName(name);
  control.setGeometry(place);
  control.setFont(Font(fontSize));
}

// A label that takes clicks. It is paler than other text, on a light window as on a dark one.
class HelpLabel : public QLabel {
 public:
  HelpLabel(const WindowEvents& events, QWidget* parent) : QLabel(parent), events_(events) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Takes the place of QLabel's own painting, so the alignment given here counts and one set on
  // the label would not.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setOpacity(0.6);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, text());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) events_.helpClicked();
  }
  // The end of a double click on an example lands here, and must not open the list again.
  void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}

 private:
  const WindowEvents& events_;
};

class Form1 : public Window {
 public:
  explicit Form1(WindowEvents events) : events_(std::move(events)) {
    SetUpFrame();
    SetUpInput();
    SetUpHelp();
    SetUpResults();
  }

  void Show() override { frame_.show(); }

  // toStdString encodes as UTF-8, the form in which SetInputLine takes a line.
  std::string InputLine() const override { return text1_.Line().toStdString(); }
  void SetInputLine(std::string_view utf8) override {
    text1_.SetLine(QString::fromUtf8(QByteArrayView(utf8)));
  }
  void SetInputRows(int rows) override {
    inputRows_ = rows;
    ArrangeInputAndHelp();
  }
  void FocusInput() override { text1_.setFocus(); }
  void QueueKeystroke(Key key) override { text1_.QueueKeystroke(key); }

  void SetResults(std::span<const ResultLine> lines) override {
    list1_.SetLines(ShownLines(lines));
  }

  void FillExampleList(std::span<const TextView> lines) override {
    list2_.SetLines(ShownLines(lines));
  }
  void SetExamplesVisible(bool visible) override {
    list2_.setVisible(visible);
    label7_.setVisible(!visible);
    // Must come after the change of visibility, which decides how much room the input box may
    // take.
    ArrangeInputAndHelp();
  }

  void SetClipboard(TextView line) override { QGuiApplication::clipboard()->setText(Shown(line)); }

 private:
  void SetUpFrame() {
    frame_.setObjectName("Form1");
    frame_.setWindowTitle("VARDELO conversions  and physical constants");
    frame_.setWindowIcon(EmblemIcon());
    // No layout manages the controls, so a window of another size would cut them off or leave a
    // gap.
    frame_.setFixedSize(kWindowSize);
    frame_.setFont(Font(kWindowFont));

    Place(image1_, "Image1", kPicture, kWindowFont);
    image1_.setAccessibleName("VARDELO emblem");
    image1_.setToolTip("Unit Switch  for  International Standard Operations !");
  }

  void SetUpInput() {
    Place(label2_, "Label2", kInputHint, kSmallFont);
    label2_.setText(" 45.5e-2mi  [ENTER]");

    Place(text1_, "Text1", kInputBox, kLineFont);
    text1_.setAccessibleName("Input");
    QObject::connect(&text1_, &InputBox::textChanged, events_.inputChanged);

    Place(label1_, "Label1", kEqualsSign, kLargeFont);
    label1_.setText("=");
    label1_.setAlignment(Qt::AlignCenter);
  }

  void SetUpHelp() {
    Place(label7_, "Label7", kHelpLabel, kWindowFont);
    label7_.setText("HELP ?");
    label7_.setToolTip("Click = help / Hilfe / aide");

    Place(list2_, "List2", kExampleList, kSmallFont);
    QFont tight = list2_.font();
    tight.setLetterSpacing(QFont::PercentageSpacing, 92);  // Lets the longest example fit.
    list2_.setFont(tight);
    list2_.setAccessibleName("Examples");
    list2_.setToolTip("click  ->  input");
    list2_.viewport()->setBackgroundRole(QPalette::AlternateBase);
    // Without this, the list would appear together with the frame, as children do that were not
    // hidden explicitly.
    list2_.hide();
    list2_.onClick = [this](size_t row) {
      events_.exampleClicked(row);
      text1_.DeliverQueuedKeystrokes();
    };
  }

  void SetUpResults() {
    Place(list1_, "List1", kResultList, kLineFont);
    list1_.setAccessibleName("Results");
    // Background and text are set together: the light text of a dark theme would be hard to read
    // on this grey.
    QPalette darkOnGrey;
    darkOnGrey.setColor(QPalette::Base, QColor(224, 224, 224));
    darkOnGrey.setColor(QPalette::Text, Qt::black);
    list1_.setPalette(darkOnGrey);
    // Unlike a double click, a click delivers no queued keystrokes. Any that this handler queued
    // would wait for the next delivery.
    list1_.onClick = events_.resultClicked;
    list1_.onDoubleClick = [this](size_t row) {
      events_.resultDoubleClicked(row);
      text1_.DeliverQueuedKeystrokes();
    };

    Place(label4_, "Label4", kClickHint, kSmallFont);
    label4_.setText("click result  =  copy");
    Place(label6_, "Label6", kDoubleClickHint, kSmallFont);
    label6_.setText("2 * click  =  copy-> input");
  }

  // The input box grows downwards and pushes the help label or the example list before it.
  void ArrangeInputAndHelp() {
    const int bottom = kWindowSize.height() - kGap;
    // isVisible would be false for the list as long as the frame is not shown, whichever of the
    // two controls is chosen.
    const int leftBelow = list2_.isHidden() ? kLeastHelpHeight : kLeastExamplesHeight;
    // The input box may grow to 368 - 20 - 4 - 136 = 208 pixels above the help label, but only to
    // 124 above the examples.
    text1_.FitHeight(inputRows_, bottom - leftBelow - kGap - kInputBox.top());

    // An input box 20 high ends at 156 and leaves the example list at 160 with its full height of
    // 184. One 124 high moves it to 264 and cuts it to 368 - 264 = 104. The top must be set first,
    // since the height that is left depends on it.
    const auto pushDown = [&](QWidget& control, QRect place) {
      place.moveTop(std::max(place.top(), text1_.y() + text1_.height() + kGap));
      place.setHeight(std::min(place.height(), bottom - place.top()));
      control.setGeometry(place);
    };
    // Both are placed, the hidden one too.
    pushDown(label7_, kHelpLabel);
    pushDown(list2_, kExampleList);
  }

  // Declared before the input box and the help label, which hold references to it and so must be
  // destroyed first.
  WindowEvents events_;
  // Kept because showing or hiding the examples arranges the column again.
  int inputRows_ = 1;

  // The controls keep their own names, Form1, Text1 to Label7. As everywhere, a "g" begins the
  // name of shared state and a "k" that of a constant.
  QWidget frame_{nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};
  // The controls are members, yet also children of frame_. Declared after it, they are destroyed
  // before it and take themselves off its list of children. A frame destroyed first would try to
  // delete them, though they were not made with new.
  Emblem image1_{&frame_};
  QLabel label2_{&frame_};
  InputBox text1_{events_, &frame_};
  QLabel label1_{&frame_};
  HelpLabel label7_{events_, &frame_};
  ListBox list2_{&frame_};
  ListBox list1_{&frame_};
  QLabel label4_{&frame_};
  QLabel label6_{&frame_};
};

}  // namespace

// The window keeps the handlers for as long as it lives. Calling an empty std::function throws,
// hence the rule that every one be set.
std::unique_ptr<Window> CreateMainWindow(WindowEvents events) {
  return std::make_unique<Form1>(std::move(events));
}

}  // namespace vardelo
