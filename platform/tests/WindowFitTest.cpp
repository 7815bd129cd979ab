// The caption check finds a caption that its control cuts, and passes the same control at the
// size its own style asks for.
#include "platform/testing/WindowFit.h"

#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace platform::testsupport {
namespace {

// A kind of control with its name for failure messages. The control is made as a child of the
// parent, which then owns and deletes it.
struct ControlCase {
  const char* kind;
  std::function<QWidget*(QWidget* parent, const QString& text)> make;
};

const ControlCase Controls[] = {
    {"label", [](QWidget* p, const QString& t) { return new QLabel(t, p); }},
    {"push button", [](QWidget* p, const QString& t) { return new QPushButton(t, p); }},
    {"check box", [](QWidget* p, const QString& t) { return new QCheckBox(t, p); }},
    {"radio button", [](QWidget* p, const QString& t) { return new QRadioButton(t, p); }},
    {"tool button",
     [](QWidget* p, const QString& t) {
       // QToolButton has no constructor that takes a text.
       auto* button = new QToolButton(p);
       button->setText(t);
       return button;
     }},
    {"group box", [](QWidget* p, const QString& t) { return new QGroupBox(t, p); }},
};

// A window with one control of the kind holding `text`, `width` pixels wide (its own size
// when 0), shown.
std::unique_ptr<QWidget> WindowWith(const ControlCase& kind, const QString& text, int width) {
  auto window = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window.get());
  QWidget* control = kind.make(window.get(), text);
  // The check names a control by its object name, and the tests look for this one.
  control->setObjectName(QStringLiteral("Probe"));
  if (width > 0) control->setFixedWidth(width);
  layout->addWidget(control);
  // The stretch takes up the spare height, so the control is not pulled taller than it asks for.
  layout->addStretch(1);
  window->show();
  return window;
}

TEST(WindowFitTest, CaptionCutByItsControlIsNamedWithItsTextAndWidths) {
  for (const ControlCase& kind : Controls) {
    SCOPED_TRACE(kind.kind);
    // At 40 pixels the caption fits in none of the kinds. The ampersand marks the shortcut letter
    // and is part of the reported text.
    const auto window = WindowWith(kind, QStringLiteral("traveltime &analysis"), 40);
    const std::vector<std::string> cut = CutCaptions(*window);
    ASSERT_EQ(cut.size(), 1u);
    // Only the fixed words are compared, because the widths depend on the font and style in use.
    EXPECT_NE(cut[0].find("Probe \"traveltime &analysis\" needs "), std::string::npos) << cut[0];
    EXPECT_NE(cut[0].find(", has "), std::string::npos) << cut[0];
  }
}

TEST(WindowFitTest, CaptionsAtTheirOwnSizeAreWhole) {
  for (const ControlCase& kind : Controls) {
    // The single letter covers very narrow controls. The two lines must be measured one by one:
    // taken as a single line they would seem wider than the control.
    for (const QString& text : {QStringLiteral("traveltime &analysis"), QStringLiteral("W"),
                                QStringLiteral("two\nlines of a caption")}) {
      SCOPED_TRACE(std::string(kind.kind) + ": " + text.toStdString());
      const auto window = WindowWith(kind, text, 0);
      EXPECT_TRUE(CutCaptions(*window).empty());
    }
  }
}

TEST(WindowFitTest, HiddenControlsAndWrappedLabelsAreNotChecked) {
  QWidget window;
  auto* hidden = new QPushButton(QStringLiteral("a caption much wider than its button"), &window);
  hidden->setFixedWidth(20);
  // An explicit hide keeps the button hidden when its window is shown.
  hidden->hide();
  auto* wrapped = new QLabel(QStringLiteral("a caption much wider than its label"), &window);
  // A wrapped label breaks its text into lines, so being narrower than the whole text does not
  // mean that it is cut.
  wrapped->setWordWrap(true);
  wrapped->setFixedWidth(60);
  window.show();
  EXPECT_TRUE(CutCaptions(window).empty());
}

}  // namespace
}  // namespace platform::testsupport
