/*
 * Edits the palette table that this window shares with the plot options window: palettes are
 * picked, moved and marked in a list, single colours are changed in a colour column, and buttons
 * load, add, reset or save whole tables. Edits go straight into the global Palettes, not into a
 * private copy. The handlers that change the table then call FormActivate, which rebuilds the list
 * from it. ActualPaletteItem is the 0-based list row, one less than the 1-based palette index, and
 * -1 stands for no row. PalettesChanged decides whether closing asks about saving.
 */
#include "plot/forms/ColorPalettesEditForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <vector>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorColumnEdits.h"
#include "plot/ColorPalettes.h"
#include "plot/PaletteFile.h"
#include "plot/PaletteTableEdits.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/state/ShellState.h"

namespace plot {

namespace {

// The strip keeps one white pixel at the left and right, so 148 pixels remain for the 128 colours.
constexpr int StripWidth = 150;
constexpr int StripHeight = 15;

// Entries 1..128 of a palette side by side.
QPixmap PaletteStrip(const TColorPalette& palette) {
  QPixmap strip(StripWidth, StripHeight);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  // The step is 148 / 128 = 1.15625 pixels, so bars are 1 or 2 pixels wide. Entry 1 runs from 1 to
  // 2, entry 4 from 4 to 6, and entry 128 ends at 149. The right edge of an entry is rounded from
  // the same product as the left edge of the next, so no gaps or overlaps arise.
  const double step = (StripWidth - 2) / 128.0;
  for (int i = 1; i <= 128; ++i) {
    const int left = 1 + static_cast<int>(std::nearbyint((i - 1) * step));
    const int right = 1 + static_cast<int>(std::nearbyint(i * step));
    // The mask keeps each component within 0..255, outside of which QColor would be invalid.
    painter.fillRect(left, 0, right - left, StripHeight, QColor(palette.Red[i] & 0xFF, palette.Green[i] & 0xFF,
                                                                palette.Blue[i] & 0xFF));
  }
  return strip;
}

}  // namespace

// Qt::Tool makes this a window of its own although it has a parent; the options window still owns
// it and destroys it with itself.
TColorPalettesEditForm::TColorPalettesEditForm(TPlotOptions* plotOptions)
    : QWidget(plotOptions, Qt::Tool), plotOptions_(plotOptions) {
  setObjectName(QStringLiteral("ColorPalettesEditForm"));
  setWindowTitle(QStringLiteral("edit color palettes"));
  BuildControls();
}

// The widgets are created without a parent; the layouts hand them to this form, which then owns
// them. `row` is the next free row of the tool grid, and the helpers below advance it, so the
// order of the calls is the order on the screen.
void TColorPalettesEditForm::BuildControls() {
  auto* layout = new QHBoxLayout(this);
  ColorPalettesCheckList = new QListWidget;
  ColorPalettesCheckList->setObjectName(QStringLiteral("ColorPalettesCheckList"));
  ColorPalettesCheckList->setIconSize(QSize(StripWidth, StripHeight));
  ColorPalettesCheckList->setMinimumWidth(StripWidth + 180);
  // Mouse events of a list arrive at its viewport, key events at the list itself, so the filter is
  // needed on both.
  ColorPalettesCheckList->viewport()->installEventFilter(this);
  ColorPalettesCheckList->installEventFilter(this);
  layout->addWidget(ColorPalettesCheckList, 1);
  ColorsImage = new platform::ImageControl;
  ColorsImage->setObjectName(QStringLiteral("ColorsImage"));
  ColorsImage->setFixedSize(43, 538);
  ColorsImage->Picture().SetSize(43, 538);
  ColorsImage->installEventFilter(this);
  layout->addWidget(ColorsImage, 0, Qt::AlignTop);

  auto* tools = new QGridLayout;
  int row = 0;
  auto addButton = [&](QPushButton*& button, const char* name, const char* caption, const char* hint) {
    button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    if (hint != nullptr) button->setToolTip(QString::fromLatin1(hint));
    tools->addWidget(button, row++, 0, 1, 2);
  };
  tools->addWidget(new QLabel(QStringLiteral("act:")), row, 0);
  ActColorPaletteEdit = new QLineEdit;
  ActColorPaletteEdit->setObjectName(QStringLiteral("ActColorPaletteEdit"));
  tools->addWidget(ActColorPaletteEdit, row++, 1);
  // textEdited is emitted for typing only. The setText calls that show the name of a newly chosen
  // palette therefore do not write it back into the table.
  connect(ActColorPaletteEdit, &QLineEdit::textEdited, this, [this] { ActColorPaletteEditChange(); });
  MovePosition = new platform::RadioGroup(QStringLiteral("move"));
  MovePosition->setObjectName(QStringLiteral("MovePosition"));
  MovePosition->SetItems({"exchange", "insert"});
  // Index 0 is "exchange" and 1 is "insert"; ColorPalettesCheckListMouseUp tests for 0, so the
  // order of the items matters.
  MovePosition->SetItemIndex(1);
  tools->addWidget(MovePosition, row++, 0, 1, 2);
  addButton(RemoveMarkedPalettes, "RemoveMarkedPalettes", "remove marked palette(s)", nullptr);
  addButton(ExportMarkedPalettes, "ExportMarkedPalettes", "export marked palette(s)", nullptr);
  addButton(UpdateForm, "UpdateForm", "update form", "updates the display of the edit color palettes menu");
  addButton(LoadPalettes, "LoadPalettes", "load palettes", "loads the color palettes from any Palette file ");
  addButton(ResetPalettes, "ResetPalettes", "reset to standard", "resets the palettes to the internal standard palettes ");
  addButton(ReloadPalettes, "ReloadPalettes", "reset palettes", "loads the color palettes from the file palette.fil");
  addButton(InsertPalettes, "InsertPalettes", "add palettes",
            "adds palettes from an existing palette file behind the last palette.");
  auto addRadio = [&](QRadioButton*& button, const char* name, const char* caption, const char* hint) {
    button = new QRadioButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    tools->addWidget(button, row++, 0, 1, 2);
    // clicked, unlike toggled, is not emitted by setChecked, so ShowEditModes can set the buttons
    // without coming back to RemoveColorClick.
    connect(button, &QRadioButton::clicked, this, [this, button] { RemoveColorClick(button); });
  };
  addRadio(InterpolateColors, "InterpolateColors", "interpolate", "choose two colors for interpolation");
  addRadio(RemoveColor, "RemoveColor", "remove", "click on one color for remove");
  addRadio(ChangeColor, "ChangeColor", "change", "click on one color for change");
  addButton(DuplicatePalette, "DuplicatePalette", "duplicate", "save actual color palette");
  addButton(NewPaletteButton, "NewPaletteButton", "new palette", "create new color palette (16 different colors)");
  addButton(SavePalettes, "SavePalettes", "save palettes", "saves the color palettes under the file Palette.fil");
  addButton(SavePalettesUnderFilename, "SavePalettesUnderFilename", "save palettes with free filename",
            "saves the color palettes under any filename with the extension fil");
  AutomaticUpdate = new QCheckBox(QStringLiteral("update profile display"));
  AutomaticUpdate->setObjectName(QStringLiteral("AutomaticUpdate"));
  AutomaticUpdate->setToolTip(QStringLiteral("updates the display of the profile for any change of the actual palette"));
  tools->addWidget(AutomaticUpdate, row++, 0, 1, 2);
  addButton(CloseButton, "CloseButton", "close", nullptr);
  // `row` is now one past the last control, so spare height collects below the tools instead of
  // spreading them.
  tools->setRowStretch(row, 1);
  layout->addLayout(tools);

  connect(RemoveMarkedPalettes, &QPushButton::clicked, this, &TColorPalettesEditForm::RemoveMarkedPalettesClick);
  connect(ExportMarkedPalettes, &QPushButton::clicked, this, &TColorPalettesEditForm::ExportMarkedPalettesClick);
  connect(UpdateForm, &QPushButton::clicked, this, &TColorPalettesEditForm::FormActivate);
  connect(LoadPalettes, &QPushButton::clicked, this, &TColorPalettesEditForm::LoadPalettesClick);
  connect(ResetPalettes, &QPushButton::clicked, this, &TColorPalettesEditForm::ResetPalettesClick);
  connect(ReloadPalettes, &QPushButton::clicked, this, &TColorPalettesEditForm::ReloadPalettesClick);
  connect(InsertPalettes, &QPushButton::clicked, this, &TColorPalettesEditForm::InsertPalettesClick);
  connect(DuplicatePalette, &QPushButton::clicked, this, &TColorPalettesEditForm::DuplicatePaletteClick);
  connect(NewPaletteButton, &QPushButton::clicked, this, &TColorPalettesEditForm::NewPaletteButtonClick);
  connect(SavePalettes, &QPushButton::clicked, this, &TColorPalettesEditForm::SavePalettesClick);
  connect(SavePalettesUnderFilename, &QPushButton::clicked, this,
          &TColorPalettesEditForm::SavePalettesUnderFilenameClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  // The clicked item is not passed on: the handler uses ActualPaletteItem, which the event filter
  // has set at the mouse press. The keyboard takes the same path.
  connect(ColorPalettesCheckList, &QListWidget::itemClicked, this, [this] { ColorPalettesCheckListDblClick(); });
  connect(ColorPalettesCheckList, &QListWidget::itemDoubleClicked, this, [this] { ColorPalettesCheckListDblClick(); });
}

// Rebuilds the list from the global table. It serves as the refresh after edits, as the "update
// form" button and as the reaction to the window becoming active.
void TColorPalettesEditForm::FormActivate() {
  const PaletteGlobals& p = Palettes;
  ColorPalettesCheckList->clear();
  for (int32_t i = 1; i <= p.ColorPaletteCount; ++i) {
    auto* item = new QListWidgetItem(QIcon(PaletteStrip(p.ColorPalettes[i])),
                                     QString::number(i) + QLatin1Char(' ') +
                                         platform::FromWin1252(p.ColorPalettes[i].Name.Str()));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The marks exist in the list items only, so a rebuild clears them.
    item->setCheckState(Qt::Unchecked);
    ColorPalettesCheckList->addItem(item);
  }
  // The table may have become shorter since the row was chosen, or no row may be chosen (-1); then
  // the list is left without a selection.
  if (ActualPaletteItem >= 0 && ActualPaletteItem < ColorPalettesCheckList->count()) {
    ColorPalettesCheckList->setCurrentRow(ActualPaletteItem);
  }
}

// The modes are kept in PlotGlobals, which the options window shares; the buttons here only mirror
// them.
void TColorPalettesEditForm::ShowEditModes() {
  RemoveColor->setChecked(PlotGlobals.RemoveColorMode);
  ChangeColor->setChecked(PlotGlobals.ChangeColorMode);
  InterpolateColors->setChecked(PlotGlobals.InterpolateColorsMode);
}

void TColorPalettesEditForm::FormShow() {
  // This has to come before FormActivate, which selects the row from it.
  ActualPaletteItem = Palettes.ColorPaletteIndex - 1;
  FormActivate();
  const int32_t current = Palettes.ColorPaletteIndex;
  if (current >= 1 && current <= Palettes.ColorPaletteCount) {
    ActColorPaletteEdit->setText(platform::FromWin1252(Palettes.ColorPalettes[current].Name.Str()));
  }
  plotOptions_->ShowOrChangeColors(this, ColorsImage, true, AutomaticUpdate->isChecked(), 0);
  PalettesChanged = false;
  ShowEditModes();
}

// A press below the last palette arrives as -1, since indexAt finds no item there, and clears the
// choice.
void TColorPalettesEditForm::ColorPalettesCheckListMouseDown(int32_t item) {
  ActualPaletteItem = item >= 0 && item < Palettes.ColorPaletteCount ? item : -1;
}

// Ends a drag that began in ColorPalettesCheckListMouseDown. A release on the same row is a plain
// click and moves nothing, so it does not count as a change.
void TColorPalettesEditForm::ColorPalettesCheckListMouseUp(int32_t item) {
  const int32_t drop = item >= 0 && item < Palettes.ColorPaletteCount ? item : -1;
  if (ActualPaletteItem < 0 || drop < 0 || drop == ActualPaletteItem) return;
  // Rows become 1-based positions: a press on row 1 and a release on row 4 move palette 2 to
  // position 5, or exchange the two when "exchange" is chosen.
  MovePalette(ActualPaletteItem + 1, drop + 1, MovePosition->ItemIndex() == 0);
  FormActivate();
  PalettesChanged = true;
}

// Makes the palette of the chosen row the current one: its index, its name in the edit field, its
// colours in the working colour table, and then both colour columns, here and in the options
// window. The table is filled before the columns are refreshed.
void TColorPalettesEditForm::ColorPalettesCheckListDblClick() {
  // A click where no palette is listed activates nothing.
  if (ActualPaletteItem < 0 || ActualPaletteItem >= Palettes.ColorPaletteCount) return;
  Palettes.ColorPaletteIndex = ActualPaletteItem + 1;
  const TColorPalette& palette = Palettes.ColorPalettes[Palettes.ColorPaletteIndex];
  ActColorPaletteEdit->setText(platform::FromWin1252(palette.Name.Str()));
  SetColorTableFromPalette(palette);
  // The state of AutomaticUpdate goes with this call only; the one for the options window's column
  // passes false in its place.
  plotOptions_->ShowOrChangeColors(this, ColorsImage, true, AutomaticUpdate->isChecked(), 0);
  plotOptions_->ShowOrChangeColors(this, plotOptions_->ColorsImage, true, false, 0);
}

// Moves the choice by one row and activates it as a click would. From no choice (-1), Down goes to
// row 0 and Up does nothing; at either end of the list the key has no effect.
void TColorPalettesEditForm::ColorPalettesCheckListKeyDown(int key) {
  if (key == Qt::Key_Down && ActualPaletteItem < Palettes.ColorPaletteCount - 1) {
    ++ActualPaletteItem;
  } else if (key == Qt::Key_Up && ActualPaletteItem > 0) {
    --ActualPaletteItem;
  } else {
    return;
  }
  ColorPalettesCheckList->setCurrentRow(ActualPaletteItem);
  ColorPalettesCheckListDblClick();
}

// Renames the current palette in the table with every edit of the text, converted to the
// Windows-1252 bytes in which names are held. The list shows the new name after its next rebuild.
void TColorPalettesEditForm::ActColorPaletteEditChange() {
  const int32_t current = Palettes.ColorPaletteIndex;
  if (current < 1 || current > Palettes.ColorPaletteCount) return;
  SetPaletteName(Palettes.ColorPalettes[current], platform::ToWin1252(ActColorPaletteEdit->text()));
}

// The click at height y first acts on the working colour table, then the options window's column
// is refreshed. Only after that is the table stored in the current palette, so that the palette
// receives the edited colours.
void TColorPalettesEditForm::ColorsImageMouseDown(int32_t y) {
  plotOptions_->ShowOrChangeColors(this, ColorsImage, false, false, y);
  plotOptions_->ShowOrChangeColors(this, plotOptions_->ColorsImage, true, false, 0);
  const int32_t current = Palettes.ColorPaletteIndex;
  if (current >= 1 && current <= Palettes.ColorPaletteCount) {
    StoreColorTableInPalette(Palettes.ColorPalettes[current], Palettes.ColorTable);
  }
  // The strips are drawn from the stored palettes, not from the working table, so the list is
  // rebuilt after the store.
  FormActivate();
  PalettesChanged = true;
}

// Serves all three radio buttons. Comparing the clicked button with each of them sets one mode and
// clears the other two, and the options window's buttons are brought into line.
void TColorPalettesEditForm::RemoveColorClick(QRadioButton* button) {
  PlotOptionGlobals& g = PlotGlobals;
  g.RemoveColorMode = button == RemoveColor;
  g.ChangeColorMode = button == ChangeColor;
  g.InterpolateColorsMode = button == InterpolateColors;
  plotOptions_->RemoveColor->setChecked(g.RemoveColorMode);
  plotOptions_->ChangeColor->setChecked(g.ChangeColorMode);
  plotOptions_->InterpolateColors->setChecked(g.InterpolateColorsMode);
  ShowEditModes();
}

void TColorPalettesEditForm::NewPaletteButtonClick() {
  plotOptions_->NewPaletteButtonClick(NewPaletteButton);
  // The options window chose the new current palette. The row has to follow before the activation
  // below, which derives the palette index from it and would otherwise go back to the former
  // palette.
  ActualPaletteItem = Palettes.ColorPaletteIndex - 1;
  FormActivate();
  ColorPalettesCheckListDblClick();
}

void TColorPalettesEditForm::DuplicatePaletteClick() {
  plotOptions_->SavePaletteClick(DuplicatePalette);
  FormActivate();
}

// marked[0] belongs to palette 1, marked[1] to palette 2, and so on, with one entry for each row
// of the list.
void TColorPalettesEditForm::RemoveMarkedPalettesClick() {
  std::vector<bool> marked;
  for (int row = 0; row < ColorPalettesCheckList->count(); ++row) {
    marked.push_back(ColorPalettesCheckList->item(row)->checkState() == Qt::Checked);
  }
  // The qualifier is needed: inside the class the plain name means the button of that name, not
  // the function.
  plot::RemoveMarkedPalettes(marked);
  FormActivate();
  PalettesChanged = true;
}

void TColorPalettesEditForm::ExportMarkedPalettesClick() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ParameterDir;
  request.filter = "palettes(*.fil)|*.fil";
  std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen) return;
  std::vector<int32_t> positions;
  for (int row = 0; row < ColorPalettesCheckList->count(); ++row) {
    // Positions are 1-based: marks on rows 0 and 3 give 1 and 4.
    if (ColorPalettesCheckList->item(row)->checkState() == Qt::Checked) positions.push_back(row + 1);
  }
  if (!SavePalettesToFile(*chosen, positions)) ShowPaletteFileWriteError(*chosen);
}

// Returns the first chosen file, or an empty string when the dialog yields none, which the callers
// take as a cancel.
std::string TColorPalettesEditForm::ChoosePaletteFile() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ParameterDir;
  request.filter = "palettes(*.fil)|*.fil";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  return chosen.empty() ? std::string() : chosen.front();
}

// Common end of loading, reloading and adding: `replace` exchanges the whole table, otherwise the
// palettes are added to it. When the load reports failure, neither the list nor PalettesChanged is
// touched.
void TColorPalettesEditForm::LoadPalettesFrom(const std::string& fileName, bool replace) {
  if (!LoadPaletteFileOrKeepTable(fileName, replace)) return;
  FormActivate();
  PalettesChanged = true;
}

void TColorPalettesEditForm::LoadPalettesClick() {
  const std::string fileName = ChoosePaletteFile();
  // A cancelled file dialog ends here, before the question about overwriting is put.
  if (fileName.empty()) return;
  if (!platform::AskYesNo("do you wish to overwrite all actual palettes using the new loaded palette?")) return;
  LoadPalettesFrom(fileName, true);
}

void TColorPalettesEditForm::InsertPalettesClick() {
  const std::string fileName = ChoosePaletteFile();
  if (!fileName.empty()) LoadPalettesFrom(fileName, false);
}

void TColorPalettesEditForm::ReloadPalettesClick() {
  if (!platform::AskYesNo(
          "do you wish to overwrite all actual palettes using the palettes contained within the file palette.fil?")) {
    return;
  }
  LoadPalettesFrom(PaletteFilePath(), true);
}

void TColorPalettesEditForm::ResetPalettesClick() {
  if (!platform::AskYesNo("reset palettes removes all non standard palettes")) return;
  CreateStandardPalettes(false);
  FormActivate();
  PalettesChanged = true;
}

void TColorPalettesEditForm::SavePalettesClick() {
  SavePaletteFileOrTell(PaletteFilePath());
  PalettesChanged = false;
}

void TColorPalettesEditForm::SavePalettesUnderFilenameClick() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ParameterDir;
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen) return;
  SavePaletteFileOrTell(*chosen);
  PalettesChanged = false;
}

// Edits are already in the shared table when the window closes, so "No" cannot simply drop them:
// it reads the palette file again over the table. "Yes" writes the table to that file, and "Abort"
// keeps the window open with the changes still marked as unsaved.
void TColorPalettesEditForm::closeEvent(QCloseEvent* event) {
  if (PalettesChanged) {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(), QStringLiteral("changes have not been saved until now - do you wish to save them"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort);
    if (answer == QMessageBox::Abort) {
      event->ignore();
      return;
    }
    if (answer == QMessageBox::Yes) {
      SavePaletteFileOrTell(PaletteFilePath());
    } else {
      LoadPaletteFileOrKeepTable(PaletteFilePath(), true);
    }
  }
  PalettesChanged = false;
  PlotOptionDialog.ColorTableEdited = false;
  event->accept();
}

void TColorPalettesEditForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange arrives for gaining and for losing the focus; isActiveWindow picks the first.
  // The rebuild then shows what other windows have changed in the shared table meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// Turns the raw events of the list and the colour column into calls of the handlers above, before
// the widgets see them.
bool TColorPalettesEditForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ColorPalettesCheckList->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    // The position is relative to the viewport, as indexAt expects, so a scrolled list needs no
    // correction.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const int32_t item = ColorPalettesCheckList->indexAt(at).row();
    if (event->type() == QEvent::MouseButtonPress) {
      ColorPalettesCheckListMouseDown(item);
    } else {
      ColorPalettesCheckListMouseUp(item);
    }
    // The list still has to handle the press and release itself, for the selection, the check
    // marks and its click signals.
    return false;
  }
  if (watched == ColorPalettesCheckList && event->type() == QEvent::KeyPress) {
    ColorPalettesCheckListKeyDown(static_cast<QKeyEvent*>(event)->key());
    // Key presses end here, also those the handler ignores. Otherwise the list would move its
    // current row a second time for an arrow key.
    return true;
  }
  if (watched == ColorsImage && event->type() == QEvent::MouseButtonPress) {
    ColorsImageMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Keeps a single form and reuses it: closing only hides it, and a later click shows the same one
// again.
void TPlotOptions::EditPaletteClick() {
  if (ColorPalettesEditForm == nullptr) {
    ColorPalettesEditForm = new TColorPalettesEditForm(this);
    // The form dies with its parent, the options window. Clearing the pointer then lets the next
    // click build a new form instead of using a destroyed one.
    connect(ColorPalettesEditForm, &QObject::destroyed, [] { ColorPalettesEditForm = nullptr; });
  }
  ColorPalettesEditForm->show();
  // Qt does not call FormShow by itself, so each click loads the current palette and the edit
  // modes into the form here.
  ColorPalettesEditForm->FormShow();
}

}  // namespace plot
