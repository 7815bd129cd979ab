// The plot options dialog driven offscreen through its controls and handlers: its handler
// rules, applying by change flags and host code, closing, "save in fileheader", palette choice
// with the host's palette, and its fit on the smallest screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// Takes the file addresses the desktop would open, in place of its viewer.
class DesktopViewerStandIn : public QObject {
  Q_OBJECT

 public:
  // Qt calls the handler by its name, so Open has to stay a slot taking a QUrl, and the class
  // needs its Q_OBJECT and the moc include at the end.
  DesktopViewerStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
  ~DesktopViewerStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

// A window that records what the dialog calls in it.
struct RecordingHost {
  // A plain object is enough, because the dialog finds its host by the address of the window
  // passed to FormShow.
  QObject window;
  std::vector<std::string> calls;

  // Each callback adds one word to the list, so a test can compare which calls were made, how
  // often and in what order. The callbacks hold this object's address and may run only while it
  // exists.
  void Register(int32_t code) {
    PlotOptionsHostWindow host;
    host.Window = &window;
    host.CreateAppPalette = [this] { calls.push_back("palette"); };
    host.ResetPlot = [this](QObject*) { calls.push_back("reset"); };
    host.Replot = [this](QObject*) { calls.push_back("replot"); };
    host.ScrollToTop = [this] { calls.push_back("top"); };
    host.ReplotWithNewColors = [this] { calls.push_back("colors"); };
    RegisterPlotOptionsHost(code, host);
  }
};

class PlotOptionsDialogTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    CreateStandardPalettes(false);
    shell::FileHeader.PlotMode = "Pointmode";
    shell::FileHeader.PlotScale = 1;
    shell::Globals.ParameterDir = folder.Path();
    analysisHost = std::make_unique<RecordingHost>();
    analysisHost->Register(HostDataAnalysis);
    // The constructor already reads the globals, as the background box shows, so the palettes, the
    // header and the host are set up before it.
    dialog = std::make_unique<TPlotOptions>();
    PlotOptions = dialog.get();
  }
  void TearDown() override {
    // The global pointer goes first, so that nothing can reach the dialog through it while it is
    // being destroyed. The host is released after the dialog that calls it.
    PlotOptions = nullptr;
    dialog.reset();
    analysisHost.reset();
    PlotStateTest::TearDown();
  }

  // Opened for the 2D window as its options entry does it.
  void OpenForAnalysisWindow() {
    dialog->show();
    dialog->FormShow(dialog.get());
    dialog->FormShow(&analysisHost->window);
    // Calls made to the host while the dialog opens are dropped, so that a test sees just those
    // caused by its own actions.
    analysisHost->calls.clear();
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to: members are destroyed in reverse order, so the
  // prompter is uninstalled before it ceases to exist.
  platform::ScopedPrompter installed{prompter};
  std::unique_ptr<RecordingHost> analysisHost;
  std::unique_ptr<TPlotOptions> dialog;
};

TEST_F(PlotOptionsDialogTest, PlotModeSetsTheWiggleSettings) {
  OpenForAnalysisWindow();
  // Changing the box from code raises the same change signal as a choice by the user, so the
  // handler runs and brings the globals and the other controls into line.
  dialog->PlotmodeBox->setCurrentText("Wigglemode");
  EXPECT_EQ(shell::FileHeader.PlotMode.Str(), "Wigglemode");
  EXPECT_TRUE(PlotGlobals.ShowWiggle);
  EXPECT_EQ(PlotGlobals.NthTrace, 1);
  EXPECT_TRUE(dialog->ShowWiggle->isChecked());
  EXPECT_EQ(dialog->NthTraceEdit->text(), "1");

  dialog->PlotmodeBox->setCurrentText("Pointmode");
  EXPECT_FALSE(PlotGlobals.ShowWiggle);
  // Point mode puts in a step of its own, 10, rather than keeping the 1 left by wiggle mode.
  EXPECT_EQ(PlotGlobals.NthTrace, 10);

  // Trace-header distances keep the wiggle settings in point mode.
  dialog->TraceHeaderDist->setChecked(true);
  // The box already shows "Pointmode", and setting the same text again would signal no change. The
  // way through wiggle mode makes the handler run.
  dialog->PlotmodeBox->setCurrentText("Wigglemode");
  dialog->PlotmodeBox->setCurrentText("Pointmode");
  EXPECT_TRUE(PlotGlobals.ShowWiggle);
  EXPECT_EQ(PlotGlobals.NthTrace, 1);
}

TEST_F(PlotOptionsDialogTest, OrientationBoxesExcludeEachOther) {
  OpenForAnalysisWindow();
  dialog->FlipYAxis->setChecked(true);
  // The later tick wins: the other box is unticked and its option cleared, instead of the new tick
  // being refused.
  dialog->Rotate90Degree->setChecked(true);
  EXPECT_TRUE(PlotGlobals.Rotate90Degree);
  EXPECT_FALSE(PlotGlobals.FlipYAxis);
  EXPECT_FALSE(dialog->FlipYAxis->isChecked());

  dialog->FlipYAxis->setChecked(true);
  EXPECT_TRUE(PlotGlobals.FlipYAxis);
  EXPECT_FALSE(PlotGlobals.Rotate90Degree);
  EXPECT_FALSE(dialog->Rotate90Degree->isChecked());

  // Flipping the X axis also ends a flipped Y axis, so the exclusion covers more than the two
  // boxes tried above.
  dialog->FlipXAxis->setChecked(true);
  EXPECT_FALSE(PlotGlobals.FlipYAxis);
  EXPECT_FALSE(PlotGlobals.Rotate90Degree);
  EXPECT_FALSE(dialog->FlipYAxis->isChecked());

  // The layer-show tool holds the orientation.
  PlotHost.SpeedLayerShowDown = true;
  dialog->Rotate90Degree->setChecked(true);
  EXPECT_FALSE(PlotGlobals.Rotate90Degree);
}

TEST_F(PlotOptionsDialogTest, BackgroundBoxShowsTheItemOfTheTotalBackground) {
  struct Case { platform::Color color; const char* item; };
  // The blue part is the high byte of a colour: 0xFADCCD has FA in blue and CD in red, hence
  // "blue". A colour without an item of its own is shown as "white".
  for (const Case c : {Case{0xC0C0C0, "grey"}, Case{0x123456, "white"}, Case{0xFADCCD, "blue"}}) {
    PlotGlobals.TotalBackgroundColor = c.color;
    // A new dialog is made for each colour, because the box gets its item on construction. The
    // opposite way, from item to colour, is tried on the fixture's dialog below.
    TPlotOptions created;
    EXPECT_EQ(created.BackgroundColorBox->currentText().toStdString(), c.item);
  }
  OpenForAnalysisWindow();
  dialog->BackgroundColorBox->setCurrentText("green");
  EXPECT_EQ(PlotGlobals.TotalBackgroundColor, 0xC0DCC0u);
}

TEST_F(PlotOptionsDialogTest, PointmodeScaleItemsPutOneIntoBothScales) {
  OpenForAnalysisWindow();
  dialog->XScaleEdit->setText("3");
  // The third item switches both axes to pixel scaling. The 3 typed before is discarded, as both
  // pixel scales become 1, and the Y scale can no longer be edited.
  dialog->PointmodeScale->Button(2)->click();
  EXPECT_TRUE(PlotGlobals.PixelsPerTrace);
  EXPECT_TRUE(PlotGlobals.PixelsPerSample);
  EXPECT_EQ(PlotGlobals.XPixelScale, 1);
  EXPECT_EQ(PlotGlobals.YPixelScale, 1);
  EXPECT_FALSE(dialog->YScaleEdit->isEnabled());
}

TEST_F(PlotOptionsDialogTest, ApplyRedrawsTheHostByTheChangeFlags) {
  struct Case {
    const char* change;
    std::function<void(TPlotOptions&)> act;
    std::vector<std::string> calls;
  };
  // A scale change replots and scrolls up, an axis change resets the plot, a gain change just
  // replots, and the cosmetic boxes cause no call from the update. The edit's signal is raised by
  // hand, since setText does not emit textEdited.
  const std::vector<Case> cases = {
      {"cosmetic", [](TPlotOptions& d) { d.ShowWiggle->setChecked(true); d.Grid->setChecked(true); d.FlipXAxis->setChecked(true); }, {}},
      {"scale", [](TPlotOptions& d) { d.XScaleEdit->setText("2"); d.XScaleEdit->textEdited("2"); }, {"palette", "replot", "top"}},
      {"axes", [](TPlotOptions& d) { d.Showaxis->setChecked(false); }, {"palette", "reset"}},
      {"gain", [](TPlotOptions& d) { d.AGCGain->setChecked(true); }, {"palette", "replot"}},
  };
  OpenForAnalysisWindow();
  // The rows run one after another on the same dialog, so each update has to clear its flags. A
  // scale flag left standing would add a replot and a scroll to the row for the axes.
  for (const Case& c : cases) {
    analysisHost->calls.clear();
    c.act(*dialog);
    dialog->UpdateButton->click();
    EXPECT_EQ(analysisHost->calls, c.calls) << c.change;
    // A second update without changes redraws nothing.
    analysisHost->calls.clear();
    dialog->UpdateButton->click();
    EXPECT_TRUE(analysisHost->calls.empty()) << c.change;
  }
  EXPECT_EQ(PlotGlobals.XScale, 2);
  EXPECT_FALSE(PlotGlobals.ShowAxis);
  // The update also passes the axis switch on to the view set of the analysis window, not just to
  // the plot options.
  EXPECT_FALSE(PlotGlobals.AnalysisViewSettings.ShowAxis);
}

TEST_F(PlotOptionsDialogTest, ImportHostOnlyStoresTheSettings) {
  RecordingHost import;
  import.Register(HostNoReplot);
  dialog->show();
  // Showing the dialog for another window changes the host, so the analysis host registered by the
  // fixture must no longer be called.
  dialog->FormShow(&import.window);
  EXPECT_EQ(PlotOptionDialog.PlotOptionsHost, HostNoReplot);
  dialog->XScaleEdit->setText("4");
  dialog->XScaleEdit->textEdited("4");
  dialog->UpdateButton->click();
  EXPECT_EQ(PlotGlobals.XScale, 4);
  EXPECT_TRUE(import.calls.empty());
  EXPECT_TRUE(analysisHost->calls.empty());
  // The change flag is cleared although nothing was redrawn. The values count as applied once they
  // are stored.
  EXPECT_FALSE(PlotOptionDialog.PlotOptionsChanged);
}

TEST_F(PlotOptionsDialogTest, EditWithoutNumberAppliesNothing) {
  OpenForAnalysisWindow();
  dialog->XScaleEdit->setText("7");
  dialog->XScaleEdit->textEdited("7");
  dialog->AmplitudeZeroLevelEdit->setText("x1");
  // The scale edit is valid and flagged as changed, but the bad text in the other edit stops the
  // whole update before the host is called.
  dialog->UpdateButton->click();
  EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"'x1' is not a valid floating point value"});
  EXPECT_TRUE(analysisHost->calls.empty());
  EXPECT_TRUE(PlotOptionDialog.PlotScaleChanged);  // kept for the next apply

  dialog->AmplitudeZeroLevelEdit->setText("0");
  dialog->UpdateButton->click();
  // Nothing was flagged after the failed update, so these calls come from the scale change still
  // waiting from before.
  EXPECT_EQ(analysisHost->calls, (std::vector<std::string>{"palette", "replot", "top"}));
}

// The colour range edits refuse a text that is no number as the scale edits do; the range and
// the scale stay and the edit shows the range again.
TEST_F(PlotOptionsDialogTest, RangeEditsRefuseATextThatIsNoNumber) {
  OpenForAnalysisWindow();
  dialog->PointMinValueEdit->setText("-512");
  // Setting a text from code does not finish the edit, so the signal that starts the check is
  // raised by hand.
  dialog->PointMinValueEdit->editingFinished();
  EXPECT_TRUE(prompter.MessageTexts().empty());
  EXPECT_EQ(PlotGlobals.PointMinValue, -512);
  // Taken after the accepted -512, so that the comparison below sees just what a refused text does
  // to the scale.
  const float scale = shell::FileHeader.PlotScale;
  for (QLineEdit* edit : {dialog->PointMinValueEdit, dialog->PointMaxValueEdit}) {
    prompter.Clear();
    const float min = PlotGlobals.PointMinValue;
    const float max = PlotGlobals.PointMaxValue;
    const QString shown = edit->text();
    edit->setText("abc");
    edit->editingFinished();
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
    EXPECT_EQ(PlotGlobals.PointMinValue, min);
    EXPECT_EQ(PlotGlobals.PointMaxValue, max);
    EXPECT_EQ(shell::FileHeader.PlotScale, scale);
    EXPECT_EQ(edit->text(), shown);
  }
}

TEST_F(PlotOptionsDialogTest, EscapeClosesAndAppliesLikeCloseWithOneDewowWarning) {
  // Both ways of closing run on the same dialog, which is opened again for the second round. The
  // button goes first and sets the pattern the key has to match.
  for (const bool escape : {false, true}) {
    OpenForAnalysisWindow();
    prompter.Clear();
    dialog->Dewow->setChecked(true);
    dialog->DewowEdit->setText("0");
    if (escape) {
      // The key event is sent straight to the dialog, so the test does not depend on which control
      // has the focus.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(dialog.get(), &key);
    } else {
      dialog->ClosePlotOptions->click();
    }
    EXPECT_FALSE(dialog->isVisible()) << escape;
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{"dewow activated but timerange has been set to 0 - please change"})
        << escape;
    // The warning does not hold back the change: the host is redrawn once and the dialog is closed
    // all the same.
    EXPECT_EQ(analysisHost->calls, (std::vector<std::string>{"palette", "replot"})) << escape;
    // The box must be off before the next round, or ticking it again would be no change and would
    // raise no signal.
    dialog->Dewow->setChecked(false);
  }
}

TEST_F(PlotOptionsDialogTest, SaveInFileheaderWritesTheHeaderOnlyWithAProfile) {
  OpenForAnalysisWindow();
  dialog->WiggleClipEdit->setText("33");
  // Without a profile in the header the button does nothing: the dialog stays open and the edits
  // are left unread.
  dialog->SaveWithinFileheader->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(shell::FileHeader.WiggleClip, 0);  // not even read

  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = 5;
  h.NumberOfSamples = 10;
  h.OutputHeaderFileName = folder / "LINE1.00R";
  // A header file is written first, with the wiggle clip still 0. The 33 found at the end can
  // therefore have got into the file only through the button.
  ASSERT_TRUE(shell::WriteFileHeader(false));
  h.HeaderFileName4 = h.OutputHeaderFileName;
  dialog->SaveWithinFileheader->click();
  EXPECT_FALSE(dialog->isVisible());

  // Cleared in memory before reading, so that the value checked next has to come from the file.
  h.WiggleClip = 0;
  h.HeaderFileName = folder / "LINE1.00R";
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  EXPECT_EQ(h.WiggleClip, 33);
}

TEST_F(PlotOptionsDialogTest, AnotherPaletteRebuildsTheHostPaletteAndReplotsOffPaletteDisplays) {
  OpenForAnalysisWindow();
  shell::Display.DisplayBitsPerPixel = 24;
  // Chosen in the box, the first item makes palette 1 current and loads its colours into the
  // colour table. The host then gets its palette before it is asked to draw with it.
  dialog->PredefinedPalettes->setCurrentIndex(0);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 1);
  EXPECT_EQ(Palettes.ColorTable.Entry(100), platform::RgbColor(Palettes.ColorPalettes[1].Red[100],
                                                                Palettes.ColorPalettes[1].Green[100],
                                                                Palettes.ColorPalettes[1].Blue[100]));
  EXPECT_EQ(analysisHost->calls, (std::vector<std::string>{"palette", "colors"}));

  analysisHost->calls.clear();
  // At 8 bits per pixel the host rebuilds its palette and no replot follows. At 24 bits the drawn
  // colours do not depend on the palette, so the picture has to be drawn again.
  shell::Display.DisplayBitsPerPixel = 8;
  dialog->PredefinedPalettes->setCurrentIndex(4);
  EXPECT_EQ(analysisHost->calls, std::vector<std::string>{"palette"});
}

TEST_F(PlotOptionsDialogTest, NoPaletteBeyondFifty) {
  OpenForAnalysisWindow();
  // Raising the counter is enough to reach the limit, and no palettes have to be created for it.
  Palettes.ColorPaletteCount = MaxColorPalettes;
  dialog->NewPaletteButton->click();
  EXPECT_EQ(prompter.LastMessageText(), "max.number of palettes reached");

  prompter.Clear();
  platform::testsupport::TextQuestion shown;
  // The answer is prepared before the click, because the click does not return until the question
  // has been answered. Saving under a new name has to meet the same limit as the button for a new
  // palette.
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("brand new"), shown);
  dialog->SavePalette->click();
  EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"max.number of palettes reached"});
  EXPECT_EQ(Palettes.ColorPaletteCount, MaxColorPalettes);
}

TEST_F(PlotOptionsDialogTest, ColourEditAskedForAPaletteNameOnApply) {
  OpenForAnalysisWindow();
  dialog->RemoveColor->click();
  // With colour removal switched on, a press at 20 on the colour image turns entry 6 of the table
  // white. That changes the working table and marks it as edited, and no palette is stored yet.
  dialog->ColorsImageMouseDown(20);
  EXPECT_TRUE(PlotOptionDialog.ColorTableEdited);
  EXPECT_EQ(Palettes.ColorTable.Entry(6), platform::clWhite);
  platform::testsupport::TextQuestion shown;
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("whitened"), shown);
  dialog->UpdateButton->click();
  EXPECT_EQ(shown.prompt.toStdString(), "enter name of actual color palette");
  // The edited table is added as palette 7 behind the six already there and becomes the current
  // one. Its entry 6 holds the white set above, so the edit itself was stored and not a copy of
  // the old palette.
  EXPECT_EQ(Palettes.ColorPaletteCount, 7);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 7);
  EXPECT_EQ(Palettes.ColorPalettes[7].Name.View(), "whitened");
  EXPECT_EQ(static_cast<int32_t>(Palettes.ColorPalettes[7].Number), 7);
  EXPECT_EQ(Palettes.ColorPalettes[7].Red[6], 255);
  // Cleared once the palette is stored. A flag left standing would mark the table as still edited
  // at the next update.
  EXPECT_FALSE(PlotOptionDialog.ColorTableEdited);
}

TEST_F(PlotOptionsDialogTest, GroupsShowTheirOwnColours) {
  OpenForAnalysisWindow();
  struct Case {
    QWidget* group;
    platform::Color colour;
  };
  const Case cases[] = {{dialog->Plotsettings, platform::clGradientInactiveCaption},
                        {dialog->WiggleGroupBox, platform::clGradientActiveCaption},
                        {dialog->Plotsuboptions, platform::clMoneyGreen},
                        {dialog->ControlPanel, platform::clAqua}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group->objectName().toStdString());
    // The group is drawn into an image, so the colour is checked as it is painted and not as it is
    // set in a property.
    const QImage drawn = c.group->grab().toImage();
    // The corner beside the caption, outside the frame the style draws.
    EXPECT_EQ(drawn.pixel(drawn.width() - 1, 0),
              qRgb(platform::RedOf(c.colour), platform::GreenOf(c.colour), platform::BlueOf(c.colour)));
  }
}

TEST_F(PlotOptionsDialogTest, HelpShowsTheProgramsHelpFileWhenItExists) {
  const std::string savedHelpFile = shell::Globals.HelpFile;
  DesktopViewerStandIn viewer;
  OpenForAnalysisWindow();
  shell::Globals.HelpFile = folder.Path() + "/SonvexW.CHM";
  dialog->HelpButton->click();
  // The help file does not exist yet, so the click must not open anything.
  EXPECT_TRUE(viewer.opened.empty());
  // The unnamed stream is closed at the end of this statement, so the file is complete on disk
  // before the next click.
  std::ofstream(shell::Globals.HelpFile) << "help";
  dialog->HelpButton->click();
  ASSERT_EQ(viewer.opened.size(), 1U);
  // The path is held as bytes in a std::string. decodeName turns it into Qt's text in the encoding
  // used for file names, which keeps the comparison right for a folder with other than plain
  // letters.
  EXPECT_EQ(viewer.opened[0], QUrl::fromLocalFile(QFile::decodeName(shell::Globals.HelpFile.c_str())));
  shell::Globals.HelpFile = savedHelpFile;
}

TEST_F(PlotOptionsDialogTest, FitsTheSmallestScreenWithWholeCaptions) {
  OpenForAnalysisWindow();
  platform::testsupport::ExpectFitsWithWholeCaptions(*dialog);
}

}  // namespace
}  // namespace plot

#include "PlotOptionsDialogTest.moc"
