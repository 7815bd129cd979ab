// The project file-header table window driven offscreen through its handlers: the file choice,
// the grid and its interpolation, the options each update choice shows, the marker relocation
// list, "save", the print and what the window draws.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "io/forms/IoFormsState.h"
#include "io/forms/ProjectFileHeaders.h"
#include "io/headertables/tests/ProjectTableFixture.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"

namespace io {
namespace {

// The PDF printer with its printer dialog confirmed.
class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  // Answering yes here lets a click on the print button run straight through to the PDF, with no
  // dialog waiting for a user.
  bool ConfirmPrint() override { return true; }
};

// Each test builds its window with Open() rather than in SetUp, so it can write its profiles
// first. ChooseInWindow and GridText go through form_ and need that call before them.
class ProjectFileHeadersFormTest : public headers::testsupport::ProjectTableTest {
 protected:
  // The window is destroyed first, while what the base fixture set up is still in place.
  void TearDown() override {
    form_.reset();
    ProjectTableTest::TearDown();
  }

  // A modal window opened with show() instead of exec() returns at once, so the test goes on and
  // drives the handlers itself. form_ keeps ownership; the reference holds until TearDown or a
  // second Open().
  TProjectFileHeadersForm& Open() {
    form_ = std::make_unique<TProjectFileHeadersForm>();
    form_->setModal(true);
    form_->show();
    return *form_;
  }

  // Queues the scripted answer before LoadDataClick, because the handler asks for the files while
  // it runs. The names are relative to ROHDATA and go in unsorted, as given.
  void ChooseInWindow(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(PathOf("ROHDATA/" + name));
    prompter_.QueueOpenFiles(paths);
    form_->LoadDataClick();
  }

  // Takes the column first, as the table model and StringGrid1SelectCell do, while
  // QTableWidget::item takes the row first; hence the swap. Row 0 holds the titles, so the first
  // file is row 1. A cell without an item reads as an empty string.
  std::string GridText(int column, int row) const {
    const QTableWidgetItem* item = form_->StringGrid1->item(row, column);
    return item == nullptr ? std::string() : item->text().toStdString();
  }

  std::unique_ptr<TProjectFileHeadersForm> form_;
};

TEST_F(ProjectFileHeadersFormTest, TheWindowFitsTheSmallScreenForEveryChoiceAndDrawsItsGroupsAndRows) {
  TProjectFileHeadersForm& form = Open();
  // The window can also be reached through a global pointer, which has to be this instance.
  EXPECT_EQ(ProjectFileHeadersForm, &form);
  EXPECT_EQ(form.UTMConversion->count(), 7);  // the two LV conversions come with the window
  // The update choice decides which options are visible, so the fit is measured again for several
  // entries and not just for the window as it opens.
  for (int entry : {0, 4, 7, 11, 18, 19, 22}) {
    form.UpdateTraceHeaders->setCurrentIndex(entry);
    platform::testsupport::ExpectFitsWithWholeCaptions(form);
    platform::testsupport::ExpectPlacedOnScreen(form);
  }
  WriteLine("A.DAT", 11, 0.5F, 3);
  ChooseInWindow({"A.DAT"});
  // Handles the pending layout and paint events, so that the picture shows the filled grid.
  QApplication::processEvents();
  const QImage picture = form.grab().toImage();
  // The command group in aqua, the file choice in its caption blue, the header options in money
  // green: a good part of each group's area shows its colour.
  const auto share = [&picture, &form](const QWidget* group, const QColor& colour) {
    // The picture covers the whole window, so the group's corner is mapped into window coordinates
    // first. QRect's bottom() and right() are the last row and column inside the area, which is
    // why the loops run up to and including them.
    const QRect area(group->mapTo(&form, QPoint(0, 0)), group->size());
    int matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) matching += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    return static_cast<double>(matching) / (area.width() * area.height());
  };
  EXPECT_GT(share(form.ControlPanel, QColor(0, 255, 255)), 0.02);
  EXPECT_GT(share(form.FileChoiceBox, QColor(0xB9, 0xD1, 0xEA)), 0.02);
  EXPECT_GT(share(form.UpdateGroupBox, QColor(0xC0, 0xDC, 0xC0)), 0.02);
  // The counter-check: a group that is not aqua must not show a single aqua pixel, so the shares
  // above do not come from a colour spread over the whole window.
  EXPECT_EQ(share(form.MarkerRelocateBox, QColor(0, 255, 255)), 0);
  // The row of A.DAT has text in its first cell; the row below it has none.
  const auto darkPixels = [&](int row) {
    // visualItemRect answers in viewport coordinates, so the origin is mapped from the viewport;
    // mapping from the table itself would leave out its frame and headers.
    const QRect cell = form.StringGrid1->visualItemRect(form.StringGrid1->item(row, 0));
    const QPoint origin = form.StringGrid1->viewport()->mapTo(&form, cell.topLeft());
    int dark = 0;
    // The outermost pixels of the cell are left out, so that a line along its edge is not counted
    // as text.
    for (int y = 1; y < cell.height() - 1; ++y) {
      for (int x = 1; x < cell.width() - 1; ++x) dark += qGray(picture.pixel(origin + QPoint(x, y))) < 128 ? 1 : 0;
    }
    return dark;
  };
  EXPECT_GT(darkPixels(1), 10);
  EXPECT_EQ(darkPixels(2), 0);
  form.close();
  // Neither the file choice nor closing the window may have raised a message.
  EXPECT_EQ(prompter_.Messages().size(), 0U);
}

TEST_F(ProjectFileHeadersFormTest, TheFileChoiceFillsTheGridAndTheUnitBoxesFromTheFirstFile) {
  // The two files differ in unit, and B.DAT is both written and chosen first. The unit expected
  // below is therefore that of the first row after sorting, not that of the first file picked.
  WriteLine("B.DAT", 11, 0.5F, 2, 0, [] { shell::FileHeader.DistanceDimension = "CM"; });
  WriteLine("A.DAT", 21, 0.25F, 1, 0, [] { shell::FileHeader.DistanceDimension = "METER"; });
  TProjectFileHeadersForm& form = Open();
  EXPECT_EQ(form.Filepath->currentText(), "Filepath");  // the processed files until rawdata is chosen
  form.Filepath->setEditText(QStringLiteral("rawdata"));
  ChooseInWindow({"B.DAT", "A.DAT"});
  const platform::FileDialogRequest& request = prompter_.FileDialogs().back();
  EXPECT_TRUE(request.multiSelect);
  EXPECT_EQ(request.filter, "rohdata(*.dat)|*.dat");
  EXPECT_EQ(request.folder, PathOf("ROHDATA"));
  EXPECT_EQ(GridText(0, 0), "filename");
  // The rows are sorted by name: A.DAT was picked last and stands in row 1.
  EXPECT_EQ(GridText(0, 1), "A.DAT");
  EXPECT_EQ(GridText(3, 1), "1");
  // The end follows from the start, the trace count and the increment: 21 traces make 20 steps of
  // 0.25, and 1 + 20 * 0.25 = 6.
  EXPECT_EQ(GridText(4, 1), "6");
  EXPECT_EQ(GridText(7, 2), "0.5");
  // METER comes from A.DAT in row 1; the CM of B.DAT in row 2 does not count.
  EXPECT_EQ(form.DistDimBox->currentText(), "METER");

  form.Filepath->setEditText(QStringLiteral("procdata"));
  form.FileFilterEdit->clear();
  // An empty answer stands for a cancelled dialog.
  prompter_.QueueOpenFiles({});
  form.LoadDataClick();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "procdata - filter |*.??t");
  EXPECT_EQ(ImportConversion.ImportFileCount, 0);  // a cancelled choice leaves an empty table
  // A cleared cell holds one blank, not an empty string.
  EXPECT_EQ(GridText(0, 1), " ");
}

TEST_F(ProjectFileHeadersFormTest, InterpolationTakesTwoCellsOfOneColumn) {
  TProjectFileHeadersForm& form = Open();
  // QTableWidget::item takes row, then column: these are rows 2 and 6 of column 3, the cells
  // selected below as (3, 2) and (3, 6).
  form.StringGrid1->item(2, 3)->setText(QStringLiteral("10"));
  form.StringGrid1->item(6, 3)->setText(QStringLiteral("20"));
  EXPECT_EQ(form.Table.Cell(3, 6), "20");  // edits reach the table
  form.Interpolate->click();
  // The first selected cell is one end and the second the other, which starts the calculation.
  // Four rows lie between 10 and 20, so each row adds 10 / 4 = 2.5.
  form.StringGrid1SelectCell(3, 2);
  form.StringGrid1SelectCell(3, 6);
  EXPECT_EQ((std::vector<std::string>{GridText(3, 2), GridText(3, 3), GridText(3, 4), GridText(3, 5), GridText(3, 6)}),
            (std::vector<std::string>{"10", "12.5", "15", "17.5", "20"}));
  // The button releases itself after a run, so each interpolation has to be armed again.
  EXPECT_FALSE(form.Interpolate->isChecked());
  form.Interpolate->click();
  form.StringGrid1SelectCell(3, 2);
  // Column 4 after column 3 is refused with a message, and the refusal releases the button as
  // well.
  form.StringGrid1SelectCell(4, 6);
  EXPECT_EQ(prompter_.LastMessageText(), "interpolation only allowed within one column");
  EXPECT_FALSE(form.Interpolate->isChecked());
}

TEST_F(ProjectFileHeadersFormTest, EachUpdateChoiceShowsItsOptions) {
  TProjectFileHeadersForm& form = Open();
  // isVisibleTo also takes account of hidden parents between the control and the window, so an
  // option inside a hidden panel counts as not shown.
  const auto shown = [&form](QWidget* control) { return control->isVisibleTo(&form); };
  form.UpdateTraceHeaders->setCurrentIndex(7);
  EXPECT_TRUE(shown(form.NoDegreeConversion));
  EXPECT_TRUE(shown(form.GPSLatitudeCoordinate));
  // One check box serves several choices under different captions. The caption tells the user what
  // the tick means, so it has to change with the entry.
  EXPECT_EQ(form.ConsiderBlankGPSLines->text(), "consider blank lines");
  form.UpdateTraceHeaders->setCurrentIndex(4);
  EXPECT_EQ(form.ConsiderBlankGPSLines->text(), "corc-file");
  EXPECT_FALSE(shown(form.NoDegreeConversion));
  form.UpdateTraceHeaders->setCurrentIndex(12);
  EXPECT_EQ(form.ConsiderBlankGPSLines->text(), "max.dev.time 1s");
  EXPECT_TRUE(shown(form.GPSReadFromoneSingleFile));
  form.UpdateTraceHeaders->setCurrentIndex(3);
  EXPECT_TRUE(shown(form.AsciiInterpolUseDistancies));
  EXPECT_FALSE(shown(form.ConsiderBlankGPSLines));
  form.UpdateTraceHeaders->setCurrentIndex(19);
  // Entries 19 and 18 share this label and its edit; the caption and the smoothing box tell them
  // apart.
  EXPECT_EQ(form.UpdateCorrectOffsetLabel->text(), "x-value:");
  EXPECT_TRUE(shown(form.UpdateCorrectOffsetEdit));
  EXPECT_FALSE(shown(form.UpdateCorrectOffsetSmooth));
  form.UpdateTraceHeaders->setCurrentIndex(18);
  EXPECT_EQ(form.UpdateCorrectOffsetLabel->text(), "offset:");
  EXPECT_TRUE(shown(form.UpdateCorrectOffsetSmooth));
  EXPECT_TRUE(shown(form.UpdateCorrectReadFromAsciiFile));
  form.CorrectForOffset->setChecked(true);  // the correction runs after the choice: entry 18 is dropped
  EXPECT_EQ(form.UpdateTraceHeaders->currentIndex(), 0);
  EXPECT_TRUE(shown(form.UpdateCorrectOffsetEdit));
  form.UpdateTraceHeaders->setCurrentIndex(22);
  // While the offset correction is ticked, its options keep the place that entry 22 would give to
  // the topography panel. Unticking it brings the panel back without a new choice in the combo
  // box.
  EXPECT_FALSE(shown(form.TopographyPanel));  // the offset options stand first
  form.CorrectForOffset->setChecked(false);
  EXPECT_TRUE(shown(form.TopographyPanel));
  EXPECT_FALSE(shown(form.UpdateCorrectOffsetEdit));

  form.UpdateCorrectReadFromAsciiFile->setChecked(true);
  // The two sources of the offset exclude each other, so ticking the file header clears the ASCII
  // file. The typed value is then not needed, and its edit stays disabled until the tick is
  // removed.
  form.UpdateCorrectReadFromFileHeader->setChecked(true);
  EXPECT_FALSE(form.UpdateCorrectReadFromAsciiFile->isChecked());
  EXPECT_FALSE(form.UpdateCorrectOffsetEdit->isEnabled());
  form.UpdateCorrectReadFromFileHeader->setChecked(false);
  EXPECT_TRUE(form.UpdateCorrectOffsetEdit->isEnabled());
  // The zone list is enabled for conversion 2 and disabled for conversion 5.
  form.UTMConversion->setCurrentIndex(2);
  EXPECT_TRUE(form.UtmToDegreeZoneCombo->isEnabled());
  form.UTMConversion->setCurrentIndex(5);
  EXPECT_FALSE(form.UtmToDegreeZoneCombo->isEnabled());
  // The options carry the index of the combo box unchanged, so the order of its entries matters to
  // the code that reads them.
  EXPECT_EQ(form.UpdateOptions().UTMConversion, 5);
  form.CorrectLatencyCheck->setChecked(true);
  EXPECT_TRUE(form.CorrectLatency->isEnabled());
  form.UTMLatitudeCoordinate->SetItemIndex(0);
  // The radio group writes to the shared settings as soon as it changes, without waiting for
  // "save".
  EXPECT_EQ(ImportSettings.LatLongStoreCode, 0);
}

TEST_F(ProjectFileHeadersFormTest, SingleShotFilesShowOffsetToXForTheFileHeaderChoiceOnly) {
  // The last argument makes this a single-shot file; the other tests leave it at 0. The file is
  // chosen before the update entry because the options shown depend on the loaded files.
  WriteLine("A.DAT", 11, 0.5F, 0, 1);
  TProjectFileHeadersForm& form = Open();
  ChooseInWindow({"A.DAT"});
  form.UpdateTraceHeaders->setCurrentIndex(1);
  EXPECT_TRUE(form.OffsetOnXPostition->isVisibleTo(&form));
  EXPECT_FALSE(form.UTMLatitudeCoordinate->isVisibleTo(&form));
  // Entry 1 also disables the UTM conversion, and entry 2 has to enable it again.
  EXPECT_FALSE(form.UTMConversion->isEnabled());
  form.UpdateTraceHeaders->setCurrentIndex(2);
  EXPECT_FALSE(form.OffsetOnXPostition->isVisibleTo(&form));
  EXPECT_TRUE(form.UTMConversion->isEnabled());
}

TEST_F(ProjectFileHeadersFormTest, FilesWithoutMarkersAreListedAndASecondRunAddsBelow) {
  // Marker 1 lies on trace 11 and marker 2 on trace 51. With traces 0.5 apart from 0, that is at 5
  // and 25, and the line ends at 100.
  WriteLine(
      "A.DAT", 201, 0.5F, 0, 0, [] { shell::FileHeader.FormatMarkerMode = 1; },
      [](int32_t t, shell::TTraceRecord& h, auto&) { h.Marker = t == 11 || t == 51 ? 1 : 0; });
  WriteLine("C.DAT");
  TProjectFileHeadersForm& form = Open();
  ChooseInWindow({"A.DAT", "C.DAT"});
  // Asks for marker number 2 to lie at 100. It is at 25 now, so the whole line moves by 75: the
  // start goes from 0 to 75 and the end from 100 to 175.
  form.MarkerRelocateEdit->setText(QStringLiteral("100"));
  form.MarkerRelocateNumber->setText(QStringLiteral("2"));
  form.MarkerRelocate->click();
  EXPECT_EQ(GridText(3, 1), "75");
  EXPECT_EQ(GridText(4, 1), "175");
  ASSERT_TRUE(form.ListBox1->isVisibleTo(&form));
  EXPECT_TRUE(form.ExitListBox1->isVisibleTo(&form));
  // A second run adds its files below the first: C.DAT is listed twice, but the heading appears
  // once.
  form.MarkerRelocate->click();
  std::vector<std::string> lines;
  for (int i = 0; i < form.ListBox1->count(); ++i) lines.push_back(form.ListBox1->item(i)->text().toStdString());
  EXPECT_EQ(lines, (std::vector<std::string>{"no relocation could be done for the following files", "C.DAT", "C.DAT"}));
  form.ExitListBox1->click();
  EXPECT_FALSE(form.ListBox1->isVisibleTo(&form));
  // Leaving the list empties it as well as hiding it.
  EXPECT_EQ(form.ListBox1->count(), 0);
}

TEST_F(ProjectFileHeadersFormTest, SaveWritesTheRowsOnlyAfterYesAndKeepsTheAxisTitleChoice) {
  WriteLine("A.DAT");
  TProjectFileHeadersForm& form = Open();
  ChooseInWindow({"A.DAT"});
  // Column 10 of row 1 is the start time of A.DAT. The edit changes the table, not yet the file.
  form.StringGrid1->item(1, 10)->setText(QStringLiteral("-2"));
  // Set before saving, to show that writing the headers leaves this plot setting alone.
  plot::PlotGlobals.XAxisNameManual = true;
  prompter_.QueueYesNo(false);
  form.SaveButton->click();
  // The button is released after "no" as well, so the next click asks again.
  EXPECT_FALSE(form.SaveButton->isChecked());
  // ReadBack loads the header from the disk into the globals. A start time of 0 shows that the
  // declined save left the file as it was.
  ReadBack("A.DAT");
  EXPECT_EQ(shell::FileHeader.StartTime, 0);
  prompter_.QueueYesNo(true);
  form.SaveButton->click();
  EXPECT_EQ(prompter_.Questions().back(), "you want to save the file header changes?");
  EXPECT_FALSE(form.SaveButton->isChecked());
  EXPECT_TRUE(plot::PlotGlobals.XAxisNameManual);
  ReadBack("A.DAT");
  EXPECT_EQ(shell::FileHeader.StartTime, -2);
}

TEST_F(ProjectFileHeadersFormTest, ThePrintPutsEveryRowOfALongTableOnItsPages) {
  TProjectFileHeadersForm& form = Open();
  // Row 0 is the title row, so 201 rows make 200 files, filled from index 1.
  form.Table.Rows.resize(201);
  for (int r = 1; r <= 200; ++r) {
    headers::ProjectTableRow& row = form.Table.Rows[static_cast<size_t>(r)];
    row.fill("0");
    // The names run from ROW1001.DAT to ROW1200.DAT, all of one length, so a search for one cannot
    // match inside another.
    row[0] = "ROW" + std::to_string(1000 + r) + ".DAT";
  }
  QPrinter pdf;
  platform::testsupport::SetUpA4PdfPrinter(pdf, PathOf("table.pdf"), 150);
  ConfirmedPdfPrinter printer(pdf);
  // The print button uses the globally set printer. It points to a local object here, so it is
  // taken back right after the click, before that object goes out of scope.
  platform::SetPrinter(&printer);
  form.PrintButton->click();
  platform::SetPrinter(nullptr);
  QProcess text;
  // "-" sends the text to standard output. The test needs pdftotext on the path; if it cannot
  // start, the assertion below stops the test.
  text.start("pdftotext", {QString::fromStdString(PathOf("table.pdf")), "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const std::string printed = text.readAllStandardOutput().toStdString();
  // The search text leaves out the "fi" of "filename", so it matches whether the extracted text
  // has two letters or one joined glyph.
  EXPECT_NE(printed.find("lename dir. con. x-start"), std::string::npos) << printed.substr(0, 400);
  for (int r = 1; r <= 200; ++r) {
    EXPECT_NE(printed.find("ROW" + std::to_string(1000 + r) + ".DAT"), std::string::npos) << "row " << r;
  }
  // pdftotext ends each page with a form feed, so two of them prove that the table ran over at
  // least two pages.
  EXPECT_GE(std::count(printed.begin(), printed.end(), '\f'), 2);
}

}  // namespace
}  // namespace io
