// The least that a Qt window with a text box and a list costs.

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(595, 372);
  QPlainTextEdit box(&window);
  box.setGeometry(8, 136, 145, 20);
  QListWidget list(&window);
  list.setGeometry(170, 8, 417, 351);
  window.show();
  return QApplication::exec();
}
