// The font dialogs of the 2D data analysis window: a confirmed dialog sets the global font's
// name, size and style; the text and number fonts recompute the plot margins, also when the
// dialog is cancelled, and the next plot uses them. The print dialog's font buttons move the
// window's margins the same way.
#include <QAction>
#include <QFontDialog>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/forms/SonvexPrint.h"

namespace analysis {
namespace {

// A test arms AnswerFontDialog first and then triggers the action or button, because the click
// does not return until the modal dialog is closed. The results are read from the fonts in
// shell::Globals and the margins in plot::PlotGlobals. Where a test sets a margin to 0 beforehand,
// a value above 0 afterwards shows that it was measured again.
class DataAnalysisFontsTest : public testsupport::DataAnalysisTest {
 protected:
  // Answers the next font dialog with `chosen` (OK) or cancels it; what the dialog took of it
  // (the styles its font list offers) is kept in taken_.
  void AnswerFontDialog(std::optional<QFont> chosen) {
    // The handler runs after this method has returned, so `chosen` is captured by value.
    platform::testsupport::HandleNextModalDialog([this, chosen](QWidget* widget) {
      auto* dialog = qobject_cast<QFontDialog*>(widget);
      // A modal window that is no font dialog is closed too, since it would otherwise block the
      // test; taken_ then keeps its earlier value.
      if (dialog == nullptr || !chosen) {
        widget->close();
        return;
      }
      dialog->setCurrentFont(*chosen);
      // Read back before accepting, because the dialog may settle on another family or style than
      // the one asked for. Expectations compared with taken_ hold whatever fonts are installed.
      taken_ = dialog->currentFont();
      dialog->accept();
    });
  }
  // Packs bold and italic into the bits of the style byte: a bold italic font gives fsBold |
  // fsItalic, a plain one 0.
  static uint8_t StyleOf(const QFont& font) {
    return static_cast<uint8_t>((font.bold() ? platform::fsBold : 0) | (font.italic() ? platform::fsItalic : 0));
  }
  QFont taken_;
};

TEST_F(DataAnalysisFontsTest, EachDialogSetsItsGlobalFontAndOnlyTheAxisFontsMoveTheMargins) {
  struct Case {
    const char* name;
    std::function<void(TDataAnalysis&)> click;
    platform::Font* font;
    bool margins;
  };
  shell::GlobalState& s = shell::Globals;
  QFont big(QStringLiteral("Sans Serif"));
  big.setPointSize(30);
  big.setBold(true);
  big.setItalic(true);
  for (const Case& c : {Case{"text", [](TDataAnalysis& w) { w.Textfont1->trigger(); }, &s.TextFont, true},
                        Case{"number", [](TDataAnalysis& w) { w.Numberfont1->trigger(); }, &s.NumberFont, true},
                        Case{"symbol", [](TDataAnalysis& w) { w.Symbolfont1->trigger(); }, &s.SymbolFont, false},
                        Case{"report", [](TDataAnalysis& w) { w.ReportFont1->trigger(); }, &s.ReportFont, false}}) {
    SCOPED_TRACE(c.name);
    // No dialog here sets a colour, so finding this one unchanged shows that the other attributes
    // of the font are written one by one.
    c.font->color = platform::RgbColor(1, 2, 3);
    // Reset for each case: the margin left by the text case would otherwise make the symbol and
    // report cases fail.
    plot::PlotGlobals.DefaultMarginLeft = 0;
    AnswerFontDialog(big);
    c.click(window_);
    EXPECT_EQ(c.font->size, 30);
    EXPECT_EQ(c.font->name, taken_.family().toStdString());
    EXPECT_EQ(c.font->style, StyleOf(taken_));
    EXPECT_EQ(c.font->color, platform::RgbColor(1, 2, 3));
    EXPECT_EQ(plot::PlotGlobals.DefaultMarginLeft > 0, c.margins);
  }
}

TEST_F(DataAnalysisFontsTest, ACancelledTextFontKeepsTheFontButStillRecomputesTheMargins) {
  const platform::Font before = shell::Globals.TextFont;
  plot::PlotGlobals.DefaultMarginLeft = 0;
  AnswerFontDialog(std::nullopt);
  window_.Textfont1Click();
  EXPECT_EQ(shell::Globals.TextFont, before);
  EXPECT_GT(plot::PlotGlobals.DefaultMarginLeft, 0);
}

TEST_F(DataAnalysisFontsTest, ALargerTextFontReachesTheMarginsAtTheNextPlot) {
  plot::PlotGlobals.AnalysisViewSettings.ShowAxis = true;
  plot::PlotGlobals.ShowAxis = true;
  window_.FormActivate(&window_);
  Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Flat)});
  const int32_t before = plot::PlotGlobals.PlotMarginLeft;
  // The later comparisons need a margin that has really been plotted.
  ASSERT_GT(before, 0);
  QFont big(QString::fromStdString(shell::Globals.TextFont.name));
  // A 10 point font would be asked for at 40 points, enough for the whole-pixel margin to grow
  // visibly.
  big.setPointSize(shell::Globals.TextFont.size * 4);
  AnswerFontDialog(big);
  window_.Textfont1Click();
  EXPECT_EQ(plot::PlotGlobals.PlotMarginLeft, before) << "nothing is replotted";
  window_.Reset1Click(window_.SpeedButton10);
  EXPECT_GT(plot::PlotGlobals.PlotMarginLeft, before);
  // DefaultMarginLeft holds the newly measured margin and PlotMarginLeft the one in use; the
  // replot brings them together.
  EXPECT_EQ(plot::PlotGlobals.PlotMarginLeft, plot::PlotGlobals.DefaultMarginLeft);
}

TEST_F(DataAnalysisFontsTest, ThePrintDialogsAxisFontButtonsMoveTheWindowsMargins) {
  plot::TSonvexPrint dialog;
  QFont big(QString::fromStdString(shell::Globals.TextFont.name));
  big.setPointSize(40);
  struct Case {
    const char* name;
    QPushButton* button;
    platform::Font* font;
    bool margins;
  };
  shell::GlobalState& s = shell::Globals;
  for (const Case& c : {Case{"text", dialog.TextFontButton, &s.TextFont, true},
                        Case{"number", dialog.NumberFontButton, &s.NumberFont, true},
                        Case{"symbol", dialog.SymbolFontButton, &s.SymbolFont, false}}) {
    SCOPED_TRACE(c.name);
    plot::PlotGlobals.DefaultMarginLeft = 0;
    plot::PlotGlobals.DefaultMarginTop = 0;
    // The colour bar's width is recomputed along with the margins, so it is reset and checked like
    // them.
    AnalysisWindow.ColorBarWidth = 0;
    AnswerFontDialog(big);
    c.button->click();
    EXPECT_EQ(c.font->size, 40);
    EXPECT_EQ(plot::PlotGlobals.DefaultMarginLeft > 0, c.margins);
    EXPECT_EQ(plot::PlotGlobals.DefaultMarginTop > 0, c.margins);
    EXPECT_EQ(AnalysisWindow.ColorBarWidth > 0, c.margins);
  }
  // The larger text font widens the margin it measured before.
  plot::PlotGlobals.DefaultMarginLeft = 0;
  // Cancelling keeps the 40 point font but measures again, which gives the wide margin without
  // changing a font.
  AnswerFontDialog(std::nullopt);
  dialog.TextFontButton->click();
  const int32_t wide = plot::PlotGlobals.DefaultMarginLeft;
  QFont small(QString::fromStdString(shell::Globals.TextFont.name));
  small.setPointSize(6);
  AnswerFontDialog(small);
  dialog.TextFontButton->click();
  // The number font still has 40 points, so the smaller margin is due to the text font alone.
  EXPECT_LT(plot::PlotGlobals.DefaultMarginLeft, wide);
}

}  // namespace
}  // namespace analysis
