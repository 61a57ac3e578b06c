// The baselines of the start-up benchmark: a minimal toolkit program that shows a dialog of a given
// size in pixels with one line of text (or, given "empty" after the size, nothing at all) and ends
// once it is painted.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <cstdlib>
#include <cstring>

#include "platform/ui/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  const bool empty = argc > 3 && std::strcmp(argv[3], "empty") == 0;
  QDialog dialog;
  dialog.resize(width, height);
  QLabel line(QStringLiteral("One line of text"), &dialog);
  line.move(16, 16);
  line.setVisible(!empty);
  dialog.show();
  platform::EndProcessAfterFirstPaint();
  return app.exec();
}
