// The trace-header ASCII export dialog: the DST and free layouts, the column places, the layout
// file, the batches, the failures, and its opening from the trace header dialog.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/imports/GeometryFileImport.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderAsciiSaveForm.h"
#include "io/forms/TraceHeaderForm.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

using headers::AsciiColumn;

// The dialog is driven through its handlers, and the files it writes below ASCII are read back as
// lines. It exports the primary profile, which Line() sets.
class TraceHeaderAsciiSaveFormTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    shell::Globals.ProgramDir = folder_ / "program";
    // The folders are made before the dialog is used: profiles go to ROHDATA, tables to ASCII and
    // the layout file to program.
    for (const char* sub : {"ASCII", "ROHDATA", "program"}) platform::CreateFolder(folder_ / sub);
    form_ = std::make_unique<TTraceHeaderAsciiSaveForm>();
    form_->show();
  }
  void TearDown() override {
    form_.reset();
    // The trace header dialog is held by a global pointer and not by the fixture, so it is
    // released here. Deleting a null pointer does nothing.
    delete TraceHeaderForm;
    ScanTest::TearDown();
  }

  // ROHDATA/<name> with `traces` traces: distance 1.25 t, shot (10 t, 20 t, 1), receiver
  // (10 t + 1, 20 t + 2, 3), ensemble 4, marker 7 on trace 2.
  std::string Line(int32_t traces, const std::string& name = "LINE01.DAT") {
    const std::string path = WriteProfile("ROHDATA/" + name, {.traces = traces, .samples = 2},
                                          [](int32_t t, shell::TTraceRecord& h, auto&) {
                                            h.Distance = 1.25 * t, h.ShotX = 10.0 * t, h.ShotY = 20.0 * t;
                                            h.ShotZ = 1, h.RecX = 10.0 * t + 1, h.RecY = 20.0 * t + 2, h.RecZ = 3;
                                            h.EnsembleNumber = 4, h.Marker = t == 2 ? 7 : 0;
                                          });
    // Makes the file the primary profile, the one "start" exports. After two calls it is the later
    // one.
    shell::FileHeader.DataFileNames[1] = path;
    return path;
  }

  void Tick(AsciiColumn column, bool on) {
    // setChecked does not emit clicked, so the handler that assigns the places is called by hand.
    // The same handler serves every column.
    form_->ColumnBoxes[column]->setChecked(on);
    form_->TraceNumberClick();
  }
  // Places count from 1; 0 means that the column is not ticked.
  int32_t Place(AsciiColumn column) const { return form_->ColumnPlaces().Place[column]; }

  // Exports the primary profile into ASCII/<name> and gives the lines of the file.
  std::vector<std::string> Export(const std::string& name = "OUT.TXT") {
    form_->FileName->setText(QString::fromStdString(name));
    // "start" closes the dialog, so a test that goes on with the visible window has to show it
    // again.
    form_->startClick();
    return Lines(folder_ / ("ASCII/" + name));
  }

  static std::vector<std::string> Lines(const std::string& path) {
    std::string content;
    // A file that cannot be read gives no lines, the same as an empty one, so a missing table
    // shows up in the line count.
    if (platform::ReadWholeFile(path, content) != 0) return {};
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(content);
    while (std::getline(in, line)) {
      // The carriage return is taken off, so the expected texts hold no line ends and an empty
      // line compares equal to "".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<TTraceHeaderAsciiSaveForm> form_;
};

TEST_F(TraceHeaderAsciiSaveFormTest, DstRecordsHoldTheGeometryOfEveryNthTraceEachFollowedByAnEmptyLine) {
  Line(10);
  form_->DSTFileFormat->setChecked(true);
  // Called by hand because setChecked alone does not run the click handler, which hides the
  // options of the free layout.
  form_->DSTFileFormatClick();
  EXPECT_FALSE(form_->HeaderParameters->isVisibleTo(form_.get()));
  EXPECT_FALSE(form_->SeparatorGroupBox->isVisibleTo(form_.get()));
  // Of ten traces, every third gives 3, 6 and 9; trace 10 is left out. Three records, each with
  // its empty line, make the six lines below.
  form_->NThTraceEdit->setValue(3);
  const std::vector<std::string> lines = Export();
  ASSERT_EQ(lines.size(), 6U);
  // The record starts with the number of the trace in the profile, not a running count, followed
  // by the distance 3 * 1.25 = 3.75.
  EXPECT_EQ(lines[0].substr(0, 25), "3  3.75000000000000E+0000");
  EXPECT_EQ(lines[2].substr(0, 2), "6 ");
  EXPECT_EQ(lines[4].substr(0, 2), "9 ");
  for (const size_t empty : {1U, 3U, 5U}) EXPECT_EQ(lines[empty], "");
  // Trace number, then distance, shot x, y, receiver x, y, shot z and receiver z.
  EXPECT_EQ(lines[0], "3  3.75000000000000E+0000  3.00000000000000E+0001  6.00000000000000E+0001"
                      "  3.10000000000000E+0001  6.20000000000000E+0001  1.00000000000000E+0000"
                      "  3.00000000000000E+0000");
  EXPECT_FALSE(form_->isVisible());  // "start" closes the dialog
  EXPECT_TRUE(prompter_.Messages().empty());

  form_->NThTraceEdit->setValue(10);
  // A step as long as the profile leaves one record, trace 10 at 10 * 1.25 = 12.5.
  EXPECT_EQ(Export()[0].substr(0, 26), "10  1.25000000000000E+0001");
}

TEST_F(TraceHeaderAsciiSaveFormTest, ADstExportReadsBackThroughTheGeometryImport) {
  const std::string line = Line(4);
  form_->DSTFileFormat->setChecked(true);
  Export("LINE01.dst");
  std::vector<shell::TTraceHeader> before;
  // ForEachTrace brings each trace in turn into the shared buffer, so the header is copied out
  // before the next one replaces it.
  shell::ForEachTrace(line, 4, [&](int32_t) { before.push_back(shell::Traces.TraceHeader); });
  // The geometry is cleared, then read back from the table.
  WriteProfile("ROHDATA/LINE01.DAT", {.traces = 4, .samples = 2}, [](int32_t, shell::TTraceRecord&, auto&) {});
  bool failed = false;
  // Puts the geometry back into the same profile, from which it has just been wiped, so equal
  // values can only come from the table.
  headerimport::UpdateTraceHeadersFromGeometryFile(failed, line, folder_ / "ASCII/LINE01.dst", true, false);
  ASSERT_FALSE(failed);
  int32_t i = 0;
  shell::ForEachTrace(line, 4, [&](int32_t) {
    const shell::TTraceHeader& h = shell::Traces.TraceHeader;
    // The index moves on with the traces, so each one is compared with its own earlier header.
    // Exact comparison works because the table carries enough digits for these values.
    const shell::TTraceHeader& b = before[static_cast<size_t>(i++)];
    EXPECT_EQ(h.Distance, b.Distance);
    EXPECT_EQ(h.ShotX, b.ShotX);
    EXPECT_EQ(h.ShotY, b.ShotY);
    EXPECT_EQ(h.ShotZ, b.ShotZ);
    EXPECT_EQ(h.RecX, b.RecX);
    EXPECT_EQ(h.RecY, b.RecY);
    EXPECT_EQ(h.RecZ, b.RecZ);
  });
  // Without this count the test would pass even if no trace had been visited.
  EXPECT_EQ(i, 4);
}

TEST_F(TraceHeaderAsciiSaveFormTest, TheFreeLayoutWritesTheTickedColumnsInTheirOrder) {
  Line(3);
  // The order of ticking sets the order of the columns, not their order in the dialog: the trace
  // number is ticked last and gets place 3.
  Tick(headers::AsciiRecX, true);
  Tick(headers::AsciiRecY, true);
  Tick(headers::AsciiTraceNumber, true);
  EXPECT_EQ(Place(headers::AsciiRecX), 1);
  EXPECT_EQ(Place(headers::AsciiRecY), 2);
  EXPECT_EQ(Place(headers::AsciiTraceNumber), 3);
  EXPECT_EQ(form_->PlaceLabels[headers::AsciiTraceNumber]->text(), QStringLiteral("3"));
  EXPECT_TRUE(form_->PlaceLabels[headers::AsciiRecY]->isVisibleTo(form_.get()));
  // Trace 1 has its receiver at 10 + 1 = 11 and 20 + 2 = 22. The separator is a tab until another
  // one is chosen.
  EXPECT_EQ(Export()[0], "     11.000000\t     22.000000\t     1");
  Tick(headers::AsciiRecY, false);
  // Taking out the column at place 2 closes the gap: the trace number moves from 3 to 2, and the
  // count falls with it.
  EXPECT_EQ(Place(headers::AsciiTraceNumber), 2);
  EXPECT_EQ(Place(headers::AsciiRecY), 0);
  EXPECT_FALSE(form_->PlaceLabels[headers::AsciiRecY]->isVisibleTo(form_.get()));
  EXPECT_EQ(form_->ColumnPlaces().Count, 2);
  // Integers, texts and the separator.
  Tick(headers::AsciiProfileName, true);
  Tick(headers::AsciiMarker, true);
  form_->SeparatorGroupBox->SetItemIndex(2);
  form_->show();
  // Trace 2: receiver x is 2 * 10 + 1 = 21, and it is the one trace with marker 7.
  EXPECT_EQ(Export()[1], "     21.000000,     2,LINE01.DAT,             7");
  // Reals wider than their places widen the column.
  shell::GlobalSettings.PickPlaces = 4;
  shell::GlobalSettings.PickDecimalPlaces = 2;
  form_->show();
  // 31.00 needs five characters where four places are set. It is written in full rather than cut,
  // so the column grows.
  EXPECT_EQ(Export()[2], "31.00,     3,LINE01.DAT,   0");

  // No column: an empty line per trace.
  form_->show();
  form_->ResetButtonClick();
  EXPECT_EQ(form_->ColumnPlaces().Count, 0);
  EXPECT_EQ(Export(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(TraceHeaderAsciiSaveFormTest, TheLayoutFileKeepsTheColumnsAndTheSeparator) {
  Tick(headers::AsciiTraceNumber, true);
  Tick(headers::AsciiDistance, true);
  form_->SeparatorGroupBox->SetItemIndex(1);
  form_->SaveAsciiFreeParametersClick();
  const std::vector<std::string> lines = Lines(folder_ / "program/TraceHeaderAsciiFormat.txt");
  // The separator index comes first, followed by fifteen lines with column places, where 0 stands
  // for a column that is not ticked.
  ASSERT_EQ(lines.size(), 16U);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], " 1.00000000000000E+0000");
  EXPECT_EQ(lines[2], " 2.00000000000000E+0000");
  EXPECT_EQ(lines[3], " 0.00000000000000E+0000");

  form_->ResetButtonClick();
  form_->SeparatorGroupBox->SetItemIndex(0);
  // Ticks a column that is not in the file and changes the separator, so that loading has to clear
  // the one and restore the other instead of adding to what is there.
  Tick(headers::AsciiCMPX, true);
  form_->GetAsciiFreeParametersClick();
  EXPECT_TRUE(form_->ColumnBoxes[headers::AsciiTraceNumber]->isChecked());
  EXPECT_TRUE(form_->ColumnBoxes[headers::AsciiDistance]->isChecked());
  EXPECT_FALSE(form_->ColumnBoxes[headers::AsciiCMPX]->isChecked());
  EXPECT_EQ(Place(headers::AsciiTraceNumber), 1);
  EXPECT_EQ(Place(headers::AsciiDistance), 2);
  EXPECT_EQ(form_->ColumnPlaces().Count, 2);
  EXPECT_EQ(form_->SeparatorGroupBox->ItemIndex(), 1);

  // A missing file leaves the columns reset, without a message.
  ASSERT_TRUE(platform::DeleteFile(folder_ / "program/TraceHeaderAsciiFormat.txt"));
  form_->GetAsciiFreeParametersClick();
  EXPECT_EQ(form_->ColumnPlaces().Count, 0);
  EXPECT_FALSE(form_->ColumnBoxes[headers::AsciiTraceNumber]->isChecked());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(TraceHeaderAsciiSaveFormTest, BatchesWriteOneFilePerProfileOrAllIntoOne) {
  const std::string first = Line(2, "line01.00t");
  const std::string second = Line(3, "Line02.00t");
  form_->DSTFileFormat->setChecked(true);
  // Given in reverse order, to show that the batch sorts the files itself.
  prompter_.QueueOpenFiles({second, first});
  // Both batch buttons share this handler; the button passed in decides between one file per
  // profile and a common file.
  form_->BatchStartIntoOneFileClick(form_->BatchStart);
  const platform::FileDialogRequest& request = prompter_.FileDialogs().back();
  EXPECT_TRUE(request.multiSelect);
  EXPECT_EQ(request.filter, "all data|*.??t");
  EXPECT_EQ(request.folder, folder_.Path());
  EXPECT_EQ(Lines(folder_ / "ASCII/LINE01.dst").size(), 4U);
  // Each record takes two lines, so two and three traces give four and six. The table takes its
  // name from the profile, in upper case and with .dst.
  EXPECT_EQ(Lines(folder_ / "ASCII/LINE02.dst").size(), 6U);
  EXPECT_EQ(form_->FileName->text(), QStringLiteral("LINE02.dst"));  // the last one, in sorted order
  EXPECT_FALSE(form_->isVisible());

  form_->show();
  form_->FileName->setText(QStringLiteral("ALL.TXT"));
  // A file that does not exist stands between the two good ones. It is reported, and the batch
  // still writes the others.
  prompter_.QueueOpenFiles({second, folder_ / "ROHDATA/MISSING.00t", first});
  form_->BatchStartIntoOneFileClick(form_->BatchStartIntoOneFile);
  const std::vector<std::string> all = Lines(folder_ / "ASCII/ALL.TXT");
  // Two and three records of two lines each make ten. The numbering starts again at 1 with the
  // second profile, in the fifth line.
  ASSERT_EQ(all.size(), 10U);
  EXPECT_EQ(all[0].substr(0, 2), "1 ");
  EXPECT_EQ(all[4].substr(0, 2), "1 ");  // the second profile follows the first
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during opening inputdatafile " + folder_ / "ROHDATA/MISSING.00t"});

  // A cancelled choice writes nothing and closes the dialog.
  form_->show();
  prompter_.QueueOpenFiles({});
  form_->BatchStartIntoOneFileClick(form_->BatchStart);
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(TraceHeaderAsciiSaveFormTest, MoreThan5000FilesKeepTheFirst5000) {
  std::vector<std::string> chosen;
  // The numbers run from 10000 to 15000, all five digits long, so sorting by name keeps their
  // order and F15000 is the one dropped.
  for (int i = 0; i < 5001; ++i) chosen.push_back(folder_ / ("ROHDATA/F" + std::to_string(10000 + i) + ".00t"));
  const headers::AsciiBatch batch = headers::AsciiBatchOf(chosen);
  EXPECT_TRUE(batch.Truncated);
  EXPECT_EQ(batch.Names.size(), 5000U);
  EXPECT_EQ(batch.Names.back(), "F14999.00t");
  // The folder is kept once, with its closing slash, and the names are stored without it.
  EXPECT_EQ(batch.Folder, folder_ / "ROHDATA/");
  prompter_.QueueOpenFiles(chosen);
  form_->BatchStartIntoOneFileClick(form_->BatchStart);
  // None of these files exist, so each of the 5000 kept gives an opening error; with the message
  // about the limit that makes 5001.
  ASSERT_EQ(prompter_.MessageTexts().size(), 5001U);
  EXPECT_EQ(prompter_.MessageTexts()[0], "max.number of datafiles of 5000 reached");
  EXPECT_EQ(prompter_.MessageTexts()[5000], "error during opening inputdatafile " + folder_ / "ROHDATA/F14999.00t");
}

// A table that cannot be written whole is reported and does not appear under its name.
TEST_F(TraceHeaderAsciiSaveFormTest, WriteErrorsAreReportedAndLeaveNoFile) {
  // A DST record of this profile has about 170 characters, so 200 traces go far beyond the limit
  // of 1000 bytes and the writing fails partway.
  Line(200);
  form_->DSTFileFormat->setChecked(true);
  form_->FileName->setText(QStringLiteral("OUT.dst"));
  {
    // The limit ends with this block, so the checks and the second export run without it.
    platform::testsupport::FileSizeLimit limit(1000);
    form_->startClick();
  }
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputdatafile " + folder_ / "ASCII/OUT.dst");
  // The pattern matches every name, so a partly written file under another name would be found
  // too.
  EXPECT_TRUE(platform::FindEntries(folder_ / "ASCII", "*").empty());

  // An output that cannot be created.
  prompter_.Clear();
  // The folder ASCII/missing does not exist, so the export fails on creating the file, with a
  // different message from a failure while writing.
  form_->FileName->setText(QStringLiteral("missing/OUT.dst"));
  form_->startClick();
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputdatafile " + folder_ / "ASCII/missing/OUT.dst");
}

TEST_F(TraceHeaderAsciiSaveFormTest, TheTraceHeaderDialogOpensItAndItFitsTheScreen) {
  const std::string line = Line(3);
  // The fixture's own dialog is removed first, so the one found below can only come from the
  // button.
  form_.reset();
  ShowTraceHeaderDialog(line, nullptr, nullptr);
  ASSERT_NE(TraceHeaderForm, nullptr);
  EXPECT_EQ(TraceHeaderForm->SaveOnAscii->toolTip(), QStringLiteral("saves the traceheader coordinates on an ASCII-file"));
  TraceHeaderForm->SaveOnAscii->click();
  ASSERT_NE(TraceHeaderAsciiSaveForm, nullptr);
  TTraceHeaderAsciiSaveForm& form = *TraceHeaderAsciiSaveForm;
  EXPECT_TRUE(form.isVisible());
  // Not modal, so the trace header dialog can still be used beside it.
  EXPECT_FALSE(form.isModal());
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  platform::testsupport::ExpectPlacedOnScreen(form);
  form.DSTFileFormat->setChecked(true);
  form.DSTFileFormatClick();
  // The DST layout hides some groups, so the fit is checked for it separately.
  platform::testsupport::ExpectFitsWithWholeCaptions(form);

  // The ticked column shows its place; hidden, it draws nothing.
  form.DSTFileFormat->setChecked(false);
  form.DSTFileFormatClick();
  QLabel* place = form.PlaceLabels[headers::AsciiDistance];
  // click() toggles the box and also emits clicked, so no handler has to be called by hand here.
  form.ColumnBoxes[headers::AsciiDistance]->click();
  const QImage shown = form.grab().toImage();
  // Measured once while the label is visible and used again below, so both counts look at the same
  // spot of the window.
  const QRect at(place->mapTo(&form, QPoint(0, 0)), place->size());
  int dark = 0;
  for (int y = at.top(); y <= at.bottom(); ++y) {
    for (int x = at.left(); x <= at.right(); ++x) dark += qGray(shown.pixel(x, y)) < 110 ? 1 : 0;
  }
  EXPECT_GT(dark, 3);
  form.ColumnBoxes[headers::AsciiDistance]->click();
  const QImage hidden = form.grab().toImage();
  int darkHidden = 0;
  for (int y = at.top(); y <= at.bottom(); ++y) {
    for (int x = at.left(); x <= at.right(); ++x) darkHidden += qGray(hidden.pixel(x, y)) < 110 ? 1 : 0;
  }
  // With the column unticked, the spot must be clear of dark pixels; a place number left over
  // there would be counted.
  EXPECT_EQ(darkHidden, 0);
  // This dialog was opened by the button and is not in form_, so the test deletes it itself,
  // before TearDown removes the trace header dialog that opened it.
  delete TraceHeaderAsciiSaveForm;
}

}  // namespace
}  // namespace io
