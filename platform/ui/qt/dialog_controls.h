#pragma once
// The platform's side of a dialog: its widget, its controls in template order, and the state of a
// modal run.
#include <QButtonGroup>
#include <QDialog>
#include <QEventLoop>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/custom_control.h"
#include "platform/ui/dialog.h"

namespace platform {

namespace qt {
class DialogWidget;
}

struct Dialog::Controls : public QObject {
  explicit Controls(Dialog& dialog) : dialog(dialog) {}

  struct Control {
    int id;
    ControlKind kind;
    unsigned style;
    QWidget* widget;
    QString text;  // as the template or setText gave it, with its "&"
  };

  // InPlace: a modal run inside another dialog's parent, in that dialog's place.
  enum class Mode { None, Child, Modal, Modeless, InPlace };

  // Builds the widget and its controls; `parent` is the owner or the frame.
  void build(QWidget* parent, Mode mode);
  void clear();  // forgets the widgets (they are being destroyed)
  // The dialog font and its average character size, which make dialog units pixels.
  void measure();

  Control* find(int id);
  const Control* find(int id) const;
  // The control that `w` belongs to (combo boxes and lists have inner widgets).
  const Control* owning(const QObject* w) const;
  QWidget* widgetOf(int id) const;
  // The control under `point` of the dialog's widget, or kNoControl for the dialog's own space
  // (labels and frames among it).
  int controlAt(QPoint point) const;

  // Sends a control's notification to the dialog while it is set up and not being destroyed.
  void notify(int id, int code);
  // Keyboard of the dialog: mnemonics, Enter, Escape and arrows among buttons; true when used.
  bool handleKey(QWidget* focus, const QKeyEvent& event);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Gives the fields without a name of their own the words of the label before them.
  void nameFieldsByTheirLabels();

  Dialog& dialog;
  QPointer<qt::DialogWidget> widget;
  std::vector<Control> list;
  std::map<int, std::unique_ptr<CustomControl>> custom;
  QFont font;
  int baseWidth = 6;  // the font's average character width and height
  int baseHeight = 13;
  bool measured = false;
  Mode mode = Mode::None;
  bool live = false;   // set up and not being destroyed
  bool ended = false;  // a modal run was given its result
  bool inLoop = false;
  QPointer<QEventLoop> loop;  // the nested loop of an in-place run
  int result = kCancel;
  int quiet = 0;  // programmatic changes in progress: no notifications

 private:
  void createControl(const ControlTemplate& t);
  void wire(const Control& c);
  void groupRadios();
  bool pressMnemonic(QChar letter);
  bool pressEnter(QWidget* focus);
  bool moveInGroup(QWidget* focus, int step);
  bool stepInCombo(QWidget* focus, int step);
  void watch(QWidget* w);
};

// Blocks notifications while the dialog changes its own controls.
class Quiet {
 public:
  explicit Quiet(Dialog::Controls& c) : c_(c) { ++c_.quiet; }
  ~Quiet() { --c_.quiet; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  Dialog::Controls& c_;
};

namespace qt {

// The dialog's own widget: a QDialog in every mode (as a plain child widget in a frame).
class DialogWidget : public QDialog {
 public:
  DialogWidget(QWidget* parent, Dialog::Controls& controls);
  void done(int result) override;
  void reject() override;
  // The dialog object lets go of its widget (which may outlive it until deleted).
  void detach() { controls_ = nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The background looks the same disabled.
  void changeEvent(QEvent* event) override;

 private:
  Dialog::Controls* controls_;
};

}  // namespace qt

}  // namespace platform
