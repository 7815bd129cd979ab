// The line map's line choice driven offscreen through its handlers: the folder's data files
// listed by "show all lines", lines chosen by a click or a check mark and drawn red, lines on
// top of each other chosen in the duplicate box, Delete on the output list, the full output
// list, the chosen profile beside the map, and the trace-header table's rows chosen and
// interpolated by clicks (mode 7).
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "io/headertables/TraceHeaderTable.h"
#include "maps/MapState.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/tests/LineMapFixture.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/ImageWindowHandOver.h"
#include "signal/ProcessingState.h"

namespace maps {
namespace {

// Exercises the line choice by calling the form's handlers directly and then reading its lists,
// the global line states and the pixels of the drawn map. A test first writes line files into a
// temporary project folder, then opens the form with a request, and only then has the folder
// listed, because the listing shows the files present at that moment. Clicks and pixel reads are
// given in map coordinates and go through the form's current view, so they follow its range.
// Choices end up in global state such as the file header's name slots and the line choice table,
// which the assertions read beside the widgets.
class LineMapChoiceTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder.Path();
    std::filesystem::create_directories(folder / "PROCDATA");
    std::filesystem::create_directories(folder / "ROHDATA");
    window = std::make_unique<TIntChoiceForm>();
    // The global gets the bare address, while the unique_ptr stays the owner.
    IntChoiceForm = window.get();
    // A fixed size keeps the map's scale, and with it the distance in pixels between a click and a
    // line, independent of the form's default size.
    window->resize(900, 640);
  }
  void TearDown() override {
    window.reset();
    // A test may have stored a lambda here that refers to its own local variables. Those are gone
    // once the test body ends, so the callbacks are dropped before the next test can reach them.
    processing::ImageWindowHandOver = {};
    SharedStateTest::TearDown();
  }
  // The ASSERT leaves just this helper when it fails; the calling test is marked as failed but
  // runs on.
  void Write(const std::string& path, const linemapfixture::LineShape& shape) {
    ASSERT_TRUE(linemapfixture::WriteLine(folder / path, shape));
  }
  // Both ends share x, so the line runs upright from y1 to y2. The number of traces stays at the
  // default of LineShape.
  static linemapfixture::LineShape AlongY(double x, double y1, double y2) {
    linemapfixture::LineShape shape;
    shape.Direction = "Y", shape.Constant = "X";
    shape.XStart = shape.XEnd = x, shape.YStart = y1, shape.YEnd = y2;
    return shape;
  }
  // The 2D window's interactive choice over PROCDATA: A along x at y = 10, B along y at x = 90,
  // D1 and D2 on top of each other along x at y = 60.
  void OpenChoice() {
    Write("PROCDATA/A.00T", linemapfixture::LineAlongX(0, 100, 10));
    Write("PROCDATA/B.00T", AlongY(90, 20, 100));
    Write("PROCDATA/D1.00T", linemapfixture::LineAlongX(0, 100, 60));
    Write("PROCDATA/D2.00T", linemapfixture::LineAlongX(0, 100, 60));
    // A file that is no line file; the first test's exact list of four names shows that it is
    // passed over.
    folder.Write("PROCDATA/notes.txt", "no line");
    LineMapRequest request;
    request.Opener = LineMapOpener::DataAnalysis;
    // Replaces the "none" entry, so a test can tell a hand-over of no lines from no hand-over at
    // all.
    request.LoadChosenLines = [this](const std::vector<std::string>& chosen) { handedBack = chosen; };
    // Showing the widget makes Qt apply its pending size and layout, which the clicks and pixel
    // reads of these tests rely on. FormShow is a call of its own and brings the request.
    window->show();
    window->FormShow(request);
    window->ShowAllLinesClick();
  }
  void ClickAt(double x, double y) { window->Image1MouseDown(window->View.PixelX(x), window->View.PixelY(y)); }
  std::vector<std::string> Listed(const QListWidget* list) const {
    std::vector<std::string> items;
    for (int k = 0; k < list->count(); ++k) items.push_back(list->item(k)->text().toStdString());
    return items;
  }
  // Row of the entry with exactly this text, or -1 when it is not listed. Checked needs a listed
  // name, since QListWidget::item returns null for -1.
  int Item(const std::string& name) const {
    for (int k = 0; k < window->InputListBox->count(); ++k) {
      if (window->InputListBox->item(k)->text().toStdString() == name) return k;
    }
    return -1;
  }
  bool Checked(const std::string& name) const {
    return window->InputListBox->item(Item(name))->checkState() == Qt::Checked;
  }
  // Takes map coordinates and rebuilds the colour from its three channels, because a QRgb also
  // carries alpha and could not be compared with the platform colours.
  platform::Color PixelAt(double x, double y) const {
    const QRgb p = window->MapPicture().Image().pixel(window->View.PixelX(x), window->View.PixelY(y));
    return platform::RgbColor(qRed(p), qGreen(p), qBlue(p));
  }
  std::string Procdata(const std::string& name) const { return folder.Path() + "/PROCDATA/" + name; }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first.
  platform::ScopedPrompter scoped{prompter};
  std::unique_ptr<TIntChoiceForm> window;
  std::vector<std::string> handedBack{"none"};
};

TEST_F(LineMapChoiceTest, AClickBesideALineOfTheDirectionChoosesItRedAndThePlotButtonLoadsIt) {
  OpenChoice();
  EXPECT_EQ(Listed(window->InputListBox), (std::vector<std::string>{"A.00T", "B.00T", "D1.00T", "D2.00T"}));
  EXPECT_EQ(window->ChoiceFolder, folder.Path() + "/PROCDATA/");
  EXPECT_EQ(PixelAt(30, 10), platform::clBlack);
  // Two units above A at y = 10: the click need not hit the line itself.
  ClickAt(30, 12);
  EXPECT_EQ(Listed(window->OutputListBox), std::vector<std::string>{Procdata("A.00T")});
  EXPECT_TRUE(Checked("A.00T"));
  EXPECT_EQ(PixelAt(30, 10), platform::clRed);
  platform::testsupport::ExpectFrameFitsFreeArea(*window);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window);

  // "X-direction": beside the line along y the only free x lines are far away on top of each
  // other, so the click lists them; "Y-direction" chooses B.
  ClickAt(92, 30);
  EXPECT_EQ(window->OutputListBox->count(), 1);
  EXPECT_FALSE(Checked("B.00T"));
  // Index 1 is "Y-direction". The same click as before now finds B at x = 90, which shows that the
  // direction filters the candidates.
  window->DirectionGroup->SetItemIndex(1);
  ClickAt(92, 30);
  EXPECT_TRUE(Checked("B.00T"));

  window->PlotProfilesClick();
  const auto& names = shell::FileHeader.DataFileNames;
  // The slots are counted from 1 and filled in the order of choosing, A before B.
  EXPECT_EQ(names[1], Procdata("A.00T"));
  EXPECT_EQ(names[2], Procdata("B.00T"));
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_EQ(handedBack.size(), 2u);
}

TEST_F(LineMapChoiceTest, LinesOnTopOfEachOtherAreListedAndCheckingOneChoosesExactlyIt) {
  OpenChoice();
  // One unit above y = 60, where D1 and D2 are equally near. With no single nearest line nothing
  // is chosen and the box asks instead.
  ClickAt(50, 61);
  ASSERT_FALSE(window->DoubleNameBox->isHidden());
  EXPECT_EQ(Listed(window->DoubleNameBox), (std::vector<std::string>{"D1.00T", "D2.00T"}));
  EXPECT_EQ(window->OutputListBox->count(), 0);
  // Changing the check state emits the list's item signal, so the form reacts as it does to a
  // user's check mark.
  window->DoubleNameBox->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(window->DoubleNameBox->isHidden());
  EXPECT_EQ(Listed(window->OutputListBox), std::vector<std::string>{Procdata("D2.00T")});
  EXPECT_TRUE(Checked("D2.00T"));
  EXPECT_FALSE(Checked("D1.00T"));
  // D1 is unchecked but covers the same pixels, so red here means that its black does not hide the
  // chosen line.
  EXPECT_EQ(PixelAt(30, 60), platform::clRed);
}

TEST_F(LineMapChoiceTest, DeleteOnAnOutputEntryUnchecksItsLineAndDrawsItBlack) {
  OpenChoice();
  window->InputListBox->item(Item("A.00T"))->setCheckState(Qt::Checked);
  ASSERT_EQ(Listed(window->OutputListBox), std::vector<std::string>{Procdata("A.00T")});
  ASSERT_EQ(PixelAt(30, 10), platform::clRed);
  // The key handler receives just the key, so the entry to remove has to be the current row.
  window->OutputListBox->setCurrentRow(0);
  window->OutputListBoxKeyDown(Qt::Key_Delete);
  EXPECT_EQ(window->OutputListBox->count(), 0);
  EXPECT_EQ(window->ChosenCount, 0);
  EXPECT_FALSE(Checked("A.00T"));
  EXPECT_EQ(PixelAt(30, 10), platform::clBlack);
}

TEST_F(LineMapChoiceTest, WithFourLinesChosenAFifthIsRefusedByClickAndByCheckMark) {
  auto& names = shell::FileHeader.DataFileNames;
  // Four lines from another folder take slots 1 to 4. They must be set before OpenChoice, which
  // takes them over as already chosen.
  for (std::size_t i = 1; i <= 4; ++i) names[i] = "/elsewhere/L" + std::to_string(i) + ".00T";
  plot::PlotGlobals.DataSlotCount = 4;
  OpenChoice();
  ASSERT_EQ(window->ChosenCount, 4);
  ClickAt(30, 12);
  window->InputListBox->item(Item("B.00T"))->setCheckState(Qt::Checked);
  EXPECT_EQ(window->OutputListBox->count(), 4);
  // Rows count from 1 in the order of the list: A is 1 and B is 2. Both states stay negative, so
  // neither line became a chosen one.
  EXPECT_EQ(LineChoice.ChoiceLineState[1], -1);
  EXPECT_EQ(LineChoice.ChoiceLineState[2], -2);
}

TEST_F(LineMapChoiceTest, RawDataListsOnlyTheDatFilesOfTheRawDataFolder) {
  Write("ROHDATA/RAW1.DAT", linemapfixture::LineAlongX(0, 50, 5));
  Write("ROHDATA/OTHER.00T", linemapfixture::LineAlongX(0, 50, 8));
  Write("PROCDATA/A.00T", linemapfixture::LineAlongX(0, 100, 10));
  LineMapRequest request;
  request.Opener = LineMapOpener::DataAnalysis;
  window->FormShow(request);
  // Index 0 selects the raw data folder and has to be set before the listing. OTHER.00T then drops
  // out by its extension and A.00T by its folder.
  window->Filepath->SetItemIndex(0);
  window->ShowAllLinesClick();
  EXPECT_EQ(Listed(window->InputListBox), std::vector<std::string>{"RAW1.DAT"});
  EXPECT_EQ(window->ChoiceFolder, folder.Path() + "/ROHDATA/");
  EXPECT_EQ(LineChoice.ChoiceLineCount, 1);
}

TEST_F(LineMapChoiceTest, TheChosenProfileOfALineAlongYGoesToTheImageWindowBesideItsLine) {
  OpenChoice();
  std::string caption;
  processing::ImageWindowPlacement placement;
  int32_t plotCode = 0;
  processing::ImageWindowHandOver.ShowSectionAt = [&](const std::string& text, const processing::ImageWindowPlacement& at) {
    caption = text;
    placement = at;
    // Read inside the callback, which proves that the code is already set when the section is
    // handed over.
    plotCode = processing::ImageWindow.ImageWindowPlotCode;
  };
  window->ShowOnlyProfile->setChecked(true);
  window->DirectionGroup->SetItemIndex(1);
  ClickAt(92, 50);
  EXPECT_EQ(caption, "interactive choice file");
  EXPECT_EQ(plotCode, 8);
  // The single profile goes to slot 6, apart from the slots 1 and 2 that the plot button fills.
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], Procdata("B.00T"));
  // Upright beside the line: as high as the line's pixels with the margins, its own width.
  const LineMapView& v = window->View;
  EXPECT_EQ(placement.Width, 0);
  // Pixel rows grow downwards, so the lower end y = 20 has the larger row and the difference is
  // B's positive height in pixels.
  EXPECT_GE(placement.Height, v.PixelY(20) - v.PixelY(100));
  EXPECT_TRUE(processing::ImageWindow.ImageWindowReplotEnabled);
}

TEST_F(LineMapChoiceTest, TheTraceHeaderTablesRowsComeToTheTopAndTwoClicksInterpolateEveryColumn) {
  Write("PROCDATA/ONE.00T", linemapfixture::LineAlongX(0, 100, 10, 11));
  shell::FileHeader.DataFileNames[1] = Procdata("ONE.00T");
  shell::ReadListedFileHeader(1);
  headers::TraceHeaderTable table;
  table.Reset(9);
  table.Resize(11);
  for (int32_t row = 1; row <= 11; ++row) {
    // Row t repeats the position of trace t in the file: 11 traces over 0 to 100 lie 10 apart, so
    // row 3 is at x = 20 and row 8 at x = 70.
    table.SetValue(headers::ColumnRecX, row, 10.0 * (row - 1));
    table.SetValue(headers::ColumnRecY, row, 10);
  }
  table.SetValue(headers::ColumnDistance, 8, 1.0 / 3);  // kept as 0.333333333333
  table.SetValue(headers::ColumnRecZ, 3, 2);
  table.SetValue(headers::ColumnRecZ, 8, 12);
  bool pending = true;
  int32_t startRow = 0;
  std::vector<int32_t> topRows;
  int done = 0;
  LineMapRequest request;
  request.Opener = LineMapOpener::TraceHeaderTable;
  request.ShowTraceRowAtTop = [&](int32_t row) { topRows.push_back(row); };
  // Hands out pointers to the test's locals, through which the form reads and changes the table,
  // the flag and the start row.
  request.RowInterpolation = [&] { return TraceHeaderRowInterpolation{&table, &pending, &startRow}; };
  request.RowInterpolationDone = [&] { ++done; };
  window->PrimaryLineCount = 1;
  window->show();
  window->FormShow(request);
  ASSERT_EQ(window->ChoiceMode, 7);
  ClickAt(21, 12);  // trace 3 at x = 20
  EXPECT_EQ(startRow, 3);
  // The first click stores its row as the start and clears the flag; the second one then closes
  // the interval and interpolates.
  EXPECT_FALSE(pending);
  EXPECT_EQ(PixelAt(20, 10), platform::clBlue);
  ClickAt(69, 9);  // trace 8 at x = 70
  EXPECT_EQ(topRows, (std::vector<int32_t>{3, 8}));
  EXPECT_EQ(done, 1);
  // Row 4 is one of five steps from row 3 (0) to row 8 (0.333333333333), which gives a fifth of
  // it. Row 5 of RecZ is 2 + 2 * (12 - 2) / 5 = 6.
  EXPECT_EQ(table.CellText(headers::ColumnDistance, 4), "0.0666666666666");
  EXPECT_EQ(table.CellText(headers::ColumnRecZ, 5), "6");
  EXPECT_EQ(table.CellText(headers::ColumnRecX, 6), "50");
  // Row 9 lies outside the interval 3 to 8 and keeps its value.
  EXPECT_EQ(table.CellText(headers::ColumnRecZ, 9), "0");
}

}  // namespace
}  // namespace maps
