// The palette editor driven offscreen: drag and drop in both move modes, removing and exporting
// marked palettes, closing with unsaved changes, and palette files that cannot be read or written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "plot/ColorPalettes.h"
#include "plot/PaletteFile.h"
#include "plot/forms/ColorPalettesEditForm.h"
#include "plot/forms/PlotOptions.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// The table counts from 1, so entry 0 is left out. Number travels with a palette when it moves,
// which lets the tests read the order from it.
std::vector<int> PaletteNumbers() {
  std::vector<int> numbers;
  for (int32_t p = 1; p <= Palettes.ColorPaletteCount; ++p) numbers.push_back(Palettes.ColorPalettes[p].Number);
  return numbers;
}

// Answers the next question box by clicking its button `answer`.
void AnswerNextQuestionBox(QMessageBox::StandardButton answer) {
  // Call this before the click that opens the box: the modal box blocks that click until the
  // handler has answered.
  platform::testsupport::HandleNextModalDialog([answer](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    // Another kind of dialog is closed, so the test goes on to its checks instead of waiting
    // forever.
    if (box == nullptr) {
      widget->close();
      return;
    }
    box->button(answer)->click();
  });
}

class ColorPalettesEditFormTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    // Palette files then go to the temporary folder, so the path has to be set before a test saves
    // or reloads.
    shell::Globals.ParameterDir = folder.Path();
    CreateStandardPalettes(false);
    options = std::make_unique<TPlotOptions>();
    options->EditPaletteClick();
    // The global form pointer is read after EditPaletteClick has opened the editor.
    editor = ColorPalettesEditForm;
  }
  // The forms go first, while the plot state they work on is still set up; `editor` must not be
  // used after that.
  void TearDown() override {
    options.reset();  // owns the editor
    PlotStateTest::TearDown();
  }

  // Items are list rows counted from 0, one less than the place in the palette table: row 1 is
  // palette 2.
  void Mark(std::initializer_list<int> items) {
    for (int item : items) editor->ColorPalettesCheckList->item(item)->setCheckState(Qt::Checked);
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after `prompter`, so it is destroyed before the object it refers to.
  platform::ScopedPrompter installed{prompter};
  std::unique_ptr<TPlotOptions> options;
  TColorPalettesEditForm* editor = nullptr;
};

TEST_F(ColorPalettesEditFormTest, DragAndDropInsertsOrExchanges) {
  struct Case { int mode; std::vector<int> order; };
  // Row 1 is dragged to row 4. Mode 1 inserts, so palettes 3 to 5 move up by one; mode 0 exchanges
  // palettes 2 and 5 and leaves the rest in place.
  for (const Case& c : {Case{1, {1, 3, 4, 5, 2, 6}}, Case{0, {1, 5, 3, 4, 2, 6}}}) {
    CreateStandardPalettes(false);
    editor->FormShow();
    editor->MovePosition->SetItemIndex(c.mode);
    editor->ColorPalettesCheckListMouseDown(1);
    editor->ColorPalettesCheckListMouseUp(4);
    EXPECT_EQ(PaletteNumbers(), c.order) << c.mode;
    EXPECT_TRUE(editor->PalettesChanged);
    // The text starts with the place in the table, not with the palette's Number, which is 2 in
    // this row after both moves.
    EXPECT_EQ(editor->ColorPalettesCheckList->item(4)->text().toStdString(),
              "5 " + Palettes.ColorPalettes[5].Name.Str());
  }
}

TEST_F(ColorPalettesEditFormTest, MouseUpOnTheSameItemOrNoneMovesNothing) {
  editor->FormShow();
  // The pairs are a release on the same row, a release outside the list and a press outside the
  // list; -1 stands for no row.
  for (const auto& [down, up] : {std::pair{2, 2}, std::pair{2, -1}, std::pair{-1, 3}}) {
    editor->ColorPalettesCheckListMouseDown(down);
    editor->ColorPalettesCheckListMouseUp(up);
  }
  EXPECT_EQ(PaletteNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(editor->PalettesChanged);
}

TEST_F(ColorPalettesEditFormTest, ClickWhereNoPaletteIsListedIsIgnored) {
  editor->FormShow();
  editor->ColorPalettesCheckListMouseDown(-1);
  editor->ColorPalettesCheckListDblClick();
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);
  // The double click has no row of its own and takes the one of the last mouse down: row 4 selects
  // palette 5.
  editor->ColorPalettesCheckListMouseDown(4);
  editor->ColorPalettesCheckListDblClick();
  EXPECT_EQ(Palettes.ColorPaletteIndex, 5);
  EXPECT_EQ(editor->ActColorPaletteEdit->text().toStdString(), Palettes.ColorPalettes[5].Name.Str());
}

TEST_F(ColorPalettesEditFormTest, RemovingMarkedPalettesKeepsEveryNumber) {
  // Both are set before FormShow so that the list shows five palettes with the last one selected.
  // Removing two leaves places 1 to 3, which the selected index 5 would exceed.
  Palettes.ColorPaletteCount = 5;
  Palettes.ColorPaletteIndex = 5;
  editor->FormShow();
  Mark({1, 2});
  editor->RemoveMarkedPalettes->click();
  EXPECT_EQ(PaletteNumbers(), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);  // kept within the table
  EXPECT_EQ(editor->ColorPalettesCheckList->count(), 3);
  EXPECT_TRUE(editor->PalettesChanged);
}

TEST_F(ColorPalettesEditFormTest, ExportedPalettesLoadBackEqual) {
  editor->FormShow();
  // Rows 1 and 4 are palettes 2 and 5. In the file they become entries 1 and 2 but keep their
  // numbers.
  Mark({1, 4});
  const std::string exported = folder / "two.fil";
  prompter.QueueSaveFile(exported);
  editor->ExportMarkedPalettes->click();
  // A copy is needed because loading the exported file replaces the table.
  const PaletteGlobals before = Palettes;
  ASSERT_TRUE(LoadPaletteFileOrKeepTable(exported, true));
  ASSERT_EQ(Palettes.ColorPaletteCount, 2);
  for (const auto& [loaded, original] : {std::pair{1, 2}, std::pair{2, 5}}) {
    const TColorPalette& a = Palettes.ColorPalettes[loaded];
    const TColorPalette& b = before.ColorPalettes[original];
    EXPECT_EQ(a.Name.View(), b.Name.View());
    EXPECT_EQ(static_cast<int>(a.Number), static_cast<int>(b.Number));
    for (int i = 0; i < PaletteColorCount; ++i) {
      ASSERT_EQ(static_cast<int>(a.Red[i]), static_cast<int>(b.Red[i])) << i;
      ASSERT_EQ(static_cast<int>(a.Blue[i]), static_cast<int>(b.Blue[i])) << i;
    }
  }
}

TEST_F(ColorPalettesEditFormTest, PaletteFilesThatFailAreReported) {
  editor->FormShow();
  // The folder "missing" does not exist, so the file cannot be created there.
  prompter.QueueSaveFile(folder / "missing/x.fil");
  editor->ExportMarkedPalettes->click();
  EXPECT_EQ(prompter.LastMessageText(), "error during writing palette file " + (folder / "missing/x.fil"));

  // An unreadable PALETTE.FIL on reload leaves the table and creates no file.
  prompter.Clear();
  // A count other than the standard six shows that the failed reload neither restores the standard
  // palettes nor empties the table.
  Palettes.ColorPaletteCount = 4;
  prompter.QueueYesNo(true);
  editor->ReloadPalettes->click();
  EXPECT_EQ(prompter.LastMessageText(), "palette file " + PaletteFilePath() + " cannot be read");
  EXPECT_EQ(Palettes.ColorPaletteCount, 4);
  EXPECT_FALSE(std::filesystem::exists(PaletteFilePath()));
  EXPECT_FALSE(editor->PalettesChanged);
}

TEST_F(ColorPalettesEditFormTest, ClosingWithUnsavedChangesAsks) {
  // The answer No below reads the table back from this file, so it must exist before the order is
  // changed.
  ASSERT_TRUE(SavePaletteFile(PaletteFilePath()));
  editor->FormShow();
  editor->ColorPalettesCheckListMouseDown(0);
  editor->ColorPalettesCheckListMouseUp(5);
  ASSERT_EQ(PaletteNumbers(), (std::vector<int>{2, 3, 4, 5, 6, 1}));

  // Abort keeps both the window and the changed order, so the same question can come again.
  AnswerNextQuestionBox(QMessageBox::Abort);
  editor->CloseButton->click();
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->PalettesChanged);

  // No drops the changes: the form closes and the order saved above returns.
  AnswerNextQuestionBox(QMessageBox::No);
  editor->CloseButton->click();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(PaletteNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));  // as in PALETTE.FIL

  // Without changes nothing is asked.
  editor->show();
  editor->FormShow();
  // Text set in the name field does not count as a change. No answer is prepared here, so a
  // question would leave the test waiting.
  editor->ActColorPaletteEdit->setText("renamed");
  editor->CloseButton->click();
  EXPECT_FALSE(editor->isVisible());
}

}  // namespace
}  // namespace plot
