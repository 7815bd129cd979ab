// The colour group of the plot options dialog ("Pointmode attributes"): palette choice, the colour
// column and its edit modes, colour dragging, new and stored palettes, the palette file buttons
// and the point-mode colour range.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorColumnEdits.h"
#include "plot/ColorDragging.h"
#include "plot/ColorPalettes.h"
#include "plot/PaletteFile.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

// The widget and its picture both get this size, so a mouse position in the widget is also a
// position in the picture.
constexpr int32_t ColorColumnWidth = 43;
constexpr int32_t ColorColumnHeight = 538;

// OK / Cancel confirmation.
bool ConfirmPaletteChange(const std::string& question) { return platform::AskYesNo(question); }

}  // namespace

// The loops near the end connect edits that belong to other columns, such as WiggleScaleEdit and
// XScaleEdit. Those columns must be built before this one, or the pointers would not be set yet.
QWidget* TPlotOptions::BuildColorColumn() {
  QVBoxLayout* layout = nullptr;
  QWidget* column = NewColumn(layout);
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  PlotOptionControlState& c = PlotOptionControls;
  ChooseColors = new QGroupBox(QStringLiteral("Pointmode attributes"), column);
  ChooseColors->setObjectName(QStringLiteral("ChooseColors"));
  auto* top = new QGridLayout(ChooseColors);
  top->setContentsMargins(6, 4, 6, 4);
  top->setVerticalSpacing(2);
  PredefinedPalettes = AddCombo(top, 0, 0, "PredefinedPalettes", "act.Palette", {}, d.PredefinedPalettes,
                                &TPlotOptions::PredefinedPalettesChange, false);
  OverlayPredefinedPalettes = AddCombo(top, 1, 0, "OverlayPredefinedPalettes", "overlay Pal.", {},
                                       d.OverlayPredefinedPalettes, &TPlotOptions::OverlayPredefinedPalettesChange,
                                       false);
  // AddCombo returns the combo box alone, so its caption label is fetched from the grid. This
  // relies on the label sitting in row 1, column 0, the place passed to AddCombo.
  OverlayPaletteLabel = qobject_cast<QLabel*>(top->itemAtPosition(1, 0)->widget());

  auto* columnAndTools = new QGridLayout;
  ColorsImage = new platform::ImageControl;
  ColorsImage->setObjectName(QStringLiteral("ColorsImage"));
  ColorsImage->setFixedSize(ColorColumnWidth, ColorColumnHeight);
  ColorsImage->Picture().SetSize(ColorColumnWidth, ColorColumnHeight);
  // Mouse presses on the column reach this dialog through eventFilter.
  ColorsImage->installEventFilter(this);
  // The column spans 24 rows so that the tools can stack beside it in columns 1 and 2 without
  // stretching it.
  columnAndTools->addWidget(ColorsImage, 0, 0, 24, 1, Qt::AlignTop);
  int row = 0;
  auto addRadio = [&](QRadioButton*& button, const char* name, const char* caption) {
    // The button must be created before the connect below, because the lambda copies the pointer
    // as it is at that moment.
    button = new QRadioButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    columnAndTools->addWidget(button, row++, 1, 1, 2);
    // The clicked signal comes from the user and not from setChecked, so code that checks or
    // unchecks these buttons does not start an edit mode.
    connect(button, &QRadioButton::clicked, this, [this, button] { RemoveColorClick(button); });
  };
  addRadio(RemoveColor, "RemoveColor", "remove");
  addRadio(ChangeColor, "ChangeColor", "change");
  addRadio(InterpolateColors, "InterpolateColors", "interpolate");
  addRadio(DragColors, "DragColors", "drag");
  DragColorsGroupBox = new QGroupBox(QStringLiteral("drag colors"));
  DragColorsGroupBox->setObjectName(QStringLiteral("DragColorsGroupBox"));
  auto* dragLayout = new QVBoxLayout(DragColorsGroupBox);
  DragColorImage = new platform::ImageControl;
  DragColorImage->setObjectName(QStringLiteral("DragColorImage"));
  DragColorImage->setFixedSize(150, 90);
  DragColorImage->Picture().SetSize(150, 90);
  // With tracking on, moves arrive without a pressed button too; DragColorImageMouseMove drops
  // those.
  DragColorImage->setMouseTracking(true);
  DragColorImage->installEventFilter(this);
  dragLayout->addWidget(DragColorImage);
  columnAndTools->addWidget(DragColorsGroupBox, row++, 1, 1, 2);
  DragColorsTrackBar = new QSlider(Qt::Horizontal);
  DragColorsTrackBar->setObjectName(QStringLiteral("DragColorsTrackBar"));
  DragColorsTrackBar->setRange(0, 10);
  // The middle position is set before the signal is connected, so building the dialog does not
  // drag any colours.
  DragColorsTrackBar->setValue(DragTrackBarMiddle);
  DragColorsTrackBar->setToolTip(QStringLiteral("track bar for dragging colors"));
  connect(DragColorsTrackBar, &QSlider::valueChanged, this, [this] { DragColorsTrackBarChange(); });
  columnAndTools->addWidget(DragColorsTrackBar, row++, 1, 1, 2);
  auto addPaletteButton = [&](QPushButton*& button, const char* name, const char* caption) {
    button = AddButton(columnAndTools, row++, 1, name, caption);
  };
  addPaletteButton(NewPaletteButton, "NewPaletteButton", "NewPalette");
  addPaletteButton(SavePalette, "SavePalette", "save act.palettes");
  addPaletteButton(ResetAllPalettes, "ResetAllPalettes", "ResetAllPalettes");
  addPaletteButton(EditPalette, "EditPalette", "edit act.palettes");
  addPaletteButton(LoadAllPalettesFromFile, "LoadAllPalettesFromFile", "load palettes");
  addPaletteButton(SaveAllPalettesOnFile, "SaveAllPalettesOnFile", "save palettes");
  // These two handlers get their button as Sender because they compare it to decide whether the
  // palette file is written as well.
  connect(NewPaletteButton, &QPushButton::clicked, this, [this] { NewPaletteButtonClick(NewPaletteButton); });
  connect(SavePalette, &QPushButton::clicked, this, [this] { SavePaletteClick(SavePalette); });
  connect(ResetAllPalettes, &QPushButton::clicked, this, &TPlotOptions::ResetAllPalettesClick);
  connect(EditPalette, &QPushButton::clicked, this, &TPlotOptions::EditPaletteClick);
  connect(LoadAllPalettesFromFile, &QPushButton::clicked, this, &TPlotOptions::LoadAllPalettesFromFileClick);
  connect(SaveAllPalettesOnFile, &QPushButton::clicked, this, &TPlotOptions::SaveAllPalettesOnFileClick);

  QGridLayout* range = columnAndTools;
  AmplitudeZeroLevelEdit = AddEdit(range, row++, 1, "AmplitudeZeroLevelEdit", "zero level:", d.AmplitudeZeroLevelEdit);
  PlotscaleEdit = AddEdit(range, row++, 1, "PlotscaleEdit", "Amplitudescale:", d.PlotscaleEdit);
  PointMinValueEdit = AddEdit(range, row++, 1, "PointMinValueEdit", "min.: ", d.PointMinValueEdit);
  PointMaxValueEdit = AddEdit(range, row++, 1, "PointMaxValueEdit", "max.: ", d.PointMaxValueEdit);
  // The textEdited signal comes from typing and not from setText, so showing the options in the
  // edits does not raise change flags.
  for (QLineEdit* edit : {AmplitudeZeroLevelEdit, PlotscaleEdit, WiggleScaleEdit, PointMinValueEdit, PointMaxValueEdit}) {
    connect(edit, &QLineEdit::textEdited, this, [this] { RaiseChangeFlags(false, false); });
  }
  // Scales, increments and manual ranges also raise the scale flag, which makes the analysis
  // window scroll to the top after its replot.
  for (QLineEdit* edit : {XScaleEdit, YScaleEdit, DxEdit, dyEdit, DzEdit, XminEdit, XmaxEdit, YMinEdit, YMaxEdit}) {
    connect(edit, &QLineEdit::textEdited, this, [this] { RaiseChangeFlags(true, false); });
  }
  for (QLineEdit* edit : {DataScaleEdit, AGCWindowEdit, DewowEdit, ElevationReferenceEdit}) {
    connect(edit, &QLineEdit::textEdited, this, [this] { RaiseChangeFlags(false, false); });
  }
  // The range ends are converted when the edit is left or Enter is pressed, so a half-typed number
  // is not reported as an error.
  connect(PointMinValueEdit, &QLineEdit::editingFinished, this, &TPlotOptions::PointMinValueEditExit);
  connect(PointMaxValueEdit, &QLineEdit::editingFinished, this, &TPlotOptions::PointMaxValueEditExit);
  AutoScale = AddCheck(range, row++, 1, "AutoScale", "autom.scale", c.AutoScale, &TPlotOptions::AutoScaleClick);
  AutoScaleSymmetry = AddCheck(range, row++, 1, "AutoScaleSymmetry", "auto 0-symmetry", c.AutoScaleSymmetry);
  UseBackgroundColorFor0Value = AddCheck(range, row++, 1, "UseBackgroundColorFor0Value", "background for 0 values",
                                         c.UseBackgroundColorFor0Value,
                                         &TPlotOptions::UseBackgroundColorFor0ValueClick);
  ManualColorBarSign = AddCheck(range, row++, 1, "ManualColorBarSign", "manual colorbar sign", c.ManualColorBarSign);
  ManualColorBarSignEdit = AddEdit(range, row++, 1, "ManualColorBarSignEdit", "", c.ManualColorBarSignEdit);
  // The tools fill rows 0 to 20, so row is 21 here; that empty row takes the spare height and
  // keeps the tools together at the top.
  columnAndTools->setRowStretch(row, 1);
  top->addLayout(columnAndTools, 2, 0, 1, 2);
  layout->addWidget(ChooseColors);
  layout->addStretch(1);
  return column;
}

bool TPlotOptions::eventFilter(QObject* watched, QEvent* event) {
  // Only the height of a press matters, since each colour cell takes a horizontal band of the
  // column. Returning true ends the handling of the event here.
  if (watched == ColorsImage && event->type() == QEvent::MouseButtonPress) {
    ColorsImageMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    return true;
  }
  if (watched == DragColorImage && event->type() == QEvent::MouseMove) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    DragColorImageMouseMove(mouse->buttons(), at.x(), at.y());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TPlotOptions::FillPaletteBoxes() {
  const PaletteGlobals& p = Palettes;
  // Clearing and filling a combo box changes its current index; the flag marks these changes as
  // made by code and not by the user.
  showingStates_ = true;
  for (auto [box, index] : {std::pair{PredefinedPalettes, p.ColorPaletteIndex},
                            std::pair{OverlayPredefinedPalettes, PlotGlobals.OverlayPaletteIndex}}) {
    box->clear();
    for (int32_t i = 1; i <= p.ColorPaletteCount; ++i) box->addItem(platform::FromWin1252(p.ColorPalettes[i].Name.Str()));
    // Palettes count from 1 and box items from 0, so palette 3 selects item 2. An index of 0 or
    // one beyond the palette count selects nothing.
    box->setCurrentIndex(index >= 1 && index <= p.ColorPaletteCount ? index - 1 : -1);
  }
  showingStates_ = false;
  // The control states take over the selection, so that they and the boxes agree when the states
  // are next shown.
  PlotOptionDialogControls.PredefinedPalettes.ItemIndex = PredefinedPalettes->currentIndex();
  PlotOptionDialogControls.OverlayPredefinedPalettes.ItemIndex = OverlayPredefinedPalettes->currentIndex();
}

void TPlotOptions::PredefinedPalettesChange() {
  const int32_t item = PredefinedPalettes->currentIndex();
  // An empty selection has index -1 and must not reach the palette table, where it would address
  // element 0.
  if (item < 0) return;
  Palettes.ColorPaletteIndex = item + 1;
  ReadPlotOptions();
  // The working colour table is replaced by the stored palette, so item 4 loads palette 5. The
  // drag state is ended afterwards, as its picked cells belonged to the previous colours.
  SetColorTableFromPalette(Palettes.ColorPalettes[item + 1]);
  EndColorDrag();
  // Drawing with both flags true means that the table has already changed: the column is shown
  // without an edit, and the host's palette is rebuilt.
  ShowOrChangeColors(this, ColorsImage, true, true, 0);
  RaiseChangeFlags(false, false);
}

void TPlotOptions::OverlayPredefinedPalettesChange() {
  // No selection, index -1, is stored as 0, which FillPaletteBoxes turns back into no selection.
  PlotGlobals.OverlayPaletteIndex = OverlayPredefinedPalettes->currentIndex() + 1;
}

void TPlotOptions::EndColorDrag() {
  DragColorsTrackBar->hide();
  DragColorsTrackBar->setEnabled(false);
  DragColors->setChecked(false);
  // The mode is cleared directly because setChecked emits no clicked signal and so
  // RemoveColorClick does not run.
  PlotOptionDialog.DragColorsMode = false;
  DragColorsGroupBox->hide();
  DragColorsGroupBox->setEnabled(false);
}

// With show true the caller states in colorChangeDone whether the table has changed. With show
// false that argument is replaced by the outcome of the edit at y, and y is used in this case
// alone.
void TPlotOptions::ShowOrChangeColors(QObject* Sender, platform::ImageControl* image, bool show, bool colorChangeDone,
                                      int32_t y) {
  PlotOptionDialogState& dialog = PlotOptionDialog;
  const PlotOptionGlobals& g = PlotGlobals;
  TColorTable& table = Palettes.ColorTable;
  platform::Picture& picture = image->Picture();
  const int32_t height = picture.Height();
  // Three pixels stay free above and below the cells; a height of 538 leaves 532 for them. The
  // cell height stays fractional so that rounding errors do not add up down the column.
  const float cellHeight = static_cast<float>(height - 6) / ColorCellCount;
  if (!show) {
    DragColorsTrackBar->hide();
    // Without a pending first cell, the marks of the previous pair are dropped before the new
    // click is handled.
    if (!dialog.FirstColorChosen) dialog.FirstColorIndex = dialog.SecondColorIndex = 0;
    const int32_t k = ColorCellAt(y, height);
    bool done = false;
    if (g.RemoveColorMode) {
      RemoveColorCell(table, k);
      done = true;
    } else if (g.ChangeColorMode) {
      // Cell k is represented by table entry 2 * k, so cell 10 offers the colour of entry 20 as
      // the starting value.
      const platform::Color current = table.Entry(2 * k);
      const QColor chosen = QColorDialog::getColor(
          QColor(platform::RedOf(current), platform::GreenOf(current), platform::BlueOf(current)), this);
      // A cancelled colour dialog returns an invalid colour; the table then stays as it is and
      // done stays false.
      if (chosen.isValid()) {
        ChangeColorCell(table, k, platform::RgbColor(chosen.red(), chosen.green(), chosen.blue()));
        done = true;
      }
    } else if (dialog.DragColorsMode) {
      // Dragging needs two clicks, one for each cell of the pair. Neither changes a colour, so
      // done stays false and the host is not replotted.
      if (!dialog.FirstColorChosen) {
        dialog.FirstColorIndex = k;
        dialog.FirstColorChosen = true;
      } else {
        dialog.SecondColorIndex = k;
        dialog.FirstColorChosen = false;
        {
          // The track bar returns to the middle with its signals blocked; otherwise a bar left
          // elsewhere would run DragColorsTrackBarChange and move colours at once.
          const QSignalBlocker blocker(DragColorsTrackBar);
          DragColorsTrackBar->setValue(DragTrackBarMiddle);
        }
        DragColorsTrackBar->setEnabled(true);
        DragColorsTrackBar->show();
      }
    } else if (g.InterpolateColorsMode) {
      if (!dialog.FirstColorChosen) {
        dialog.FirstColorIndex = k;
        dialog.FirstColorChosen = true;
      } else {
        const int32_t first = dialog.FirstColorIndex;
        // The cells may be picked in either order: clicks on 20 and then 8 interpolate between
        // both and leave 8 as the first index.
        dialog.FirstColorIndex = std::min(first, k);
        done = InterpolateColorCells(table, first, k);
        dialog.FirstColorChosen = false;
      }
    }
    dialog.ColorTableEdited = done;
    colorChangeDone = done;
  }
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush = {platform::clBtnFace, platform::BrushStyle::Solid};
  canvas.pen = {platform::clBtnFace};
  canvas.FillRect({0, 0, picture.Width(), height});
  // Marks are drawn just after a click in the column. The interpolation mark disappears with the
  // second click, which completes the pair, while dragging keeps both cells marked.
  const bool interpolateMark = g.InterpolateColorsMode && !show && dialog.FirstColorChosen;
  const bool dragMark = dialog.DragColorsMode && !show;
  for (int32_t k = 1; k <= ColorCellCount; ++k) {
    const bool marked = (interpolateMark && k == dialog.FirstColorIndex) ||
                        (dragMark && (k == dialog.FirstColorIndex || k == dialog.SecondColorIndex));
    canvas.brush = {table.Entry(2 * k), platform::BrushStyle::Solid};
    canvas.pen = {marked ? platform::clWhite : platform::clBlack};
    // Each edge is rounded from its own multiple of the cell height, so the bottom of one cell is
    // the top of the next, without gaps.
    canvas.Rectangle(0, static_cast<int>(std::nearbyint((k - 1) * cellHeight)) + 3,
                     static_cast<int>(std::nearbyint(picture.Width() * 0.5)),
                     static_cast<int>(std::nearbyint(k * cellHeight)) + 3);
  }
  canvas.brush = {platform::clBtnFace, platform::BrushStyle::Solid};
  canvas.font.color = platform::clBlack;
  canvas.font.size = 6;
  for (int32_t k = 1; k <= ColorCellCount; ++k) {
    // Label 0 means no text. Odd cells up to 31 count upwards to the middle, cell 1 giving -32 and
    // cell 31 giving -2; even cells from 34 count on from 2. Cells 32 and 33 stay unlabelled.
    int32_t label = 0;
    if (k % 2 == 1 && k <= 31) label = k - 33;
    if (k % 2 == 0 && k >= 34) label = k - 32;
    if (label == 0) continue;
    // The text starts half a cell above the top of its cell.
    canvas.TextOut(static_cast<int>(std::nearbyint(picture.Width() * 0.6)),
                   static_cast<int>(std::nearbyint((k - 1.5) * cellHeight)) + 3, std::to_string(label));
  }
  picture.Repaint();
  // A click that merely picks a cell redraws the column but leaves the host window alone.
  if (colorChangeDone) RebuildHostPalette();
  (void)Sender;
}

void TPlotOptions::RebuildHostPalette() {
  const int32_t code = PlotOptionDialog.PlotOptionsHost;
  // The data and 3D analysis windows follow colour changes at once; the others have to wait until
  // the options are applied.
  if (code != HostDataAnalysis && code != Host3DAnalysis) return;
  const PlotOptionsHostWindow* host = PlotOptionsHostFor(code);
  if (host == nullptr) return;
  if (host->CreateAppPalette) host->CreateAppPalette();
  if (shell::Display.DisplayBitsPerPixel == 8) return;  // the palette re-colours the kept picture
  // A pending scale change is hidden during this replot and put back afterwards, so that trying
  // out colours neither acts on it nor loses it before the options are applied.
  const bool scaleChanged = PlotOptionDialog.PlotScaleChanged;
  PlotOptionDialog.PlotScaleChanged = false;
  if (host->ReplotWithNewColors) host->ReplotWithNewColors();
  PlotOptionDialog.PlotScaleChanged = scaleChanged;
}

void TPlotOptions::ColorsImageMouseDown(int32_t y) { ShowOrChangeColors(this, ColorsImage, false, false, y); }

// This serves all four edit mode buttons; the button passed in decides the mode.
void TPlotOptions::RemoveColorClick(QRadioButton* button) {
  PlotOptionGlobals& g = PlotGlobals;
  PlotOptionDialogState& dialog = PlotOptionDialog;
  DragColorsGroupBox->hide();
  DragColorsGroupBox->setEnabled(false);
  DragColorsTrackBar->hide();
  DragColorsTrackBar->setEnabled(false);
  // The copy keeps the colours from the moment the mode is chosen. Both drag routines receive it
  // next to the working table.
  dialog.ColorTableCopy = Palettes.ColorTable;
  // The comparisons set one mode and clear the other three, which matters because
  // ShowOrChangeColors takes the first mode it finds set.
  g.RemoveColorMode = button == RemoveColor;
  g.ChangeColorMode = button == ChangeColor;
  g.InterpolateColorsMode = button == InterpolateColors;
  dialog.DragColorsMode = button == DragColors;
  if (dialog.DragColorsMode) {
    DragColorsGroupBox->show();
    DragColorsGroupBox->setEnabled(true);
    DrawDragColorImage();
  }
  // A first cell picked in the previous mode must not count as the first of a pair in the new one.
  dialog.FirstColorChosen = false;
}

void TPlotOptions::NewPaletteButtonClick(QObject* Sender) {
  PaletteGlobals& p = Palettes;
  // The limit is tested before anything is asked, so the user does not mix colours that cannot be
  // stored.
  if (p.ColorPaletteCount >= MaxColorPalettes) {
    platform::ShowError("max.number of palettes reached");
    return;
  }
  QColorDialog dialog(QColor(Qt::black), this);
  // Qt's own dialog is needed because the colours are read back from its custom colour cells; the
  // single colour selected in it is not used.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return;
  std::string name;
  if (!platform::InputQueryText("palette name", "enter name of new color palette", name) || name.empty()) return;
  // The dialog's custom colours, column by column: top row 0..7, bottom row 8..15.
  std::array<platform::Color, 16> controls{};
  for (int k = 0; k < 8; ++k) {
    for (int rowOfColor : {0, 1}) {
      const QColor color = QColorDialog::customColor(2 * k + rowOfColor);
      // Qt numbers the cells down each column, the palette along each row: for k = 3 in the bottom
      // row, custom colour 7 becomes control colour 11.
      controls[k + 8 * rowOfColor] = platform::RgbColor(color.red(), color.green(), color.blue());
    }
  }
  // The count grows after the last point where the user can cancel, so an abandoned palette leaves
  // no empty entry. Palettes start at 1, so the new count is also the index of the new palette.
  ++p.ColorPaletteCount;
  TColorPalette& palette = p.ColorPalettes[p.ColorPaletteCount];
  SetPaletteName(palette, name);
  palette.Number = p.ColorPaletteCount;
  SetPaletteFromControlColors(palette, controls);
  if (Sender == NewPaletteButton) SavePaletteFileOrTell(PaletteFilePath());
  p.ColorPaletteIndex = p.ColorPaletteCount;
  SetColorTableFromPalette(palette);
  EndColorDrag();
  // The boxes are refilled after the palette index is set, so that the new palette appears in them
  // and is selected.
  FillPaletteBoxes();
  ShowOrChangeColors(this, ColorsImage, true, true, 0);
}

void TPlotOptions::SavePaletteClick(QObject* Sender) {
  PaletteGlobals& p = Palettes;
  // An index outside the table, such as 0, is brought to the nearest valid entry before its name
  // is read.
  const int32_t current = std::clamp(p.ColorPaletteIndex, 1, MaxColorPalettes);
  std::string name = p.ColorPalettes[current].Name.Str();
  if (!platform::InputQueryText("palette name", "enter name of actual color palette", name) || name.empty()) return;
  int32_t target = 0;
  for (int32_t i = 1; i <= p.ColorPaletteCount; ++i) {
    // Names are compared by their first 20 characters, so a longer entry matches a palette stored
    // under its beginning. If several palettes share the name, the last one is overwritten.
    if (p.ColorPalettes[i].Name.View() == name.substr(0, 20)) target = i;
  }
  if (target == 0) {
    // A full table stops new names only; overwriting an existing palette still works.
    if (p.ColorPaletteCount >= MaxColorPalettes) {
      platform::ShowError("max.number of palettes reached");
      return;
    }
    target = ++p.ColorPaletteCount;
  }
  p.ColorPaletteIndex = target;
  TColorPalette& palette = p.ColorPalettes[target];
  SetPaletteName(palette, name);
  palette.Number = target;
  StoreColorTableInPalette(palette, p.ColorTable);
  // The file is written for a click on the save button. When ApplyPlotOptions stores an edited
  // table, the palette stays in memory.
  if (Sender == SavePalette) SavePaletteFileOrTell(PaletteFilePath());
  FillPaletteBoxes();
  // The colours themselves are unchanged by storing them, so the host's palette is not rebuilt.
  ShowOrChangeColors(this, ColorsImage, true, false, 0);
  PlotOptionDialog.ColorTableEdited = false;
}

void TPlotOptions::ResetAllPalettesClick() {
  if (!ConfirmPaletteChange("reset palettes removes all non standard palettes")) return;
  // A false result is reported as a failed write of the palette file. The boxes are refilled
  // either way.
  if (!CreateStandardPalettes(true)) ShowPaletteFileWriteError(PaletteFilePath());
  FillPaletteBoxes();
}

void TPlotOptions::LoadAllPalettesFromFileClick() {
  platform::FileDialogRequest request;
  request.filter = "palettes(*.fil)|*.fil";
  request.folder = shell::Globals.ParameterDir;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled dialog gives an empty list. The boxes and the question below are reached only when
  // the file could be loaded.
  if (chosen.empty() || !LoadPaletteFileOrKeepTable(chosen.front(), true)) return;
  FillPaletteBoxes();
  // The loaded palettes are already in use at this point; the answer decides whether they also
  // replace the program's own palette file.
  if (ConfirmPaletteChange("do you wish to overwrite palette.fil using the new loaded palette?")) {
    SavePaletteFileOrTell(PaletteFilePath());
  }
}

void TPlotOptions::SaveAllPalettesOnFileClick() {
  platform::FileDialogRequest request;
  request.filter = "palettes(*.fil)|*.fil";
  request.folder = shell::Globals.ParameterDir;
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (chosen) SavePaletteFileOrTell(*chosen);
}

void TPlotOptions::UseBackgroundColorFor0ValueClick() {
  // The working table is set again from the current palette, so colour edits that were not stored
  // in it are replaced.
  SetColorTableFromPalette(Palettes.ColorPalettes[std::clamp(Palettes.ColorPaletteIndex, 1, MaxColorPalettes)]);
}

void TPlotOptions::PointMinValueEditExit() { PointRangeEditExit(*PointMinValueEdit, PlotGlobals.PointMinValue); }

void TPlotOptions::PointMaxValueEditExit() { PointRangeEditExit(*PointMaxValueEdit, PlotGlobals.PointMaxValue); }

// A range end that is no number is refused as the scale edits refuse one: the range and the
// scale stay, and the edit shows the range again.
void TPlotOptions::PointRangeEditExit(const QLineEdit& edit, float& rangeEnd) {
  const std::string text = edit.text().toStdString();
  // A readable number goes straight into the range end passed by the caller, and the point scale
  // is then brought into line with the range.
  if (shell::TextToSingle(text, rangeEnd)) {
    SyncPointScaleAndRange(true);
  } else {
    platform::ShowError("'" + text + "' is not a valid floating point value");
  }
  // The options are shown again in both cases: after success for the values that follow from the
  // new range, after an error to restore the old number.
  ShowOptions();
}

void TPlotOptions::DragColorsTrackBarChange() {
  PlotOptionDialogState& dialog = PlotOptionDialog;
  // A false result means that there is nothing new to show, so the column and the host window are
  // not redrawn.
  if (!DragColorsToPosition(Palettes.ColorTable, dialog.ColorTableCopy, dialog.FirstColorIndex,
                            dialog.SecondColorIndex, DragColorsTrackBar->value())) {
    return;
  }
  ShowOrChangeColors(this, ColorsImage, true, true, 0);
}

void TPlotOptions::DragColorImageMouseMove(Qt::MouseButtons buttons, int32_t x, int32_t y) {
  // Moves without the left button are ignored, so passing over the image does not change colours.
  if (!(buttons & Qt::LeftButton)) return;
  const platform::Picture& picture = DragColorImage->Picture();
  if (!DragColorsByMouse(Palettes.ColorTable, PlotOptionDialog.ColorTableCopy, x, y, picture.Width(),
                         picture.Height())) {
    return;
  }
  ShowOrChangeColors(this, ColorsImage, true, true, 0);
  // This marks the table for storing, so the next apply asks for a palette name. Drawing with show
  // true leaves the flag untouched, so the order of these two lines does not matter.
  PlotOptionDialog.ColorTableEdited = true;
}

void TPlotOptions::DrawDragColorImage() {
  platform::Picture& picture = DragColorImage->Picture();
  platform::Canvas& canvas = picture.GetCanvas();
  const int w = picture.Width();
  const int h = picture.Height();
  // The drawing is built around the centre, which is (75, 45) for the 150 by 90 image.
  const int cx = w / 2;
  const int cy = h / 2;
  canvas.brush = {platform::clBlue, platform::BrushStyle::Solid};
  canvas.pen = {platform::clWhite};
  canvas.Rectangle(0, 0, w, h);
  auto line = [&canvas](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  line(cx - 10, cy, cx + 10, cy);
  // Each pass draws one horizontal and one vertical arrowhead. For side 1 the right tip is at (85,
  // 45), with strokes going back to (81, 41) and (81, 49).
  for (int side : {-1, 1}) {
    const int tipX = cx + side * 10;
    line(tipX, cy, tipX - side * 4, cy - 4);
    line(tipX, cy, tipX - side * 4, cy + 4);
    const int tipY = cy + side * 10;
    line(cx, tipY, cx - 4, tipY - side * 4);
    line(cx, tipY, cx + 4, tipY - side * 4);
  }
  line(cx, cy - 10, cx, cy + 10);
  // With a clear brush the captions are drawn without a filled box behind them.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.color = platform::clWhite;
  const int textHeight = canvas.TextHeight("x");
  canvas.TextOut(cx + 20, cy - textHeight / 2, "+ contr.");
  // Text is placed by its left edge, so the text width is subtracted to make this caption end 20
  // pixels left of the centre.
  canvas.TextOut(cx - 20 - canvas.TextWidth("- contr."), cy - textHeight / 2, "- contr.");
  // Subtracting the text height as well puts the lower edge of this caption 20 pixels above the
  // centre, mirroring the one below.
  canvas.TextOut(cx - canvas.TextWidth("move to -") / 2, cy - textHeight - 20, "move to -");
  canvas.TextOut(cx - canvas.TextWidth("move to +") / 2, cy + 20, "move to +");
  picture.Repaint();
}

}  // namespace plot
