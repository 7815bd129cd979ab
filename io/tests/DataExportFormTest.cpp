// The data export window: its controls show and set the export state, the option controls follow
// the chosen format, the file choice and the run go through its handlers, and it fits the screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/settingsfile/GlobalIniFile.h"
#include "headers/IoState.h"
#include "io/export/ExportProgressList.h"
#include "io/forms/DataExport.h"
#include "platform/Canvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

// The tests set the global export, plot and shell state, create the window from it, then work its
// controls and call its handlers directly. The file dialogs take their answers from a queue in the
// prompter, in the order they were queued, and an empty answer stands for a cancelled choice. The
// window's three writers are replaced by recorders, so a run goes through the real choice of files
// and output names but writes no export file; calls_ keeps what the writers were given.
class DataExportFormTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    project_ = folder_ / "proj";
    shell::Globals.ProjectDir = project_;
    // The empty entry creates the project folder itself and must come before its subfolders.
    for (const char* sub : {"", "/ROHDATA", "/PROCDATA", "/ASCII", "/LINEDATA"}) {
      platform::CreateFolder(project_ + sub);
    }
  }

  // A window created from the export state as it stands, its writers recording.
  std::unique_ptr<TDataExportForm> NewForm() {
    auto form = std::make_unique<TDataExportForm>();
    // In the order of the Writers members: record formats, text formats, pictures. The recorders
    // hold this fixture's pointer, so the window must not outlive the test.
    form->Writers = {[this](const std::string& file, int32_t code) { return Note("record", file, code); },
                     [this](const std::string& file, int32_t code) { return Note("ascii", file, code); },
                     [this](const std::string& file) {
                       plot::PlotGlobals.FlipYAxis = !plot::PlotGlobals.FlipYAxis;  // as the picture export does
                       pickFilesSeen_ = plot::PlotHost.ChosenPickFiles;
                       return Note("bitmap", file, 0);
                     }};
    return form;
  }

  // Adds a line such as "record 10 <input> -> <output>". The output name is taken from ExportRun
  // at the moment of the call, so it is the one the run has set for this file; true reports
  // success to the run.
  bool Note(const std::string& writer, const std::string& file, int32_t code) {
    calls_.push_back(writer + " " + std::to_string(code) + " " + file + " -> " + ExportRun.OutputFileName);
    return true;
  }

  static void Choose(TDataExportForm& form, const char* format) {
    form.OutputFormatBox->setCurrentText(QString::fromLatin1(format));
    // Called by hand so that the format change is handled before Choose returns. A box that can't
    // be edited ignores a text it doesn't list, so a misspelt format would leave the earlier
    // choice in place.
    form.OutputFormatBoxChange();
  }

  std::string LineProfile() {
    // The profile is written from the header globals, so they start from defaults and not from
    // what a test has set.
    shell::SetFileHeaderDefaults();
    const std::string path = WriteProfile("proj/PROCDATA/LINE1.00T", {.traces = 3, .samples = 4},
                                          [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
    // Takes the profile's counts out of the globals again. A test that later finds 3 traces there
    // knows that they were read from the file.
    shell::SetFileHeaderDefaults();
    return path;
  }

  std::string project_;
  std::vector<std::string> calls_;
  // A copy of the pick files as the picture writer found them, needed because the list is empty
  // again after the run.
  std::vector<std::string> pickFilesSeen_;
};

// The option controls each format shows, and whether it enables the coordinate scaling.
TEST_F(DataExportFormTest, TheFormatChoiceShowsItsOptions) {
  struct Case {
    const char* format;
    std::vector<const char*> shown;
    bool scaling;
  };
  // The order matters: one window goes through all the cases, and PULSEEKKO leaves the coordinate
  // scaling as the format before it did. It therefore stands once after a format that enables it
  // and once after one that disables it.
  const std::vector<Case> cases = {
      {"SEGY", {"SegyGroupBox"}, true},
      {"SEGY-DOS", {"SegyGroupBox"}, true},
      {"PULSEEKKO", {"PulseEkkoGroupBox", "InputScaling", "InputScalingEdit"}, true},  // kept from SEGY-DOS
      {"SEG2", {}, false},
      {"PULSEEKKO", {"PulseEkkoGroupBox", "InputScaling", "InputScalingEdit"}, false},  // kept from SEG2
      {"RADAN 16Bit", {"InputScaling", "InputScalingEdit"}, false},
      {"MALA RD3", {"InputScaling", "InputScalingEdit"}, false},
      {"RADAN 32Bit", {}, false},
      {"ASCII-3COLUMS", {"AsciiColums", "ASCII3ColumsGroupBox"}, false},
      {"ASCII-4COLUMS", {"AsciiColums"}, false},
      {"ASCII-GEOSOFT_XYZ", {"AsciiColums", "AsciiGeosoft"}, true},
      {"ASCII-GRD", {"ASCIIGrdSorting"}, true},
      {"ASCII-3D_DATA", {"AsciiOutput"}, false},
      {"BITMAP", {"BitmapInput"}, false},
  };
  const std::vector<const char*> options = {"SegyGroupBox", "PulseEkkoGroupBox", "InputScaling", "InputScalingEdit",
                                            "AsciiColums",  "ASCII3ColumsGroupBox", "AsciiGeosoft", "ASCIIGrdSorting",
                                            "AsciiOutput",  "BitmapInput"};
  auto form = NewForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Choose(*form, c.format);
    for (const char* name : options) {
      // Compares the text, since two equal const char* literals need not have the same address.
      const bool expected = std::ranges::any_of(c.shown, [name](const char* s) { return std::string(s) == name; });
      // The window is not shown in this test, so isVisible would be false for every control;
      // isHidden tells whether the control itself was hidden.
      EXPECT_EQ(!form->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(), expected) << name;
    }
    EXPECT_EQ(form->ScalingFactorEdit->isEnabled(), c.scaling);
    EXPECT_EQ(form->ScalingFactorLabel->isEnabled(), c.scaling);
    EXPECT_EQ(ExportSettings.ExportOutputFormat, c.format);
  }
}

TEST_F(DataExportFormTest, ControlsShowTheExportStateAndKeepItCurrent) {
  // These values differ from one another in kind, a flag, an index, a text and a plot setting, and
  // must be in place before the window reads them in NewForm.
  ExportControls.SegyIbmFormat = false;
  ExportControls.ASCIIGrdSorting = 0;
  ExportControls.Ascii3DcolumsHeader = "x y z";
  plot::PlotHost.ShowPicksBox = true;
  auto form = NewForm();
  EXPECT_FALSE(form->SEGY_Ibm_format->isChecked());
  EXPECT_EQ(form->ASCIIGrdSorting->ItemIndex(), 0);
  EXPECT_EQ(form->Ascii3DcolumsHeader->text(), "x y z");
  EXPECT_TRUE(form->ShowPicksBox->isChecked());

  // From here no handler is called: the change of a control alone has to reach the state.
  form->SEGY_Ibm_format->setChecked(true);
  form->StorePickValues->setChecked(true);
  form->DepthOutput->SetItemIndex(2);
  form->BitmapFormatGroup->SetItemIndex(1);
  form->AltitudeReferenceEdit->setText("12.5");
  form->ShowPicksBox->setChecked(false);
  form->FileFilterEdit->setText("*.03t");

  const ExportControlsState& c = ExportControls;
  EXPECT_TRUE(c.SegyIbmFormat);
  EXPECT_TRUE(c.StorePickValues);
  EXPECT_EQ(c.DepthOutput, 2);
  EXPECT_EQ(c.BitmapFormat, 1);
  EXPECT_EQ(c.AltitudeReferenceEdit, "12.5");
  EXPECT_FALSE(plot::PlotHost.ShowPicksBox);
  EXPECT_EQ(shell::FileFilters.ProcessingFileFilter, "*.03t");
}

TEST_F(DataExportFormTest, ReadExportOptionsTakesTheEditsIntoTheSettings) {
  auto form = NewForm();
  // A format that shows the input scaling, which is among the edits read below.
  Choose(*form, "PULSEEKKO");
  // Out of range on purpose: 250 is taken as 100, and the -2 below as 1.
  form->ScalingFactorEdit->setText("250");
  form->InputScalingEdit->setText("-2");
  form->XScaleEdit->setText("2.5");
  form->ThresholdEdit->setText("-");  // half typed: kept
  form->XSizeEdit->setText("800");
  form->YSizeEdit->setText("");

  form->ReadExportOptions();

  EXPECT_EQ(ExportOptions.CoordinateScaling, 100);
  EXPECT_EQ(ExportOptions.DataScaling, 1);
  // The input scaling edit is corrected during the read itself; the coordinate scaling edit
  // follows when the panel is laid out again.
  EXPECT_EQ(form->InputScalingEdit->text(), "1");
  EXPECT_EQ(ExportOptions.GeosoftXScale, 2.5F);
  EXPECT_EQ(ExportOptions.GeosoftThreshold, 0);
  EXPECT_EQ(ExportSettings.ExportBitmapWidth, 800);
  EXPECT_EQ(ExportSettings.ExportBitmapHeight, 0);
  EXPECT_EQ(ExportSettings.ExportOutputFormat, "PULSEEKKO");
  // Shown back the next time the options are laid out.
  form->UpdateFormatPanel();
  EXPECT_EQ(form->ScalingFactorEdit->text(), "100");
}

TEST_F(DataExportFormTest, TheOutputFormatSurvivesTheSettingsFile) {
  const std::string ini = folder_ / "Sonvexw.Ini";
  {
    auto form = NewForm();
    Choose(*form, "ASCII-GRD");
  }
  ASSERT_TRUE(shell::WriteGlobalIniFile(ini));
  // Wipes the format from memory, so that it can come back only from the file.
  ExportSettings = {};
  shell::ReadGlobalIniFile(ini);

  auto form = NewForm();
  EXPECT_EQ(form->OutputFormatBox->currentText(), "ASCII-GRD");
  // The options of the restored format are laid out on creation, without a call of the change
  // handler.
  EXPECT_FALSE(form->ASCIIGrdSorting->isHidden());
}

TEST_F(DataExportFormTest, TheBitmapOptionsFollowSizeAndAxis) {
  shell::FileHeader.VelocityDimension = "m/ns";
  plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  auto form = NewForm();
  Choose(*form, "BITMAP");
  form->XSizeEdit->setText("960");
  // 960 pixels at 96 dpi are 10 inches, which is 25.4 cm.
  EXPECT_EQ(form->XSizeInCm->text(), "size in cm (96 dpi): 25.4");
  EXPECT_EQ(form->VelocityLabel->text(), "with v[m/ns]: 0.1");

  // A time axis without depth axis: no scale relation.
  form->AutoSize->setChecked(false);
  EXPECT_FALSE(form->ScaleRelationship->isEnabled());
  EXPECT_TRUE(form->XSizeEdit->isEnabled());

  // The plot flag is set first, because a change of the global alone doesn't update the window;
  // the check box in the next line does.
  plot::PlotGlobals.DepthAxis = true;
  form->AutoSize->setChecked(true);
  EXPECT_TRUE(form->ScaleRelationship->isEnabled());
  // Automatic size locks the height until the scale relation is chosen, and then the same edit
  // takes the relation instead of a height.
  EXPECT_FALSE(form->YSizeEdit->isEnabled());
  form->ScaleRelationship->setChecked(true);
  EXPECT_TRUE(form->YSizeEdit->isEnabled());
  EXPECT_EQ(form->YSizeLabel->text(), "scale[relation-1:?]");
  EXPECT_EQ(form->YSizeEdit->toolTip(), "enter the relation scale for the y-axis");

  plot::PlotGlobals.DepthAxis = false;
  // No control has changed, so the panel has to be told to look at the depth axis again. Without
  // the axis it also takes back the checked scale relation.
  form->UpdateFormatPanel();
  EXPECT_FALSE(form->ScaleRelationship->isChecked());
  EXPECT_EQ(form->YSizeLabel->text(), "YSize:");
}

TEST_F(DataExportFormTest, StartChoosesTheFilesAsTheFolderChoiceSays) {
  auto form = NewForm();
  Choose(*form, "SEGY");
  // Exporting with the original header limits the choice to one file, as dialogs[0] shows.
  form->Segy_LoadOriginalHeader->setChecked(true);
  prompter_.QueueOpenFiles({});
  form->StartButtonClick();

  Choose(*form, "SEG2");
  // The second entry is the folder of processed profiles, PROCDATA.
  form->Filepath->setCurrentIndex(1);
  form->FileFilterEdit->setText("*.dat");
  prompter_.QueueOpenFiles({});
  form->StartButtonClick();

  form->FileFilterEdit->setText("*.01T");
  prompter_.QueueOpenFiles({});
  form->StartButtonClick();

  const std::vector<platform::FileDialogRequest>& dialogs = prompter_.FileDialogs();
  ASSERT_EQ(dialogs.size(), 3U);
  EXPECT_EQ(dialogs[0].folder, project_ + "/ROHDATA");
  EXPECT_EQ(dialogs[0].filter, "rohdata - filter|*.dat");
  EXPECT_EQ(dialogs[0].fileName, "*.dat");
  EXPECT_FALSE(dialogs[0].multiSelect);  // one template file per run
  EXPECT_EQ(dialogs[1].folder, project_ + "/PROCDATA");
  EXPECT_EQ(dialogs[1].filter, "procdata - filter |*.??t");
  EXPECT_EQ(dialogs[1].filterIndex, 2);
  EXPECT_TRUE(dialogs[1].multiSelect);
  EXPECT_EQ(dialogs[2].filter, "procdata - filter |*.01T");
  // Cancelled: nothing written, but the count is listed.
  EXPECT_TRUE(calls_.empty());
  // One line after three runs: the list starts anew with each run.
  EXPECT_EQ(form->ListBox1->count(), 1);
  EXPECT_EQ(form->ListBox1->item(0)->text(), "0 data export to SEG2");
}

TEST_F(DataExportFormTest, StartWritesTheChosenFilesIntoTheAsciiFolderAndListsThem) {
  const std::string line = LineProfile();
  auto form = NewForm();
  Choose(*form, "ASCII-3COLUMS");
  // Goes between the name and the extension: LINE1 becomes LINE1_x.ASC.
  form->FileAdditionEdit->setText("_x");
  prompter_.QueueOpenFiles({line});

  form->StartButtonClick();

  EXPECT_EQ(calls_, (std::vector<std::string>{"ascii 1 " + line + " -> " + project_ + "/ASCII/LINE1_x.ASC"}));
  std::vector<std::string> listed;
  for (int row = 0; row < form->ListBox1->count(); ++row) listed.push_back(form->ListBox1->item(row)->text().toStdString());
  // The list box must show the same lines, in the same order, as the run keeps in ExportRun.
  EXPECT_EQ(listed, ExportRun.ListLines);
  // The counts come from the profile itself, as LineProfile has reset the header globals.
  EXPECT_EQ(listed.back(), "conversion finished - traces: 3  samples: 4");
}

TEST_F(DataExportFormTest, AnAdditionHoldingAFolderIsRefusedBeforeTheFileChoice) {
  auto form = NewForm();
  // The addition becomes part of the output path, so folder parts in it would lead the file out of
  // the ASCII folder. No answer is queued, because the refusal must come before any dialog.
  form->FileAdditionEdit->setText("../../etc/x");

  form->StartButtonClick();

  EXPECT_TRUE(prompter_.FileDialogs().empty());
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"the addition for the output filename must be a name without folder: ../../etc/x"}));
}

TEST_F(DataExportFormTest, ThePictureExportAsksForPickFilesFirstAndGetsThePlotFlagsBack) {
  const std::string line = LineProfile();
  auto form = NewForm();
  Choose(*form, "BITMAP");
  form->ShowPicksBox->setChecked(true);
  const std::string picks = project_ + "/LINEDATA/LINE1.PCK";
  // The answers are used in this order: first the pick files, then the profile to export.
  prompter_.QueueOpenFiles({picks});
  prompter_.QueueOpenFiles({line});

  form->StartButtonClick();

  ASSERT_EQ(prompter_.FileDialogs().size(), 2U);
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, project_ + "/LINEDATA");
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "pick data (*.PCK,*.TRV)|*.PCK;*.TRV");
  EXPECT_EQ(pickFilesSeen_, std::vector<std::string>{picks});
  EXPECT_TRUE(plot::PlotHost.ChosenPickFiles.empty());
  // The recorder has flipped this flag during the run, so false here means that the run has put
  // the earlier value back.
  EXPECT_FALSE(plot::PlotGlobals.FlipYAxis);
  EXPECT_EQ(calls_.size(), 1U);
}

TEST_F(DataExportFormTest, TheEditionsChooseTheOutputFileInstead) {
  // Set before the window is created, which hides the folder choice and the manual output name in
  // this mode.
  shell::Globals.Quick2DMode = true;
  // The active profile, which this mode exports without asking for an input file. LineProfile
  // resets the header globals, so its call must come before the name is stored.
  shell::FileHeader.DataFileNames[1] = LineProfile();
  auto form = NewForm();
  EXPECT_TRUE(form->Filepath->isHidden());
  EXPECT_TRUE(form->ManualOutputName->isHidden());
  Choose(*form, "SEGY-DOS");
  prompter_.QueueSaveFile(folder_ / "field.sgy");

  form->StartButtonClick();

  // One dialog in the whole run, and it used up the queued save answer.
  EXPECT_TRUE(prompter_.FileDialogs().size() == 1 && prompter_.AllAnswersUsed());
  // The chosen name is put in capitals, while its folder stays as it was.
  EXPECT_EQ(calls_, (std::vector<std::string>{"record 10 " + shell::FileHeader.DataFileNames[1] + " -> " +
                                              (folder_ / "FIELD.SGY")}));
}

TEST_F(DataExportFormTest, ClosingGivesTheActiveProfileItsHeaderBack) {
  const std::string line = LineProfile();
  shell::FileHeader.DataFileNames[1] = line;
  // Differs from the 3 traces in the file, so the 3 checked below can come only from reading the
  // header again.
  shell::FileHeader.NumberOfTraces = 99;  // as a run leaves the last exported file's header
  auto form = NewForm();
  // Without this the window would be invisible from the start and the check after closing would
  // prove nothing.
  form->show();

  form->CloseButtonClick();

  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
}

TEST_F(DataExportFormTest, TheWindowFitsTheScreenAndDrawsItsPanelsAndList) {
  auto form = NewForm();
  for (const char* format : {"BITMAP", "SEGY", "ASCII-3D_DATA"}) {
    SCOPED_TRACE(format);
    Choose(*form, format);
    platform::testsupport::ExpectFitsWithWholeCaptions(*form);
  }
  EXPECT_EQ(form->windowTitle(), "DataExport");

  // The frame of the empty list may hold dark pixels as well, so it serves as the baseline for the
  // count.
  const QImage empty = form->ListBox1->grab().toImage();
  AddExportListLine("1 data export to SEGY");
  AddExportListLine("conversion finished - traces: 3  samples: 4");
  const QImage listed = form->ListBox1->grab().toImage();
  EXPECT_EQ(form->ListBox1->count(), 2);
  // Text pixels appear in the rows of the list.
  const auto darkPixels = [](const QImage& image) {
    int dark = 0;
    // The two lines stand at the top, so the upper quarter of the image is enough.
    for (int y = 0; y < image.height() / 4; ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
  };
  EXPECT_GT(darkPixels(listed), darkPixels(empty) + 50);

  // The control panel is money green, the format panel the inactive caption gradient colour (the
  // style tints the inside of a group box a little).
  const QImage window = form->grab().toImage();
  const auto near = [](QColor shown, QColor expected) {
    return std::abs(shown.red() - expected.red()) <= 6 && std::abs(shown.green() - expected.green()) <= 6 &&
           std::abs(shown.blue() - expected.blue()) <= 6;
  };
  // A point four pixels inside the panel's lower left corner, converted to the window's
  // coordinates because the image shows the whole window.
  const QPoint control = form->ControlPanel->mapTo(form.get(), form->ControlPanel->rect().bottomLeft() + QPoint(4, -4));
  EXPECT_TRUE(near(window.pixelColor(control), QColor(192, 220, 192))) << window.pixelColor(control).name().toStdString();
  const QPoint options = form->FormatPanel->mapTo(form.get(), form->FormatPanel->rect().bottomLeft() + QPoint(4, -4));
  EXPECT_TRUE(near(window.pixelColor(options), QColor(215, 228, 242))) << window.pixelColor(options).name().toStdString();
}

}  // namespace
}  // namespace io
