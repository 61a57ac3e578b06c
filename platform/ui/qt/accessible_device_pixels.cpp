#include "platform/ui/qt/accessible_device_pixels.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <vector>

namespace platform::qt {
namespace {

const QScreen* ScreenOf(const QWidget* on) {
  const QScreen* screen = on != nullptr ? on->screen() : nullptr;
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The toolkit keeps a screen's corner where the X server has it and scales the rest about it.
QPoint ScaledAbout(const QPoint& p, const QPoint& corner, double ratio) {
  return (p - corner) * ratio + corner;
}

// The toolkit's own accessible object of a widget, or one of its children that is no widget,
// giving its places in screen pixels. A child is read afresh through its parent on every
// question, so that one the toolkit has since replaced is never touched.
class ScreenPixelsView : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  // The toolkit's object of a widget, which the cache of accessible objects keeps beside this one
  // as long as the widget lives, and deletes in either order.
  explicit ScreenPixelsView(QAccessibleInterface* own)
      : object_(own->object()), ownId_(QAccessible::uniqueId(own)) {}
  // The child at `index` of `parent`'s own.
  ScreenPixelsView(const ScreenPixelsView& parent, int index) : parent_(&parent), index_(index) {}
  ~ScreenPixelsView() override {
    for (QAccessible::Id id : childIds_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  bool isValid() const override {
    QAccessibleInterface* o = own();
    return o != nullptr && o->isValid();
  }
  QObject* object() const override { return object_; }
  QWindow* window() const override { return ask(&QAccessibleInterface::window); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QAccessibleInterface* o = own();
    return o != nullptr ? o->relations(match)
                        : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>{};
  }
  QAccessibleInterface* focusChild() const override {
    return ask(&QAccessibleInterface::focusChild);
  }
  // A point in screen pixels, found among the children by their places in screen pixels.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int k = childCount() - 1; k >= 0; --k) {
      QAccessibleInterface* c = child(k);
      if (c != nullptr && c->isValid() && c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }
  QAccessibleInterface* parent() const override {
    if (parent_ != nullptr) return const_cast<ScreenPixelsView*>(parent_);
    return ask(&QAccessibleInterface::parent);
  }
  QAccessibleInterface* child(int index) const override {
    QAccessibleInterface* o = own();
    QAccessibleInterface* c = o != nullptr ? o->child(index) : nullptr;
    // A widget's object comes from the cache, which holds the one in screen pixels.
    if (c == nullptr || (c->object() != nullptr && c->object()->isWidgetType())) return c;
    return childView(index);
  }
  int childCount() const override {
    QAccessibleInterface* o = own();
    return o != nullptr ? o->childCount() : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t k = 0; k < childIds_.size(); ++k) {
      if (childIds_[k] != 0 && QAccessible::accessibleInterface(childIds_[k]) == child) {
        return static_cast<int>(k);
      }
    }
    QAccessibleInterface* o = own();
    return o != nullptr ? o->indexOfChild(child) : -1;
  }
  QString text(QAccessible::Text kind) const override {
    QAccessibleInterface* o = own();
    return o != nullptr ? o->text(kind) : QString();
  }
  void setText(QAccessible::Text kind, const QString& text) override {
    if (QAccessibleInterface* o = own()) o->setText(kind, text);
  }
  QRect rect() const override { return ToDevicePixels(ask(&QAccessibleInterface::rect), widget()); }
  QAccessible::Role role() const override {
    QAccessibleInterface* o = own();
    return o != nullptr ? o->role() : QAccessible::NoRole;
  }
  QAccessible::State state() const override { return ask(&QAccessibleInterface::state); }
  QColor foregroundColor() const override { return ask(&QAccessibleInterface::foregroundColor); }
  QColor backgroundColor() const override { return ask(&QAccessibleInterface::backgroundColor); }
  void virtual_hook(int id, void* data) override {
    if (QAccessibleInterface* o = own()) o->virtual_hook(id, data);
  }
  // The texts' places are this object's own; every other kind of answer is the toolkit's.
  void* interface_cast(QAccessible::InterfaceType type) override {
    QAccessibleInterface* o = own();
    if (o == nullptr) return nullptr;
    void* found = o->interface_cast(type);
    if (type == QAccessible::TextInterface && found != nullptr) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return found;
  }

  // The texts.
  void selection(int index, int* start, int* end) const override {
    if (QAccessibleTextInterface* t = ownText()) return t->selection(index, start, end);
    *start = *end = 0;
  }
  int selectionCount() const override {
    return readText(&QAccessibleTextInterface::selectionCount);
  }
  void addSelection(int start, int end) override {
    if (QAccessibleTextInterface* t = ownText()) t->addSelection(start, end);
  }
  void removeSelection(int index) override {
    if (QAccessibleTextInterface* t = ownText()) t->removeSelection(index);
  }
  void setSelection(int index, int start, int end) override {
    if (QAccessibleTextInterface* t = ownText()) t->setSelection(index, start, end);
  }
  int cursorPosition() const override {
    return readText(&QAccessibleTextInterface::cursorPosition);
  }
  void setCursorPosition(int position) override {
    if (QAccessibleTextInterface* t = ownText()) t->setCursorPosition(position);
  }
  QString text(int start, int end) const override {
    QAccessibleTextInterface* t = ownText();
    return t != nullptr ? t->text(start, end) : QString();
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return around(&QAccessibleTextInterface::textBeforeOffset, offset, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return around(&QAccessibleTextInterface::textAfterOffset, offset, boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return around(&QAccessibleTextInterface::textAtOffset, offset, boundary, start, end);
  }
  int characterCount() const override {
    return readText(&QAccessibleTextInterface::characterCount);
  }
  QRect characterRect(int offset) const override {
    QAccessibleTextInterface* t = ownText();
    return t != nullptr ? ToDevicePixels(t->characterRect(offset), widget()) : QRect();
  }
  int offsetAtPoint(const QPoint& point) const override {
    QAccessibleTextInterface* t = ownText();
    return t != nullptr ? t->offsetAtPoint(ToLogicalPixels(point, widget())) : -1;
  }
  void scrollToSubstring(int start, int end) override {
    if (QAccessibleTextInterface* t = ownText()) t->scrollToSubstring(start, end);
  }
  QString attributes(int offset, int* start, int* end) const override {
    if (QAccessibleTextInterface* t = ownText()) return t->attributes(offset, start, end);
    *start = *end = offset;
    return {};
  }

 private:
  QAccessibleInterface* own() const {
    if (parent_ == nullptr) return QAccessible::accessibleInterface(ownId_);
    QAccessibleInterface* whole = parent_->own();
    return whole != nullptr && index_ < whole->childCount() ? whole->child(index_) : nullptr;
  }
  QAccessibleTextInterface* ownText() const {
    QAccessibleInterface* o = own();
    return o != nullptr ? o->textInterface() : nullptr;
  }
  // The widget whose screen the places are on: this one's, or that of the nearest widget above.
  const QWidget* widget() const {
    if (parent_ != nullptr) return parent_->widget();
    return qobject_cast<const QWidget*>(object());
  }

  template <typename T>
  T ask(T (QAccessibleInterface::*question)() const) const {
    QAccessibleInterface* o = own();
    return o != nullptr ? (o->*question)() : T{};
  }
  int readText(int (QAccessibleTextInterface::*question)() const) const {
    QAccessibleTextInterface* t = ownText();
    return t != nullptr ? (t->*question)() : 0;
  }
  QString around(QString (QAccessibleTextInterface::*question)(int, QAccessible::TextBoundaryType,
                                                               int*, int*) const,
                 int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const {
    if (QAccessibleTextInterface* t = ownText())
      return (t->*question)(offset, boundary, start, end);
    *start = *end = -1;
    return {};
  }

  // The stand-in of the child at `index`, made on the first question and kept as long as this.
  QAccessibleInterface* childView(int index) const {
    if (static_cast<int>(childIds_.size()) <= index) childIds_.resize(index + 1, 0);
    if (childIds_[index] == 0) {
      childIds_[index] =
          QAccessible::registerAccessibleInterface(new ScreenPixelsView(*this, index));
    }
    return QAccessible::accessibleInterface(childIds_[index]);
  }

  QPointer<QObject> object_;
  QAccessible::Id ownId_ = 0;
  const ScreenPixelsView* parent_ = nullptr;
  int index_ = -1;
  mutable std::vector<QAccessible::Id> childIds_;
};

// Set while the toolkit makes its own object of a widget, which the stand-in is made over.
bool makingToolkitOwn = false;

}  // namespace

QRect ToDevicePixels(const QRect& logical, const QWidget* on) {
  const QScreen* screen = ScreenOf(on);
  if (logical.isNull() || screen == nullptr) return logical;
  const double ratio = screen->devicePixelRatio();
  const QPoint corner = screen->geometry().topLeft();
  return QRect(ScaledAbout(logical.topLeft(), corner, ratio), logical.size() * ratio);
}

QPoint ToLogicalPixels(const QPoint& device, const QWidget* on) {
  const QScreen* screen = ScreenOf(on);
  if (screen == nullptr) return device;
  return ScaledAbout(device, screen->geometry().topLeft(), 1.0 / screen->devicePixelRatio());
}

QAccessibleInterface* ToolkitWidgetInDevicePixels(QObject* object) {
  if (makingToolkitOwn || object == nullptr || !object->isWidgetType()) return nullptr;
  makingToolkitOwn = true;
  QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
  makingToolkitOwn = false;
  return own != nullptr ? new ScreenPixelsView(own) : nullptr;
}

}  // namespace platform::qt
