/*
 * Wraps the one QApplication of the process: the constructor creates it and sets style, palette
 * and signal handling, and run() then enters its event loop. The static methods act on that same
 * Qt object, so they need an Application to exist.
 */
#include "platform/application.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <csignal>

namespace platform {

namespace {

// The grey look of the programs' dialogs and buttons.
QPalette GreyPalette() {
  const QColor grey(192, 192, 192);
  QPalette p;
  p.setColor(QPalette::Window, grey);
  p.setColor(QPalette::Button, grey);
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, grey);
  p.setColor(QPalette::Highlight, QColor(0, 0, 128));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Light, Qt::white);
  p.setColor(QPalette::Mid, QColor(160, 160, 160));
  p.setColor(QPalette::Dark, QColor(128, 128, 128));
  p.setColor(QPalette::Shadow, Qt::black);
  // Disabled text is dark grey, and a disabled field's background takes the grey of the window
  // instead of white.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::Base, grey);
  return p;
}

}  // namespace

// QApplication keeps references to argc and argv, so they live here beside it. The order of the
// members matters: name is built before argv points into it, and app, declared last, is destroyed
// first.
struct Application::Impl {
  explicit Impl(const std::string& name) : name(name), argv{this->name.data(), nullptr} {}
  std::string name;
  int argc = 1;
  char* argv[2];
  std::unique_ptr<QApplication> app;
};

Application::Application(const std::string& name) : impl_(std::make_unique<Impl>(name)) {
  impl_->app = std::make_unique<QApplication>(impl_->argc, impl_->argv);
  QApplication::setApplicationName(QString::fromStdString(name));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(GreyPalette());
  // A write into a pipe whose reader has gone fails (and is reported) instead of ending the
  // program.
  std::signal(SIGPIPE, SIG_IGN);
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
Application::~Application() = default;

int Application::run() {
  return QApplication::exec();
}

void Application::quit(int code) {
  // The code given here becomes the return value of run().
  QCoreApplication::exit(code);
}

void Application::processEvents() {
  QCoreApplication::processEvents();
}

}  // namespace platform
