// The edit tools of the trace-processing window: the second line of the two-profile steps, the
// markers of the profile, editing the grid's rows with the mouse, the edit-curve files of the
// steps, the list of used processing labels and the grid's set-up when the window is shown.
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "headers/imports/EditPointsFile.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/SectionOverlays.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNaming.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/EditCurveFiles.h"
#include "signal/ProcessingState.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

// The text before the bar is the label shown in the dialog and the text after it is the pattern.
// ReadMarkerClick chains two such pairs in one filter.
constexpr const char* kLineFilter = "data(*.??t)|*.??t";

QString GridText(double value) { return platform::FromWin1252(shell::FormatGeneral(value, 10)); }

// A cell that was never written has no item, so item() returns null and a new item is handed to
// the table, which then owns it. Both branches make the table emit its change signals, so callers
// keep writingTexts_ raised around their writes.
void SetCell(QTableWidget& grid, int row, int column, const QString& text) {
  if (QTableWidgetItem* item = grid.item(row, column)) {
    item->setText(text);
  } else {
    grid.setItem(row, column, new QTableWidgetItem(text));
  }
}

// Gives an empty string for a cell without an item, so rows can be copied without testing whether
// they were ever filled.
QString CellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item == nullptr ? QString() : item->text();
}

std::string UpperCase(std::string text) {
  // The lambda takes an unsigned char because toupper is undefined for negative values, which
  // plain char yields for Win-1252 letters such as umlauts.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The comment text of a marker code above 100, empty for plain markers.
std::string CommentOfMarker(int32_t code) {
  std::string text;
  // Only codes from 101 upwards are looked up, by the code and the name of the current profile's
  // file. For 100 and below the text stays empty, which RenumberGridRows and ReadMarkerClick take
  // as "show the row number alone".
  if (code > 100) plot::GetCommentMarkerText(text, code, shell::FileHeader.DataFileNames[1]);
  return text;
}

// The load dialog's mask of the edit-curve file of a step; empty for steps without one.
std::string EditCurveMask(std::string_view step) {
  // Step names must match exactly, including case. Some steps share a mask, for instance "static
  // correction" and "correct for 2 layers", so a file saved for one is also offered for the other.
  static constexpr std::pair<std::string_view, std::string_view> kMasks[] = {
      {"manual gain (y)", "ygain.*"},    {"manual gain (x)", "xgain.*"},      {"static correction", "correct.*"},
      {"correct for 2 layers", "correct.*"}, {"muting", "muting.*"},        {"reverse polarity", "reverse.*"},
      {"swap 2 timeblocks", "swap2blocks.*"}, {"set to zero", "setzero.*"}, {"insert zero traces", "insert0.*"},
      {"remove", "remove.*"},            {"extract", "extract.*"},            {"move", "move.*"},
      {"interpolate", "interpol.*"},     {"fk filter", "fkfilt.*"},           {"fk filter-lineparts", "fkfilt.*"},
      {"2D-Walsh filter", "Walsh2D.*"},  {"markerinterpol", "*.mar"},         {"correct 3Dtopography", "top*.*"},
      {"split file", "split*.*"}};
  for (const auto& [name, mask] : kMasks) {
    if (name == step) return std::string(mask);
  }
  return {};
}

// Names of different lengths sort by length first, so that L_2 comes before L_10.
std::vector<std::string> OrderLineNamesByLength(std::vector<std::string> names) {
  // The sort has to be stable: names of equal length keep the alphabetical order they arrive in.
  // From L_1, L_10, L_2 it makes L_1, L_2, L_10.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  return names;
}

}  // namespace

// Takes one of two routes. Steps that combine many lines store a sorted list in
// TraceProcessingDialog.SecondLineFiles, the others store one name and its header file in
// SecondProfile. Merging in time direction uses the list only when the second item of its group
// (index 1) is chosen.
void TTraceInterpolationProcessing::LoadSecondLineClick() {
  const bool mergeInTime = IsChecked("merge in timedir.");
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = kLineFilter;
  if (IsChecked("combine files f.CMP") || IsChecked("merge files") ||
      (mergeInTime && MergeTimeDirGroupBox->ItemIndex() == 1)) {
    request.title = "multi files choice";
    request.multiSelect = true;
    std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
    // Cancelling here keeps the list and the label of an earlier choice.
    if (names.empty()) return;
    // The comparison ignores case, so that "line2" does not land behind "LINE3" merely because
    // small letters have higher codes.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return UpperCase(a) < UpperCase(b);
    });
    const bool sameLength = std::all_of(names.begin(), names.end(),
                                        [&names](const std::string& n) { return n.size() == names.front().size(); });
    // The question appears only if the lengths differ, since with equal lengths a sort by length
    // would change nothing.
    if (!sameLength &&
        platform::AskYesNo("filenames have different lengths - sorting may be incorrect - resort based on "
                           "filenamelengths?")) {
      names = OrderLineNamesByLength(std::move(names));
    }
    TraceProcessingDialog.SecondLineFiles = names;
    SecondFileNameLabel->setText(QString::number(names.size()) + QStringLiteral(" files loaded"));
    return;
  }
  if (mergeInTime) return;  // its automatic choice needs no file
  request.title = "single file choice";
  // Emptied before the dialog opens, so a cancelled choice leaves no file name from an earlier
  // one.
  SecondProfile.SecondProfileFile.clear();
  const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (names.empty()) return;
  SecondProfile.SecondProfileFile = names.front();
  SecondFileNameLabel->setText(platform::FromWin1252(std::filesystem::path(names.front()).filename().string()));
  // The header name is derived from the chosen data file, so the two have to be set together.
  SecondProfile.SecondProfileHeaderFile = shell::HeaderFileNameFor(names.front());
}

// Fills the edit table from a file and shows it in the grid. "static correction" and "muting"
// import a chosen topography file; the other steps take the markers stored with the current
// profile. Both routes end in ReadEditGrid, so that the table and the grid agree.
void TTraceInterpolationProcessing::ReadMarkerClick() {
  shell::ReadListedFileHeader(1);
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::EditPointTable& list = shell::EditValues;
  QTableWidget& grid = *StringGrid1;
  if (IsChecked("static correction") || IsChecked("muting")) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir + "/ROHDATA";
    request.filter = "Topography-data(*.TOP)|*.TOP|all files|*.*";
    const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (names.empty()) return;
    bool failed = false;
    headerimport::ReadEditPointsFile(failed, shell::FileHeader.DataFileNames[1], names.front());
    if (failed) return;
    writingTexts_ = true;
    // One row more than there are points, because row 0 holds the headings and point i stands in
    // row i.
    if (list.Count > 0) grid.setRowCount(list.Count + 1);
    for (int32_t i = 1; i <= list.Count; ++i) {
      SetCell(grid, i, 0, QString::number(i));
      SetCell(grid, i, 1, QString::number(list.TraceNumbers[static_cast<size_t>(i)]));
      SetCell(grid, i, 2, GridText(list.Values[static_cast<size_t>(i)]));
    }
    writingTexts_ = false;
    ReadEditGrid(nullptr);
    return;
  }
  // The search range, the skipped traces, the extrema count and the contrast all come from the
  // current step, so they have to be set before the button is pressed.
  ReadMarkersOfFile(shell::FileHeader.DataFileNames[1], step.FloatParams[MarkerInterpolParams::SearchStart],
                    step.FloatParams[MarkerInterpolParams::SearchEnd], step.IntParams[MarkerInterpolParams::SkipTraces],
                    step.IntParams[MarkerInterpolParams::MinExtrema], step.IntParams[MarkerInterpolParams::Contrast],
                    CommentMarker->isChecked());
  const bool extract = IsChecked("extract");
  if (extract) {
    // For "extract" each marker becomes a range of a single trace: a marker at trace 57 gives 57
    // in both value columns. Clearing Values2 also drops the marker codes, so no comment is looked
    // up for these rows below.
    for (int32_t i = 1; i <= list.Count; ++i) {
      list.Values[static_cast<size_t>(i)] = static_cast<float>(list.TraceNumbers[static_cast<size_t>(i)]);
      list.Values2[static_cast<size_t>(i)] = 0;
    }
  }
  writingTexts_ = true;
  if (list.Count > 0) grid.setRowCount(list.Count + 1);
  bool comments = false;
  for (int32_t i = 1; i <= list.Count; ++i) {
    const auto k = static_cast<size_t>(i);
    const std::string comment = CommentOfMarker(static_cast<int32_t>(list.Values2[k]));
    comments = comments || !comment.empty();
    SetCell(grid, i, 0, QString::number(i) + QLatin1Char(' ') + platform::FromWin1252(comment));
    SetCell(grid, i, 1, QString::number(list.TraceNumbers[k]));
    // Outside "extract" every row gets the same increment from the step's parameter, not a value
    // from the table. The ReadEditGrid call at the end brings it into the table.
    SetCell(grid, i, 2,
            GridText(extract ? list.Values[k] : step.FloatParams[MarkerInterpolParams::MarkerIncrement]));
  }
  if (comments) {
    grid.setColumnWidth(0, 105);
    grid.setMinimumWidth(grid.minimumWidth() + 105 - 35);
  }
  // Lowered only after the last cell is written, and before the grid is read back as a whole.
  writingTexts_ = false;
  ReadEditGrid(nullptr);
}

void TTraceInterpolationProcessing::SkipTracesSpinEditChange() {
  // Changes made by the program itself, and changes while the panel is hidden, must not reach the
  // step's parameters.
  if (writingTexts_ || SkipTracesPanel->isHidden()) return;
  const std::string text = platform::ToWin1252(SkipTracesSpinEdit->text());
  // An empty field occurs while a number is being retyped; the old value stays until there is text
  // again.
  if (text.empty()) return;
  int32_t& skip = shell::StepGlobals.CurrentStep.IntParams[MarkerInterpolParams::SkipTraces];
  if (!shell::TextToInteger(text, skip)) {
    // Text that is not an integer falls back to 4, and the fields are rewritten so that the
    // display matches the parameter.
    skip = 4;
    ShowParameterValues();
  }
  bool error = false;
  UpdateReferenceTrace(error);
}

// Copies the state of all three buttons instead of only the clicked one, so the stored modes
// cannot disagree with the buttons whichever of them was pressed.
void TTraceInterpolationProcessing::InsertMarkerClick() {
  TraceProcessingDialog.EditRemoveMode = RemoveMarker->isChecked();
  TraceProcessingDialog.EditInsertMode = InsertMarker->isChecked();
  TraceProcessingDialog.EditChangeMode = ChangeMarker->isChecked();
}

// Rewrites column 0 from the row positions and, for "markerinterpol", from the marker codes in
// Values2. The codes must therefore already have been moved along with their rows. It leaves
// writingTexts_ lowered, so a caller that goes on writing cells has to raise it again.
void TTraceInterpolationProcessing::RenumberGridRows() {
  QTableWidget& grid = *StringGrid1;
  const bool markers = IsChecked("markerinterpol");
  writingTexts_ = true;
  for (int r = 1; r < grid.rowCount(); ++r) {
    // The grid may have more rows than the table has entries; the index is limited to the last
    // entry so that it stays inside the table.
    const int32_t code = static_cast<int32_t>(shell::EditValues.Values2[static_cast<size_t>(std::min(r, shell::EditPointCapacity))]);
    const std::string comment = markers ? CommentOfMarker(code) : std::string();
    SetCell(grid, r, 0, comment.empty() ? QString::number(r) : QString::number(r) + QLatin1Char(' ') +
                                                                     platform::FromWin1252(comment));
  }
  writingTexts_ = false;
}

// Removes or inserts a row when its number cell is clicked. The cells are shifted in the grid
// first and the marker codes in Values2 in step with them, because the codes are not shown in a
// column of their own and would otherwise stay with the wrong row.
void TTraceInterpolationProcessing::StringGrid1MouseDown(int row, int column) {
  // Clicks on the headings or into the value columns are ordinary editing and change no rows.
  if (row < 1 || column != 0) return;
  QTableWidget& grid = *StringGrid1;
  shell::EditPointTable& list = shell::EditValues;
  const bool markers = IsChecked("markerinterpol");
  // Returns a reference, so the same helper reads and writes a code. Rows beyond the table's
  // capacity all map to its last entry.
  const auto codeAt = [&list](int r) -> float& { return list.Values2[static_cast<size_t>(std::min(r, shell::EditPointCapacity))]; };
  writingTexts_ = true;
  if (RemoveMarker->isChecked()) {
    // The point's mark in the 2D window goes with it.
    if (row <= list.Count && AnalysisWindowHandOver.DrawEditMark) {
      AnalysisWindowHandOver.DrawEditMark(list.TraceNumbers[static_cast<size_t>(row)], false);
    }
    // Runs from the top down, so each row is copied before it is overwritten. Removing row 2 from
    // traces 10, 20, 30, 40 gives 10, 30, 40 and an empty last row; the number of rows stays the
    // same.
    for (int r = row; r + 1 < grid.rowCount(); ++r) {
      for (int c = 1; c < grid.columnCount(); ++c) SetCell(grid, r, c, CellText(grid, r + 1, c));
      if (markers) codeAt(r) = codeAt(r + 1);
    }
    const int last = grid.rowCount() - 1;
    for (int c = 1; c < grid.columnCount(); ++c) SetCell(grid, last, c, QString());
    // The shift leaves the last code standing twice; without this the emptied row would keep the
    // comment of the row above.
    if (markers) codeAt(last) = 0;
    writingTexts_ = false;
    // Renumbering comes after the codes have moved, and the grid is read back last, so the table
    // receives the shortened list.
    RenumberGridRows();
    ReadEditGrid(nullptr);
  } else if (InsertMarker->isChecked()) {
    grid.setRowCount(grid.rowCount() + 1);
    // Runs from the bottom up, the reverse of the removal, or the clicked row would be copied into
    // every row below it. For traces 10, 20, 30 an insertion at row 2 gives 10, an empty cell, 20,
    // 30 in the trace column.
    for (int r = grid.rowCount() - 1; r > row; --r) {
      for (int c = 1; c < grid.columnCount(); ++c) SetCell(grid, r, c, CellText(grid, r - 1, c));
      if (markers) codeAt(r) = codeAt(r - 1);
    }
    for (int c = 1; c + 1 < grid.columnCount(); ++c) SetCell(grid, row, c, QString());
    if (markers) codeAt(row) = 0;
    writingTexts_ = false;
    RenumberGridRows();
  }
  writingTexts_ = false;
  // The manual gain window works on the same points, so the grid is read into the table before
  // that window is refreshed. The window may not have been created yet.
  if (IsChecked("manual gain (y)") && (RemoveMarker->isChecked() || InsertMarker->isChecked())) {
    ReadEditGrid(nullptr);
    if (YGainManual != nullptr) YGainManual->FormActivate();
  }
}

// Numbers the rows by their new positions. Only the plain number is written, without the comment
// texts that RenumberGridRows adds.
void TTraceInterpolationProcessing::StringGrid1RowMoved() {
  writingTexts_ = true;
  for (int r = 1; r < StringGrid1->rowCount(); ++r) SetCell(*StringGrid1, r, 0, QString::number(r));
  writingTexts_ = false;
}

void TTraceInterpolationProcessing::EditTracesButtonClick() { FinishParameterPanel(); }

void TTraceInterpolationProcessing::SaveEditValuesClick() {
  // Takes over what stands in the grid first, so that the file gets the latest entries.
  ReadEditGrid(nullptr);
  const bool markers = IsChecked("markerinterpol");
  // What is asked for depends on the step. A marker file is named after the profile, so
  // "line1.00t" proposes LINE1; the other steps have a fixed file name and ask for an extension,
  // proposing 001. SaveEditCurveFile gets whichever was entered, together with the step name.
  std::string name = markers ? UpperCase(std::filesystem::path(shell::FileHeader.DataFileNames[1]).stem().string())
                             : std::string("001");
  const bool chosen = markers ? platform::AskText("file name without extension", "enter the filename without extension", name)
                              : platform::AskText("file name extension", "enter the extension of the filename", name);
  if (!chosen || name.empty()) return;
  SaveEditCurveFile(shell::StepGlobals.CurrentStep.StepName.View(), name);
}

// Loads an edit file in one of three ways. "correct 3Dtopography" only remembers the file name,
// the view-only option turns the file into marker positions for the plot, and otherwise the file
// replaces the edit table and the grid.
void TTraceInterpolationProcessing::LoadEditValuesClick() {
  const std::string stepName = shell::StepGlobals.CurrentStep.StepName.Str();
  const std::string mask = EditCurveMask(stepName);
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  // The label is the part of the mask before its first dot or star: "ygain.*" becomes
  // "ygain(ygain.*)|ygain.*" and "top*.*" becomes "top(top*.*)|top*.*". For "*.mar" that part is
  // empty. Steps without a mask leave the filter unset.
  if (!mask.empty()) request.filter = mask.substr(0, mask.find_first_of(".*")) + "(" + mask + ")|" + mask;
  const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (names.empty()) return;
  shell::EditPointTable& list = shell::EditValues;
  if (IsChecked("correct 3Dtopography")) {
    TopographyFileName = names.front();
    return;
  }
  if (MarkerInterpolViewOnly->isChecked()) {
    std::string shiftText = "0";
    if (!platform::AskText("shift marker position", "enter the shiftvalue for the first marker", shiftText) ||
        shiftText.empty()) {
      return;
    }
    float shift = 0;
    shell::TextToSingle(shiftText, shift);
    // The marker file replaces the table only for the view; the table is restored afterwards.
    auto kept = std::make_unique<shell::EditPointTable>(list);
    LoadEditCurveFile(names.front());
    const float increment = shell::FileHeader.TraceIncrement;
    // Converts a distance to a whole number of traces, rounded to the nearest. An increment of 0
    // would divide by zero and gives 0 steps. The limit is applied before the cast, because
    // converting a double outside the int32_t range is undefined.
    const auto steps = [increment](double distance) {
      return increment == 0 ? 0 : static_cast<int32_t>(std::clamp(std::nearbyint(distance / increment), -2e9, 2e9));
    };
    // Entries 2 .. Count + 1 follow the Count increments of the file; the view holds at most
    // 32000 markers, so the last increment of a full file is left out.
    TraceProcessingDialogState& view = TraceProcessingDialog;
    const int32_t count = std::min(list.Count + 1, shell::EditPointCapacity);
    // Positions are running sums that start at trace 1 plus the shift. With a trace increment of
    // 0.5, a shift of 2 and the increments 1 and 2.5, the markers fall on traces 5, 7 and 12.
    view.MarkerViewTraces[1] = steps(shift) + 1;
    for (int32_t i = 2; i <= count; ++i) {
      view.MarkerViewTraces[static_cast<size_t>(i)] =
          view.MarkerViewTraces[static_cast<size_t>(i - 1)] + steps(list.Values[static_cast<size_t>(i - 1)]);
    }
    view.MarkerViewCount = count;
    // The user's own points go back before the replot, so the drawing and all later steps see the
    // unchanged table.
    list = *kept;
    ReplotDataAnalysisWindow(this);
    return;
  }
  const bool keepTraces = MarkerInterpolIgnoreTraceNumbers->isChecked() && IsChecked("markerinterpol");
  auto kept = std::make_unique<shell::EditPointTable>(list);
  // Taken before loading, so that a message from the reader can be told apart from earlier ones.
  const long messages = platform::ShownMessageCount();
  LoadEditCurveFile(names.front());
  // A file that cannot be read has been reported by the reader; the values and the grid stay.
  if (list.Count == 0 && platform::ShownMessageCount() != messages) {
    list = *kept;
    return;
  }
  // Only the values of the file are used then; the trace numbers entered before take their place
  // beside them, row by row.
  if (keepTraces) list.TraceNumbers = kept->TraceNumbers;
  SetEditToStringGrid();
  // For manual gain the gain window takes over the loaded points; the other steps read the grid
  // back.
  if (IsChecked("manual gain (y)")) {
    if (YGainManual != nullptr) YGainManual->ShowImage1(this, true);
  } else {
    ReadEditGrid(nullptr);
  }
}

void TTraceInterpolationProcessing::ProcessingLabelSpinEditEnter() {
  // Ends a repeated call while the list is already open, such as one caused by the setFocus below.
  // That is why the list is shown before the focus is set.
  if (!ProcLabelsMemo->isHidden()) return;
  std::array<bool, 100> used{};
  shell::FindUsedProcessingLabels(used);
  ProcLabelsMemo->clear();
  // Unused labels get an empty line instead of being left out, so that label i stays on line i of
  // the list.
  for (int i = 0; i < 100; ++i) ProcLabelsMemo->addItem(used[static_cast<size_t>(i)] ? QString::number(i) : QString());
  ProcLabelsMemo->show();
  ProcessingLabelSpinEdit->setFocus();
}

void TTraceInterpolationProcessing::ProcessingLabelSpinEditExit() { ProcLabelsMemo->hide(); }

void TTraceInterpolationProcessing::SequenceProcessingCheckClick() {
  // The sequence window may not exist, in which case the check box has no effect.
  if (SequenceProcessing == nullptr) return;
  if (SequenceProcessingCheck->isChecked()) {
    SequenceProcessing->show();
  } else {
    SequenceProcessing->close();
  }
}

void TTraceInterpolationProcessing::FormShow() {
  QTableWidget& grid = *StringGrid1;
  writingTexts_ = true;
  // Row 0 for the headings plus nine rows for entries. writingTexts_ is raised over the whole
  // set-up, so the starting zeros are not taken for user input.
  grid.setRowCount(10);
  SetCell(grid, 0, 1, QStringLiteral("trace nr."));
  SetCell(grid, 0, 2, QStringLiteral("marker inc."));
  // The value columns start at 0; an untouched trace column stays empty, so that it is not
  // read as entries of trace 0.
  for (int r = 1; r <= 9; ++r) {
    SetCell(grid, r, 0, QString::number(r));
    for (int c = 2; c < grid.columnCount(); ++c) SetCell(grid, r, c, QStringLiteral("0"));
  }
  grid.setColumnWidth(0, 35);
  writingTexts_ = false;
  // A plain widget paints its palette's window colour only with this switched on; without it the
  // colours set below would not show.
  GroupBox1->setAutoFillBackground(true);
  QPalette parameters = GroupBox1->palette();
  // A lighter shade of the system's highlight colour, so the panel follows the colour scheme of
  // the desktop.
  parameters.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight).lighter(160));
  GroupBox1->setPalette(parameters);
  ControlPanel->setAutoFillBackground(true);
  QPalette control = ControlPanel->palette();
  control.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));  // money green
  ControlPanel->setPalette(control);
}

}  // namespace processing
