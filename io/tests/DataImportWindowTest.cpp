// The data import dialog as a window: its settings survive the settings file, it shows the
// template header of the last import, restores the shown profile's header when it closes, ends
// a command-line import at the first mouse movement, fits the smallest screen and paints its
// groups in their colours.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cstdlib>
#include <string>
#include <vector>

#include "io/tests/DataImportFixture.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/project/ProjectState.h"
#include "app/settingsfile/GlobalIniFile.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

using testsupport::DataImportTest;

// Adds a folder and a writer for profile headers to the dialog fixture. No format or sequence is
// preset here; a test that needs one chooses it.
class DataImportWindowTest : public DataImportTest {
 protected:
  // A profile header with time increment `timeIncrement` written to `path`; the header globals
  // are back at their defaults afterwards.
  void WriteHeader(const std::string& path, float timeIncrement, const char* timeDimension) {
    // Starting from the defaults keeps values of an earlier step out of the file. Resetting at the
    // end means that a value found in the globals later was read back from the file.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeIncrement = timeIncrement;
    shell::FileHeader.NumberOfSamples = 100;
    shell::FileHeader.TimeDimension = timeDimension;
    shell::FileHeader.DistanceDimension = "METER";
    // The comment is held in two fields. Both are filled so that a test can see both being
    // emptied.
    shell::FileHeader.CommentText[1] = "old comment";
    shell::FileHeader.CommentLines[1] = "old comment";
    shell::FileHeader.OutputHeaderFileName = path;
    // In a helper an ASSERT leaves only the helper; the test is marked as failed but carries on.
    ASSERT_TRUE(shell::WriteFileHeader(false));
    shell::SetFileHeaderDefaults();
  }

  platform::testsupport::TempFolder folder_;
};

TEST_F(DataImportWindowTest, TheImportSettingsSurviveTheSettingsFile) {
  // Refers to the first dialog and must not be used after window_.reset() below.
  TDataImport& w = *window_;
  ChooseFormat("RADAN");
  w.SwapBytesBoolean->setChecked(true);
  w.ReadStartTimeBoolean->setChecked(true);
  w.ReadCoordinates->setChecked(true);
  w.ApplyProcessingFlow->setChecked(true);
  w.ReverseDotSearch->setChecked(true);
  w.MinMarkerEdit->setText(QStringLiteral("1000"));
  w.MaxMarkerEdit->setText(QStringLiteral("2000"));
  w.GPSLatitudeCoordinate->SetItemIndex(0);
  // The format is changed before saving, so the marker limits entered under RADAN have to survive
  // although another format is the one stored.
  ChooseFormat("FREE XXBIT");
  w.FileHeaderEdit->setText(QStringLiteral("512"));
  w.TraceHeaderEdit->setText(QStringLiteral("32"));
  // Moves the values from the controls into the settings; the file is written from those and knows
  // nothing of the dialog.
  ASSERT_TRUE(w.ApplyControls());
  const std::string ini = folder_ / "Sonvexw.Ini";
  ASSERT_TRUE(shell::WriteGlobalIniFile(ini));

  // A fresh start reads the file and the new dialog shows the settings.
  window_.reset();
  platform::ResetSharedState();
  shell::ReadGlobalIniFile(ini);
  window_ = std::make_unique<TDataImport>();
  window_->FormCreate();
  window_->FormShow();
  TDataImport& fresh = *window_;
  EXPECT_EQ(fresh.InputFormatBox->currentText().toStdString(), "FREE XXBIT");
  EXPECT_TRUE(fresh.SwapBytesBoolean->isChecked());
  EXPECT_TRUE(fresh.ReadStartTimeBoolean->isChecked());
  EXPECT_TRUE(fresh.ReadCoordinates->isChecked());
  EXPECT_FALSE(fresh.ReadTraceInc->isChecked());  // excluded by the coordinates
  EXPECT_TRUE(fresh.ApplyProcessingFlow->isChecked());
  EXPECT_EQ(Text(fresh.FileHeaderEdit), "512");
  EXPECT_EQ(Text(fresh.TraceHeaderEdit), "32");
  // With FREE XXBIT shown, the limits are checked in the settings; the edits are checked after
  // RADAN has been chosen again.
  EXPECT_EQ(ImportSettings.MinMarkerValue, 1000);
  EXPECT_EQ(ImportSettings.MaxMarkerValue, 2000);
  ChooseFormat("RADAN");
  EXPECT_EQ(Text(fresh.MinMarkerEdit), "1000");
  EXPECT_TRUE(fresh.ReverseDotSearch->isChecked());
  EXPECT_EQ(fresh.GPSLatitudeCoordinate->ItemIndex(), 0);
  // The UTM group was not touched. Its index 1 beside the 0 of the GPS group shows that the two
  // are stored separately.
  EXPECT_EQ(fresh.UTMLatitudeCoordinate->ItemIndex(), 1);
}

TEST_F(DataImportWindowTest, ShowingTakesTheLastImportsHeaderAsTemplateWithoutItsComments) {
  shell::Globals.ProjectDir = folder_.Path();
  platform::CreateFolder(folder_ / "ROHDATA");
  // The template is looked for under this name in ROHDATA of the project, so both must exist
  // before show(). A length as time dimension is given on purpose, to bring up the message checked
  // below.
  WriteHeader(folder_ / "ROHDATA/MESSROH.PAR", 0.4F, "METER");
  window_->show();
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.4F);
  EXPECT_TRUE(shell::FileHeader.CommentText[1].empty());
  EXPECT_TRUE(shell::FileHeader.CommentLines[1].Empty());
  EXPECT_EQ(prompter_.LastMessageText(),
            "timedimesion ist actually set to METER - please control if this is correct");
  // Showing the window loads the header; the edits are compared after activation, which is called
  // directly here.
  window_->FormActivate();
  EXPECT_EQ(Text(window_->TimeIncrementEdit), "0.4");
  EXPECT_EQ(window_->CommentMemo->toPlainText().trimmed().toStdString(), "");
}

TEST_F(DataImportWindowTest, ClosingRestoresTheHeaderOfTheProfileShownInThe2DWindow) {
  const std::string data = folder_ / "LINE1.00T";
  WriteHeader(folder_ / "LINE1.00R", 0.8F, "ns");
  // Set after WriteHeader(), which puts the header globals back to their defaults. The data file
  // itself is never written: restoring needs just the header, whose name ends in R where the data
  // file ends in T.
  shell::FileHeader.DataFileNames[1] = data;
  window_->TimeIncrementEdit->setText(QStringLiteral("0.1"));

  bool shown = false;
  // Captures the flag by reference, so changing it below is enough to make the 2D window count as
  // shown.
  ImportHandOver.AnalysisWindowShown = [&shown] { return shown; };
  // Without a 2D window, closing leaves the 0.1 from the edit in the header. The second close
  // finds the same 0.1 there and has to replace it with the 0.8 from the file.
  window_->FormClose();
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.1F);  // the 2D window is hidden

  shown = true;
  window_->FormClose();
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.8F);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, folder_ / "LINE1.00R");
}

TEST_F(DataImportWindowTest, ACommandLineImportClosesAtTheFirstMouseMovement) {
  ImportConversion.DirectImportFormatCode = 20;
  ImportRun.ImportBaseName = "X.SGY";
  window_->show();
  EXPECT_EQ(ImportSettings.InputFormatName.Str(), "SEGY");
  EXPECT_EQ(shell::FileHeader.DataFormat, 3);
  EXPECT_EQ(shell::FileHeader.FileNameSpec.Str(), "original name");
  ASSERT_TRUE(window_->isVisible());

  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // The movement goes to a child panel and not to the window, since that is where the mouse
  // normally is. The window has to notice it all the same.
  QApplication::sendEvent(window_->ControlPanel, &move);
  EXPECT_FALSE(window_->isVisible());
  // The code back at 0 is what makes the next show an ordinary one.
  EXPECT_EQ(ImportConversion.DirectImportFormatCode, 0);

  // The next show is an ordinary one, and mouse movements do nothing.
  window_->show();
  QApplication::sendEvent(window_.get(), &move);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(DataImportWindowTest, TheReportsFirstDisplayIsAsWideAsTheLaterOnes) {
  shell::Globals.ProjectDir = folder_.Path();
  const std::vector<std::string> lines = {
      "Report for digital converion on file " + folder_.Path() + "/IMPORT.REP",
      "  outputfile: " + folder_.Path() + "/ROHDATA/PROFILE1.DAT",
      "  traces: 3000 -  traceincrement:     0.0500",
  };
  std::string report;
  // Pads each line with blanks to 160 characters. A line must not be longer than that, because the
  // difference is unsigned and would wrap around. The list is expected to show the text without
  // the padding.
  for (const std::string& line : lines) report += line + std::string(160 - line.size(), ' ') + "\r\n";
  folder_.Write("IMPORT.REP", report);
  window_->show();
  const auto listed = [this] {
    std::vector<std::string> items;
    for (int row = 0; row < window_->ListBox1->count(); ++row) items.push_back(window_->ListBox1->item(row)->text().toStdString());
    return items;
  };

  window_->ShowImportReport();
  const std::vector<std::string> first = listed();
  // Leaves the report, so that the second call has to build and lay out the list again.
  window_->ExitListBox1Click();
  window_->ShowImportReport();

  EXPECT_EQ(first, lines) << "no line of the report is split";
  EXPECT_EQ(listed(), first);
}

TEST_F(DataImportWindowTest, FitsTheSmallestScreenWithWholeCaptions) {
  for (const char* format : {"SEGY", "RADAN", "IDS", "FREE XXBIT"}) {
    SCOPED_TRACE(format);
    ChooseFormat(format);
    // The controls shown depend on the format, so the size is worked out anew after each choice.
    window_->adjustSize();
    platform::testsupport::ExpectFitsWithWholeCaptions(*window_);
  }
}

TEST_F(DataImportWindowTest, PaintsItsGroupsInTheirColours) {
  ChooseFormat("SEGY");
  window_->show();
  window_->adjustSize();
  const QImage picture = window_->grab().toImage();
  // The corner of a group above its frame line, where only its background is painted.
  auto colourIn = [&](const QWidget* group) {
    // The point is relative to the group and has to be converted to window coordinates, because
    // the picture shows the whole window.
    const QPoint point = group->mapTo(window_.get(), QPoint(1, 1));
    // The picture is in device pixels: at a ratio of 2, the point (10, 20) lies at (20, 40).
    return picture.pixelColor(point * picture.devicePixelRatio());
  };
  EXPECT_EQ(colourIn(window_->ControlPanel), QColor(0, 255, 255));
  EXPECT_EQ(colourIn(window_->HeaderInput), QColor(192, 220, 192));
  EXPECT_EQ(colourIn(window_->SpecialInput), QColor(215, 228, 242));
  // The picture is saved only if the variable is set; the checks do not depend on it.
  if (const char* dir = std::getenv("SV_SCREENSHOT_DIR")) picture.save(QString::fromLocal8Bit(dir) + "/import.png");
}

}  // namespace
}  // namespace io
