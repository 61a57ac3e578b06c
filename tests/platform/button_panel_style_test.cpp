#include "platform/ui/qt/button_panel_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleFactory>
#include <memory>
#include <string>
#include <vector>

// The panels must be Fusion's to the pixel: every case draws one panel through both styles and
// compares the pictures. The screen's pixel ratio is the application's, so these tests run again
// at other scales (see CMakeLists.txt).
namespace platform::qt {
namespace {

constexpr QStyle::State kEnabled = QStyle::State_Enabled | QStyle::State_Active;

struct Look {
  const char* name;
  QStyle::State state;
  QPalette::ColorGroup colors;
};

const Look kRaised{"raised", kEnabled | QStyle::State_Raised, QPalette::Active};
const Look kPressed{"pressed", kEnabled | QStyle::State_Sunken, QPalette::Active};
const Look kDisabled{"disabled", QStyle::State_Active | QStyle::State_Raised, QPalette::Disabled};

const Look kLooks[] = {
    kRaised,
    kPressed,
    {"checked", kEnabled | QStyle::State_On, QPalette::Active},
    {"under the mouse", kEnabled | QStyle::State_Raised | QStyle::State_MouseOver,
     QPalette::Active},
    {"focused from the keyboard",
     kEnabled | QStyle::State_Raised | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange,
     QPalette::Active},
    {"focused by a click", kEnabled | QStyle::State_Raised | QStyle::State_HasFocus,
     QPalette::Active},
    kDisabled,
    {"in an inactive window", QStyle::State_Enabled | QStyle::State_Raised, QPalette::Inactive},
    {"raised in the inactive colours", kEnabled | QStyle::State_Raised, QPalette::Inactive},
};

struct Kind {
  const char* name;
  QStyleOptionButton::ButtonFeatures features;
};

const Kind kPush{"push", QStyleOptionButton::None};
const Kind kDefault{"default", QStyleOptionButton::DefaultButton};
const Kind kAutoDefault{"auto default", QStyleOptionButton::AutoDefaultButton};
const Kind kFlatDefault{"flat default",
                        QStyleOptionButton::Flat | QStyleOptionButton::DefaultButton};

const Kind kKinds[] = {
    kPush, kDefault, kAutoDefault, {"flat", QStyleOptionButton::Flat}, kFlatDefault,
};

// A palette whose groups all differ, so that a panel of one group taken for another shows.
QPalette Coloured() {
  QPalette p(QColor(200, 120, 60), QColor(40, 60, 90));
  p.setColor(QPalette::Highlight, QColor(20, 160, 40));
  p.setColor(QPalette::Disabled, QPalette::Button, QColor(90, 90, 110));
  p.setColor(QPalette::Inactive, QPalette::Button, QColor(150, 200, 120));
  p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 40, 160));
  return p;
}

struct Palettes {
  const char* name;
  QPalette palette;
};

std::vector<Palettes> ThePalettes(const QStyle& fusion) {
  return {{"the programs' grey", QApplication::palette()},
          {"Fusion's own", fusion.standardPalette()},
          {"coloured", Coloured()}};
}

QStyleOptionButton Button(QSize size, const Look& look, const Kind& kind, QPalette palette) {
  QStyleOptionButton option;
  option.rect = QRect(QPoint(0, 0), size);
  option.state = look.state;
  option.features = kind.features;
  palette.setCurrentColorGroup(look.colors);
  option.palette = palette;
  return option;
}

// Where a panel is drawn: an image of some pixel ratio, under some transformation.
struct Target {
  const char* name;
  qreal ratio;
  QTransform transform;
};

// A ground of colours and transparent holes, so that any difference in how the panel is blended
// onto it shows too.
void FillGround(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool hole = (x / 3 + y / 2) % 4 == 0;
      image.setPixel(x, y, hole ? 0u : qRgb(x * 7 % 256, y * 13 % 256, (x + y) * 5 % 256));
    }
  }
}

QImage Draw(const QStyle& style, const QStyleOptionButton& option, QSize canvas,
            const Target& target, bool ground) {
  QImage image(canvas * target.ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(target.ratio);
  if (ground) {
    FillGround(image);
  } else {
    image.fill(Qt::transparent);
  }
  // Fusion keeps its panels by state and palette but not by the palette's colour group; drawn
  // afresh every time, its pictures do not depend on what it drew before.
  QPixmapCache::clear();
  QPainter painter(&image);
  painter.setTransform(target.transform);
  style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
  return image;
}

// Where two pictures differ first, or "" when they are the same.
std::string Difference(const QImage& fusion, const QImage& ours) {
  if (fusion.size() != ours.size()) return "the pictures differ in size";
  for (int y = 0; y < fusion.height(); ++y) {
    for (int x = 0; x < fusion.width(); ++x) {
      if (fusion.pixel(x, y) != ours.pixel(x, y)) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
               QString::number(ours.pixel(x, y), 16).toStdString() + " instead of " +
               QString::number(fusion.pixel(x, y), 16).toStdString();
      }
    }
  }
  return "";
}

class ButtonPanelStyleTest : public ::testing::Test {
 protected:
  std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
  ButtonPanelStyle ours;
  int failures = 0;

  // Draws the panel through Fusion and `style`; false after enough failures to stop.
  bool expectFusions(const QStyle& style, const QStyleOptionButton& option, QSize canvas,
                     const Target& target, bool ground, const std::string& what) {
    const std::string difference = Difference(Draw(*fusion, option, canvas, target, ground),
                                              Draw(style, option, canvas, target, ground));
    if (difference.empty()) return true;
    ADD_FAILURE() << what << ": " << difference;
    return ++failures < 10;
  }
};

// Every height a button may have, the book window's widths and the narrowest ones, every state
// and kind of button, in three palettes; drawn on a transparent image of the screen's ratio, the
// pictures are the panels themselves.
TEST_F(ButtonPanelStyleTest, PanelsAreFusionsOwnPixelForPixel) {
  const Target screen{"the screen", qApp->devicePixelRatio(), QTransform()};
  const int n = ButtonPanelStyle::kNarrowWidth;
  const int widths[] = {n - 1, n, n + 1, 16, 43, 49, 51, 63, 66, 67, 160};
  const int heights[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                         12, 13, 16, 19, 22, 23, 24, 25, 26, 30, 64};
  for (const Palettes& palette : ThePalettes(*fusion)) {
    for (const Look& look : kLooks) {
      for (const Kind& kind : kKinds) {
        for (int height : heights) {
          for (int width : widths) {
            const QStyleOptionButton option = Button({width, height}, look, kind, palette.palette);
            const std::string what = std::string(kind.name) + " button " + look.name + " " +
                                     std::to_string(width) + "x" + std::to_string(height) + " in " +
                                     palette.name;
            if (!expectFusions(ours, option, {width, height}, screen, false, what)) return;
          }
        }
      }
    }
  }
}

// A narrow panel kept for one button is never taken for a button that differs from it in one
// thing only: each pair is drawn one after the other by a style of its own.
TEST_F(ButtonPanelStyleTest, APanelKeptForOneButtonIsNotTakenForAnother) {
  const Target screen{"the screen", qApp->devicePixelRatio(), QTransform()};
  const QPalette grey = QApplication::palette();
  QPalette otherWindow = grey;
  otherWindow.setColor(QPalette::Window, QColor(100, 150, 200));
  const Look inactiveColours{"raised in the inactive colours", kRaised.state, QPalette::Inactive};
  struct Pair {
    const char* name;
    QStyleOptionButton first, second;
  };
  const Pair pairs[] = {
      {"one pixel higher", Button({43, 25}, kRaised, kPush, grey),
       Button({43, 26}, kRaised, kPush, grey)},
      {"pressed", Button({43, 25}, kRaised, kPush, grey), Button({43, 25}, kPressed, kPush, grey)},
      {"default", Button({43, 25}, kRaised, kPush, grey),
       Button({43, 25}, kRaised, kDefault, grey)},
      {"in another palette", Button({43, 25}, kRaised, kPush, grey),
       Button({43, 25}, kRaised, kPush, Coloured())},
      {"on another window colour", Button({43, 25}, kRaised, kPush, grey),
       Button({43, 25}, kRaised, kPush, otherWindow)},
      {"in the inactive colours", Button({43, 25}, kRaised, kPush, Coloured()),
       Button({43, 25}, inactiveColours, kPush, Coloured())},
  };
  for (const Pair& pair : pairs) {
    ButtonPanelStyle style;
    for (const QStyleOptionButton* option : {&pair.first, &pair.second}) {
      expectFusions(style, *option, {43, 26}, screen, false, pair.name);
    }
  }
}

// The panel is set on the painter as Fusion sets its own: moved by whole and half pixels, on a
// denser image, scaled, and turned (where Fusion draws the panel directly).
TEST_F(ButtonPanelStyleTest, PanelsAreSetOnThePainterAsFusionSetsThem) {
  const Target targets[] = {
      {"moved", 1, QTransform::fromTranslate(5, 3)},
      {"moved by half a pixel", 1, QTransform::fromTranslate(4.5, 2.5)},
      {"on an image of twice the density", 2, QTransform::fromTranslate(5, 3)},
      {"scaled", 1, QTransform::fromScale(2, 3).translate(1, 1)},
      {"turned", 1, QTransform::fromTranslate(70, 2).rotate(90)},
  };
  const QPalette grey = QApplication::palette();
  const QStyleOptionButton panels[] = {
      Button({43, 25}, kRaised, kPush, grey),
      Button({67, 25}, kRaised, kDefault, grey),
      Button({49, 25}, kDisabled, kAutoDefault, grey),
      Button({66, 40}, kPressed, kPush, Coloured()),
      Button({51, 25}, kRaised, kFlatDefault, grey),
  };
  for (const Target& target : targets) {
    for (const QStyleOptionButton& panel : panels) {
      const std::string what = std::string(target.name) + ", " +
                               std::to_string(panel.rect.width()) + "x" +
                               std::to_string(panel.rect.height());
      if (!expectFusions(ours, panel, {140, 140}, target, true, what)) return;
    }
  }
}

// The book window's buttons, text and all, look as they do under Fusion.
TEST_F(ButtonPanelStyleTest, BookButtonsLookAsUnderFusion) {
  struct Case {
    const char* text;
    QSize size;
    bool autoDefault, isDefault, enabled, checked, down;
  };
  const Case cases[] = {
      {"&Add", {43, 25}, true, false, true, false, false},
      {"&Change", {63, 25}, true, true, true, false, false},
      {"&Delete", {49, 25}, true, false, false, false, false},
      {"&Summary", {66, 25}, false, false, true, true, false},
      {"&Print...", {67, 25}, false, false, true, false, true},
      {"Find &Next", {51, 25}, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    QImage pictures[2];
    QStyle* styles[2] = {fusion.get(), &ours};
    for (int i = 0; i < 2; ++i) {
      QPushButton button(QString::fromLatin1(c.text));
      button.setStyle(styles[i]);
      button.resize(c.size);
      button.setAutoDefault(c.autoDefault);
      button.setDefault(c.isDefault);
      button.setEnabled(c.enabled);
      button.setCheckable(c.checked);
      button.setChecked(c.checked);
      button.setDown(c.down);
      pictures[i] = QImage(c.size * qApp->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
      pictures[i].setDevicePixelRatio(qApp->devicePixelRatio());
      pictures[i].fill(Qt::transparent);
      button.render(&pictures[i]);
    }
    EXPECT_EQ(Difference(pictures[0], pictures[1]), "") << c.text;
  }
}

}  // namespace
}  // namespace platform::qt
