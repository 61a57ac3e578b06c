/*
 * Describes widgets that paint themselves to screen readers, which could not otherwise know what
 * is drawn in them. The installed factory wraps such a widget in a SurfaceInterface, which asks it
 * for its texts on each question and lists the parts it paints as children behind its real child
 * widgets. A part is a PartInterface that knows just its surface and its index. The surface also
 * keeps the texts it last compared; SurfacePainted(), called after painting, compares them with
 * the present ones and sends the change events. A press goes the other way, through the message
 * loop.
 */
#include "platform/ui/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "platform/ui/qt/accessible_device_pixels.h"
#include "platform/ui/qt/accessible_grid.h"
#include "platform/ui/qt/accessible_read_only_text.h"
#include "platform/ui/qt/text.h"

namespace platform::qt {
namespace {

QAccessible::Role ToRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::PushButton:
      return QAccessible::Button;
    case AccessibleRole::Cell:
      return QAccessible::Cell;
    case AccessibleRole::Text:
      return QAccessible::StaticText;
    case AccessibleRole::ProgressBar:
      return QAccessible::ProgressBar;
    case AccessibleRole::ListItem:
      return QAccessible::ListItem;
    case AccessibleRole::Heading:
      return QAccessible::Heading;
    case AccessibleRole::Window:
      return QAccessible::Window;
    case AccessibleRole::Picture:
      break;
  }
  // Picture ends up here, as would a value outside the enumeration.
  return QAccessible::Graphic;
}

// Surfaces of these roles offer the press action. A part offers no action, whatever its role.
bool Pressable(AccessibleRole role) {
  return role == AccessibleRole::PushButton || role == AccessibleRole::Cell;
}

void Announce(QAccessibleInterface* iface, QAccessible::Event type) {
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

// The texts of a surface or of one of its parts, as the toolkit asks for them, without the blanks
// that align them on the screen; empty where the widget's own answer holds.
QString TextOf(const AccessibleText& t, QAccessible::Text kind) {
  switch (kind) {
    case QAccessible::Name:
      // simplified() also folds blanks inside the text, so "Total    12" is read as "Total 12".
      return ToQt(t.name).simplified();
    case QAccessible::Value:
      return ToQt(t.value).simplified();
    case QAccessible::Description:
      return ToQt(t.description).simplified();
    default:
      return {};
  }
}

// The number that a surface or a part holds, read afresh on every question.
class Number : public QAccessibleValueInterface {
 public:
  // Zero is reported where no number is held, as when refresh() announces a value that changed
  // only in its text.
  QVariant currentValue() const override { return reading().number.value_or(0); }
  // A screen reader can read the number but not set it; the call is dropped.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return reading().maximum; }
  QVariant minimumValue() const override { return reading().minimum; }
  QVariant minimumStepSize() const override { return 0; }

 protected:
  virtual AccessibleText reading() const = 0;
};

class SurfaceInterface;

// One part that a surface paints inside itself; it reads the part afresh on every question.
class PartInterface : public QAccessibleInterface, public Number {
 public:
  // The index is a position, not an identity. When a part is inserted further up, this object
  // speaks for whichever part has moved into its place, and refreshParts() announces the changed
  // name.
  PartInterface(SurfaceInterface& surface, int index) : surface_(surface), index_(index) {}

  bool isValid() const override;
  // No QObject stands behind a part, so Qt cannot tell when it is gone; the surface registers the
  // interface and deletes it by its id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override { return TextOf(part(), kind); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return ToRole(part().role); }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Offered only while the part holds a number; otherwise a plain label would be presented as
    // having the value 0.
    if (type == QAccessible::ValueInterface && part().number) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return nullptr;
  }

 protected:
  AccessibleText reading() const override { return part(); }

 private:
  AccessibleText part() const;
  SurfaceInterface& surface_;
  int index_;
};

// A widget that paints itself; its child widgets come first among its children, then its parts.
// A cell of a grid stands in its dialog's table.
class SurfaceInterface : public AccessibleWidgetInDevicePixels,
                         public Number,
                         public QAccessibleTableCellInterface {
 public:
  explicit SurfaceInterface(QWidget* widget) : AccessibleWidgetInDevicePixels(widget) {
    // The first reading is the baseline for refresh(), so a surface is not announced as changed
    // when it is first met.
    if (const AccessibleSurface* s = surface()) {
      read_ = s->accessibleText();
      parts_ = s->accessibleParts();
    }
  }
  ~SurfaceInterface() override {
    // Registered interfaces belong to Qt's cache and would otherwise stay there with a reference
    // to a destroyed surface.
    for (QAccessible::Id id : partIds_) QAccessible::deleteAccessibleInterface(id);
  }

  // Null while the widget is being destroyed.
  const AccessibleSurface* surface() const {
    return dynamic_cast<const AccessibleSurface*>(widget());
  }
  AccessibleText self() const {
    const AccessibleSurface* s = surface();
    return s != nullptr ? s->accessibleText() : AccessibleText{};
  }
  std::vector<AccessibleText> parts() const {
    const AccessibleSurface* s = surface();
    return s != nullptr ? s->accessibleParts() : std::vector<AccessibleText>{};
  }
  AccessibleText partAt(int index) const {
    std::vector<AccessibleText> all = parts();
    // A part that has gone since the caller learned its index yields an empty description instead
    // of a read past the end.
    return index < static_cast<int>(all.size()) ? all[index] : AccessibleText{};
  }
  int partCount() const { return static_cast<int>(parts().size()); }
  // A place inside the widget, in the widget's own pixels, on the screen.
  QRect placeOnScreen(const Rect& place) const {
    const QRect whole = logicalRect();
    // The offset is added in logical coordinates and only the result is converted: in a widget at
    // 100, 50, a place at 10, 20 starts at 110, 70 before scaling.
    return ToDevicePixels(
        QRect(whole.left() + place.left, whole.top() + place.top, place.width(), place.height()),
        widget());
  }

  QAccessible::Role role() const override { return ToRole(self().role); }
  QString text(QAccessible::Text kind) const override {
    const QString own = TextOf(self(), kind);
    // The surface's own words come first. An empty name or description falls back on what Qt knows
    // of the widget, but an empty value stays empty.
    if (!own.isEmpty()) return own;
    if (kind == QAccessible::Value) return {};
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const AccessibleText t = self();
    if (t.role == AccessibleRole::Cell) s.selectable = true;
    s.selected = t.selected;
    return s;
  }

  int childCount() const override { return QAccessibleWidget::childCount() + partCount(); }
  QAccessibleInterface* child(int index) const override {
    // With 2 child widgets and 3 parts, indexes 0 and 1 are the widgets and 2 to 4 the parts;
    // index 5 gives null. childCount() and indexOfChild() have to keep to the same order.
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    if (index - widgets >= partCount()) return nullptr;
    return partInterface(index - widgets);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A part gets its interface only in partInterface(), which records the id, so this search
    // covers the parts a caller can hold. Anything else is looked up among the child widgets.
    for (std::size_t k = 0; k < partIds_.size(); ++k) {
      if (QAccessible::accessibleInterface(partIds_[k]) == child) {
        return QAccessibleWidget::childCount() + static_cast<int>(k);
      }
    }
    return QAccessibleWidget::indexOfChild(child);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Pressable(self().role)) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    // Later, from the message loop: a press may run a modal dialog, and the screen reader that
    // asked waits for its answer.
    QWidget* w = widget();
    // The widget is the timer's context, so the press is dropped if the widget is destroyed first.
    // The handler captures the widget and not this interface, which may be gone by then.
    QTimer::singleShot(0, w, [w] {
      if (auto* s = dynamic_cast<AccessibleSurface*>(w)) s->press();
    });
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && self().number) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    // A row of 0 or more marks a grid cell; parent() uses the same test, so a surface that answers
    // as a cell also looks for its table.
    if (type == QAccessible::TableCellInterface && self().row >= 0) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* parent() const override {
    if (self().row >= 0) {
      // A cell hangs below the table and not below the widget that contains it. Where no grid is
      // found, the ordinary parent is given.
      if (QAccessibleInterface* grid = GridOf(widget())) return grid;
    }
    return QAccessibleWidget::parent();
  }

  // A cell of a grid.
  bool isSelected() const override { return self().selected; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return self().column; }
  int rowIndex() const override { return self().row; }
  QAccessibleInterface* table() const override { return GridOf(widget()); }

  // Tells what changed since the texts were last read.
  void refresh() {
    // One reading serves all the comparisons, and it becomes the new baseline at the end, so each
    // change is announced once.
    const AccessibleText now = self();
    if (now.name != read_.name) Announce(this, QAccessible::NameChanged);
    if (now.description != read_.description) Announce(this, QAccessible::DescriptionChanged);
    if (now.value != read_.value || now.number != read_.number) {
      QAccessibleValueChangeEvent event(this, currentValue());
      QAccessible::updateAccessibility(&event);
    }
    if (now.selected != read_.selected) {
      // The state in this event marks which flags changed, not their new values; a screen reader
      // gets those from state().
      QAccessible::State changed;
      changed.selected = true;
      QAccessibleStateChangeEvent event(this, changed);
      QAccessible::updateAccessibility(&event);
    }
    read_ = now;
    refreshParts(parts());
  }

  QAccessibleInterface* partInterface(int index) const {
    // Interfaces are made in order up to the one asked for, so a position in partIds_ is always
    // the part's index: asking for part 3 first also makes 0 to 2.
    while (static_cast<int>(partIds_.size()) <= index) {
      auto* part = new PartInterface(const_cast<SurfaceInterface&>(*this),
                                     static_cast<int>(partIds_.size()));
      partIds_.push_back(QAccessible::registerAccessibleInterface(part));
    }
    return QAccessible::accessibleInterface(partIds_[index]);
  }

 private:
  void refreshParts(const std::vector<AccessibleText>& now) {
    const std::size_t before = parts_.size();
    for (std::size_t k = 0; k < std::min(before, now.size()); ++k) {
      // A part that was never asked for has no interface, and nobody needs to hear that its name
      // changed. The index must be valid in both the old and the new list.
      if (k < partIds_.size() && now[k].name != parts_[k].name) {
        Announce(QAccessible::accessibleInterface(partIds_[k]), QAccessible::NameChanged);
      }
    }
    // Parts that are gone leave; new ones arrive.
    while (partIds_.size() > now.size()) {
      // The event needs a living interface, so it is sent before the deletion. Removing from the
      // back keeps the remaining ids in line with their indexes.
      Announce(QAccessible::accessibleInterface(partIds_.back()), QAccessible::ObjectDestroyed);
      QAccessible::deleteAccessibleInterface(partIds_.back());
      partIds_.pop_back();
    }
    // Going from 2 to 4 parts announces parts 2 and 3; partInterface() also makes any earlier
    // interfaces that do not exist yet.
    for (std::size_t k = before; k < now.size(); ++k) {
      Announce(partInterface(static_cast<int>(k)), QAccessible::ObjectCreated);
    }
    parts_ = now;
  }

  AccessibleText reading() const override { return self(); }

  AccessibleText read_;
  std::vector<AccessibleText> parts_;
  mutable std::vector<QAccessible::Id> partIds_;
};

bool PartInterface::isValid() const {
  // A part stops being valid as soon as the surface reports fewer parts, even before
  // refreshParts() has removed its interface.
  return surface_.isValid() && index_ < surface_.partCount();
}

QWindow* PartInterface::window() const {
  return surface_.window();
}

QAccessibleInterface* PartInterface::parent() const {
  return &surface_;
}

AccessibleText PartInterface::part() const {
  return surface_.partAt(index_);
}

QRect PartInterface::rect() const {
  const AccessibleText p = part();
  // A part that gives no place of its own is reported as covering the whole surface.
  return p.place ? surface_.placeOnScreen(*p.place) : surface_.rect();
}

QAccessible::State PartInterface::state() const {
  QAccessible::State s;
  // Visibility is taken from the surface, as a part cannot be on the screen without it; only the
  // selection is the part's own.
  const QAccessible::State whole = surface_.state();
  s.invisible = whole.invisible;
  s.offscreen = whole.offscreen;
  s.selected = part().selected;
  return s;
}

// The name the program is announced by, kept with the application object; none: the application
// object's own name.
constexpr const char* kSpokenName = "carbooksSpokenName";

class ProgramInterface : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text kind) const override {
    const QString spoken = qApp->property(kSpokenName).toString();
    if (kind == QAccessible::Name && !spoken.isEmpty()) return spoken;
    return QAccessibleApplication::text(kind);
  }
};

QAccessibleInterface* ProgramFactory(const QString&, QObject* object) {
  return object == qApp ? new ProgramInterface : nullptr;
}

QAccessibleInterface* SurfaceFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // The cast finds a surface by the class it implements, so a new self-painting widget needs no
  // entry here. Null passes the question on to the next factory.
  if (widget == nullptr || dynamic_cast<AccessibleSurface*>(object) == nullptr) return nullptr;
  return new SurfaceInterface(widget);
}

// Every object's accessible object, asked first: the programs' own where they read the object
// themselves, in this order, else the toolkit's own in screen pixels.
QAccessibleInterface* ProgramsFirst(const QString& key, QObject* object) {
  for (QAccessible::InterfaceFactory own :
       {AccessibleReadOnlyText, AccessibleDialog, SurfaceFactory, ProgramFactory}) {
    // The first factory to answer wins, so an object that two of them would accept gets the
    // interface of the earlier one.
    if (QAccessibleInterface* iface = own(key, object)) return iface;
  }
  return ToolkitWidgetInDevicePixels(object);
}

}  // namespace

AccessibleText AccessibleWindow::accessibleText() const {
  // The title is read on every question, so a new caption is announced as a changed name at the
  // next paint that calls SurfacePainted().
  return {AccessibleRole::Window, FromQt(windowWidget().windowTitle())};
}

void InstallAccessibility() {
  QAccessible::installFactory(ProgramsFirst);  // a second install changes nothing
}

void AnnounceProgramAs(const QString& name) {
  // Needs the application object to exist already, since the name is stored on it as a property.
  // An empty name brings back the application's own.
  qApp->setProperty(kSpokenName, name);
}

void SurfacePainted(QWidget* surface) {
  // Comparing means building all texts and parts anew, so painting is spared this work while no
  // assistive program is listening.
  if (!QAccessible::isActive()) return;
  // The query creates the interface on first use; its constructor has then just taken the
  // baseline, so the first refresh() normally finds nothing to tell. The cast gives null for a
  // widget that an earlier factory has claimed.
  if (auto* iface =
          dynamic_cast<SurfaceInterface*>(QAccessible::queryAccessibleInterface(surface))) {
    iface->refresh();
  }
}

}  // namespace platform::qt
