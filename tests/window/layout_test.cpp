/*
 * Checks the geometry and colours of the real window. Layout adds a helper to the window fixture
 * that looks for controls that overlap, leave the form or show a label cut off; the tests use it
 * or read sizes and scroll bars after entering lines of chosen lengths. Layout changes may need a
 * turn of the event loop before they can be measured.
 */
#include <QApplication>
#include <QScrollBar>

#include "window/window_fixture.h"

namespace vardelo {
namespace {

class Layout : public WindowTest {
 protected:
  // Collects the area of the visible controls as it goes, so each one is compared with those
  // before it. Hidden controls are skipped because they may share a place with visible ones.
  void ExpectNothingCoveredOrCutOff() const {
    QCoreApplication::processEvents();
    QRegion taken;
    for (const QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isVisible()) continue;
      SCOPED_TRACE(control->objectName().toStdString());
      EXPECT_TRUE(form->rect().contains(control->geometry()));
      EXPECT_FALSE(taken.intersects(control->geometry()));
      taken += control->geometry();
      if (qobject_cast<const QLabel*>(control) != nullptr) {
        // expandedTo takes the larger width and height, so equality means that the label is at
        // least as big as its size hint.
        EXPECT_EQ(control->size(), control->size().expandedTo(control->sizeHint()));
      }
    }
  }
};

TEST_F(Layout, NoControlCoversAnotherHoweverLongTheLine) {
  for (const bool examples : {false, true}) {
    // The examples stay open for the whole second pass, so the long lines are tried with both
    // lists showing.
    if (examples) Click(CentreOf(Label7()));
    for (const int length : {0, 40, 100, 1000}) {
      SCOPED_TRACE(length);
      Text1().setPlainText(QString(length, u'1'));
      ExpectNothingCoveredOrCutOff();
    }
  }
}

// Rows are 20 high: 17 characters need 1 + 17/17 = 2 rows, 34 need 3. The second case has 19
// characters, but the blanks around the 16 letters must not add a row. A scroll range of 0 means
// no text is hidden.
TEST_F(Layout, TheBoxGainsARowFor17Characters) {
  const std::pair<QString, int> cases[] = {
      {"", 20},
      {" " + QString(16, u'i') + "  ", 20},
      {QString(17, u'i'), 40},
      {QString(34, u'i'), 60},
  };
  for (const auto& [line, height] : cases) {
    Text1().clear();
    TypeAndEnter(line);
    EXPECT_EQ(Text1().height(), height) << line.toStdString();
    EXPECT_EQ(Text1().verticalScrollBar()->maximum(), 0) << line.toStdString();
  }

  TypeAndEnter(QString(16, u'W'));
  EXPECT_GT(Text1().height(), 20) << "wide letters need a second row sooner";
  EXPECT_EQ(Text1().verticalScrollBar()->maximum(), 0);
}

TEST_F(Layout, TheExamplesShowWholeAndALongResultScrolls) {
  Click(CentreOf(Label7()));
  TypeAndEnter("2^48");
  QCoreApplication::processEvents();
  EXPECT_EQ(List2().horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(List2().verticalScrollBar()->maximum(), 0);
  // The scroll bar may appear only after further events, so the test waits instead of checking
  // once.
  EXPECT_TRUE(QTest::qWaitFor([this] { return List1().horizontalScrollBar()->isVisible(); }));
}

TEST_F(Layout, TheResultsStayDarkOnGreyUnderADarkTheme) {
  QApplication::setPalette(QPalette(Qt::darkGray, Qt::black));
  QCoreApplication::processEvents();
  // Confirms that the dark theme has reached the box; otherwise the checks on the list would prove
  // nothing.
  ASSERT_EQ(Text1().palette().color(QPalette::Text), Qt::white);
  EXPECT_EQ(List1().palette().color(QPalette::Base), QColor(224, 224, 224));
  EXPECT_EQ(List1().palette().color(QPalette::Text), Qt::black);
}

}  // namespace
}  // namespace vardelo
