#pragma once
// Screen reader access to what the programs paint themselves. A widget that paints itself (the
// surface of a custom control, a popup window) tells its texts through AccessibleSurface; the
// factory installed here turns it into the toolkit's accessible object, with the parts it paints
// inside itself as children, and tells a listening screen reader when a paint changed them.
#include <QWidget>
#include <vector>

#include "platform/ui/accessible_text.h"

namespace platform::qt {

class AccessibleSurface {
 public:
  virtual ~AccessibleSurface() = default;
  // The widget itself.
  virtual AccessibleText accessibleText() const = 0;
  // What it paints inside itself, each read as one child of it.
  virtual std::vector<AccessibleText> accessibleParts() const { return {}; }
  // The default action of a button or a cell: a left click.
  virtual void press() {}
};

// A top-level window is read as a window named by its caption.
class AccessibleWindow : public AccessibleSurface {
 public:
  AccessibleText accessibleText() const override;

 protected:
  virtual const QWidget& windowWidget() const = 0;
};

// The name a screen reader announces the program by, in place of the application object's name.
void AnnounceProgramAs(const QString& name);

// Installs the factory; the application does it once at start.
void InstallAccessibility();
// `surface` has painted itself: what a listening screen reader read of it before and reads now
// differs only if the texts changed, and then it is told.
void SurfacePainted(QWidget* surface);

}  // namespace platform::qt
