#include "platform/ui/application.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QPalette>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/ui/qt/accessibility.h"
#include "platform/ui/qt/button_panel_style.h"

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
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::Base, grey);
  return p;
}

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Modal dialogs opened while the earlier ones close are cancelled too, up to this many rounds.
constexpr int kMaxModalRounds = 50;

// The self-pipe: the signal handler only writes the signal's number into it.
int signalPipe[2] = {-1, -1};
bool systemEnd = false;
// Set while the message loop runs; the display-lost handler runs only then.
bool loopRunning = false;
std::function<void()> displayLost;

void SignalArrived(int signal) {
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  const ssize_t written = ::write(signalPipe[1], &byte, 1);
  (void)written;  // a full pipe already holds a request to end
  errno = saved;
}

void RunDisplayLostHandler() {
  if (!loopRunning || !displayLost) return;
  loopRunning = false;
  systemEnd = true;
  displayLost();
}

QtMessageHandler toolkitHandler = nullptr;

void QuietNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && toolkitHandler != nullptr) {
    toolkitHandler(type, context, text);
  }
}

}  // namespace

struct Application::Impl {
  Impl(const std::string& name, Display display)
      : name(name),
        argc(display == Display::None ? 3 : 1),
        argv{this->name.data(), platformOption.data(), offscreen.data(), nullptr} {}

  // Cancels the open modal dialogs one round at a time, then runs the handler.
  void endWhenModalsClosed(int round) {
    if (QWidget* modal = QApplication::activeModalWidget();
        modal != nullptr && round < kMaxModalRounds) {
      modal->close();
      QTimer::singleShot(0, app.get(), [this, round] { endWhenModalsClosed(round + 1); });
      return;
    }
    if (endRequest) endRequest();
  }
  void endRequested() {
    if (std::exchange(systemEnd, true)) return;  // one request is enough
    endWhenModalsClosed(0);
  }

  std::string name;
  // The toolkit's own option for a process without a display.
  std::string platformOption = "-platform";
  std::string offscreen = "offscreen";
  int argc;
  char* argv[4];
  std::unique_ptr<QApplication> app;
  std::function<void()> endRequest;
  std::unique_ptr<QSocketNotifier> signalNotifier;
};

Application::Application(const std::string& name, Display display)
    : impl_(std::make_unique<Impl>(name, display)) {
  // Without a display the toolkit's own notices (no runtime folder, no session) say nothing
  // that a command's user could act on; its errors still show.
  if (display == Display::None) toolkitHandler = qInstallMessageHandler(QuietNotices);
  impl_->app = std::make_unique<QApplication>(impl_->argc, impl_->argv);
  QApplication::setApplicationName(QString::fromStdString(name));
  QApplication::setStyle(new qt::ButtonPanelStyle);
  QApplication::setPalette(GreyPalette());
  qt::InstallAccessibility();
  // A write into a pipe whose reader has gone fails (and is reported) instead of ending the
  // program.
  std::signal(SIGPIPE, SIG_IGN);
}

Application::~Application() = default;

void Application::setSpokenName(const std::string& name) {
  qt::AnnounceProgramAs(QString::fromStdString(name));
}

int Application::run() {
  loopRunning = true;
  const int code = QApplication::exec();
  loopRunning = false;
  return code;
}

void Application::quit(int code) {
  if (loopRunning) QCoreApplication::exit(code);
}

void Application::processEvents() {
  QCoreApplication::processEvents();
}

void Application::onEndRequest(std::function<void()> handler) {
  impl_->endRequest = std::move(handler);
  if (impl_->signalNotifier) return;
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  impl_->signalNotifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(impl_->signalNotifier.get(), &QSocketNotifier::activated, impl_->app.get(),
                   [this] {
                     char bytes[16];
                     while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
                     }
                     impl_->endRequested();
                   });
  struct sigaction action {};
  action.sa_handler = SignalArrived;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
  QObject::connect(impl_->app.get(), &QGuiApplication::commitDataRequest, impl_->app.get(),
                   [this](QSessionManager&) { impl_->endRequested(); });
}

void Application::onDisplayLost(std::function<void()> handler) {
  static const bool registered = std::atexit(RunDisplayLostHandler) == 0;
  (void)registered;
  displayLost = std::move(handler);
}

bool Application::endRequestedBySystem() {
  return systemEnd;
}

}  // namespace platform
