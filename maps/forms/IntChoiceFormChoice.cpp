// The line choice of the line map: listing a folder's data files, choosing lines by check mark,
// by a click near a line or among lines lying on top of each other, removing them from the
// output list, the other lines of the profile-line mode, the chosen profile beside the map, and
// the trace-header table's rows chosen and interpolated by clicks on the map (mode 7).
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "headers/IoState.h"
#include "io/headertables/TraceHeaderTable.h"
#include "maps/MapState.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineChoice.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "maps/forms/LineTable.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "signal/ImageWindowHandOver.h"
#include "signal/ProcessingState.h"

namespace maps {
namespace {

// The image window's plot code of the line map's chosen profile.
constexpr int32_t kChosenProfilePlotCode = 8;

bool SameEntry(const std::string& a, const std::string& b) { return shell::SameTextIgnoreCase(a, b); }

// The size of a line's entry in ChoiceLineState: 1 for X, 2 for Y, 3 for any other direction. The
// sign is separate and tells whether the line is chosen.
int32_t DirectionMagnitude(char direction) { return direction == 'X' ? 1 : direction == 'Y' ? 2 : 3; }

}  // namespace

QWidget* TIntChoiceForm::BuildDoubleNameBox() {
  DoubleNameBox = new QListWidget(this);
  DoubleNameBox->setObjectName(QStringLiteral("DoubleNameBox"));
  DoubleNameBox->setMinimumWidth(InputListBoxDesignWidth);
  DoubleNameBox->hide();
  return DoubleNameBox;
}

// Rebuilds the input list from the folder selected in Filepath and then updates the choice.
// ChoiceFolder has to be set here first, because the click methods join it with an item's text to
// form the full path kept in the output list.
void TIntChoiceForm::ShowAllLinesClick() {
  const bool raw = Filepath->ItemIndex() >= 0 && Filepath->ItemText(Filepath->ItemIndex()) == QLatin1String("rawdata");
  const std::string folderText = raw ? "/rohdata/" : "/procdata/";
  // The project's folder as it lies on disk (ROHDATA, PROCDATA).
  const std::string folder = shell::Globals.ProjectDir + folderText.substr(0, folderText.size() - 1);
  // The trailing slash is left off for the search on disk and put back afterwards. If no folder
  // matches, the path as composed is used.
  ChoiceFolder = platform::ResolvePathIgnoringCase(folder).value_or(folder) + "/";
  // The list is sorted as the entries come, ignoring case.
  std::vector<std::string> names;
  for (const std::string& name : platform::FindEntries(ChoiceFolder, platform::ToWin1252(FileFilter->text()))) {
    // An empty name gives the null character, so back() is never called on an empty string. Only
    // names ending in T or t go on to the data file test.
    const char last = name.empty() ? '\0' : name.back();
    if ((last == 'T' || last == 't') && shell::IsDataFileName(name, folderText)) names.push_back(name);
  }
  SetInputItems(names);
  DoubleNameBox->hide();
  UpdateInteractiveChoice(resettingChoice_, false, PlaneAxis1, PlaneAxis2, 0);
}

// Runs the normal listing with resettingChoice_ raised; the flag reaches UpdateInteractiveChoice
// as its first argument and has to be lowered again for later listings.
void TIntChoiceForm::ResetChoiceClick() {
  resettingChoice_ = true;
  ShowAllLinesClick();
  resettingChoice_ = false;
}

void TIntChoiceForm::SetItemCheck(int32_t item, bool checked) {
  if (item < 0 || item >= InputListBox->count()) return;
  // setCheckState makes the list emit itemChanged, just as a user's click does. The flag marks the
  // change as the program's own.
  applyingChoice_ = true;
  InputListBox->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  applyingChoice_ = false;
}

// Sets the check mark and the sign of the line's state together. Items count from 0 and states
// from 1, so item 4 belongs to state 5; a state of 2 becomes -2 when the line is dropped and 2
// again when it is chosen.
void TIntChoiceForm::SetItemChosen(int32_t item, bool chosen) {
  if (item < 0 || item >= InputListBox->count()) return;
  SetItemCheck(item, chosen);
  // An item beyond LineEndCount has no state to change; it only gets its check mark.
  if (item + 1 > LineEndCount) return;
  int32_t& state = LineChoice.ChoiceLineState[static_cast<std::size_t>(item + 1)];
  state = chosen ? std::abs(state) : -std::abs(state);
}

void TIntChoiceForm::RemoveOutputEntries(const std::string& entry) {
  // Runs from the end, because taking a row out moves the later ones up. takeItem hands the item
  // over to the caller, hence the delete. All entries equal to the path go, so duplicates
  // disappear together.
  for (int k = OutputListBox->count() - 1; k >= 0; --k) {
    if (SameEntry(platform::ToWin1252(OutputListBox->item(k)->text()), entry)) delete OutputListBox->takeItem(k);
  }
  ChosenCount = OutputListBox->count();
}

// Called after the check mark has already changed, so the mark read here is the new one. A click
// that fits the set or remove mode changes the output list; one that goes against the mode has its
// mark put back.
void TIntChoiceForm::InputListBoxClickCheck(int32_t item) {
  if (ChoiceMode == 3 || ChoiceMode == 5 || ChoiceMode == 7) return;
  if (item < 0 || item >= InputListBox->count()) return;
  const bool checked = InputListBox->item(item)->checkState() == Qt::Checked;
  const bool remove = SetRemoveGroup->ItemIndex() == 1;
  const std::string entry = ChoiceFolder + platform::ToWin1252(InputListBox->item(item)->text());
  if (checked && !remove && ChosenCount < MaxChosenLines) {
    OutputListBox->addItem(platform::FromWin1252(entry));
    ChosenCount = OutputListBox->count();
    SetItemChosen(item, true);
  } else if (checked && remove) {
    // In remove mode a newly set mark means the line was not chosen, so the mark is taken away
    // again.
    SetItemCheck(item, false);
  } else if (!checked && remove) {
    RemoveOutputEntries(entry);
    SetItemChosen(item, false);
  } else if (!checked && !remove) {
    // In set mode a click on a chosen line clears its mark; it is restored and the line stays in
    // the output list.
    SetItemCheck(item, true);
  }
  RedrawLineMap();
}

// Deletes the current output entry and first unchooses the input item with the same path, so check
// mark, state and output list agree. The entry may come from another folder; then no input item
// matches and only the entry goes.
void TIntChoiceForm::OutputListBoxKeyDown(int key) {
  if (key != Qt::Key_Delete) return;
  QListWidgetItem* selected = OutputListBox->currentItem();
  if (selected == nullptr) return;
  const std::string entry = platform::ToWin1252(selected->text());
  for (int k = 0; k < InputListBox->count(); ++k) {
    if (SameEntry(ChoiceFolder + platform::ToWin1252(InputListBox->item(k)->text()), entry)) SetItemChosen(k, false);
  }
  delete OutputListBox->takeItem(OutputListBox->row(selected));
  ChosenCount = OutputListBox->count();
  RedrawLineMap();
}

void TIntChoiceForm::FindNearestChoiceLine(double x, double y) {
  // ItemIndex may be -1 with nothing selected; the first direction is used then.
  const QString direction = DirectionGroup->ItemText(std::max(DirectionGroup->ItemIndex(), 0));
  // With only one profile wanted, the earlier choice is reset before the search, so the search
  // sees the ChosenCount left by the reset.
  if (ShowOnlyProfile->isChecked()) ResetChoiceClick();
  NearestLineRequest request;
  request.X = x;
  request.Y = y;
  request.Direction = direction.isEmpty() ? 'X' : direction[0].toLatin1();
  request.RemoveMode = SetRemoveGroup->ItemIndex() == 1;
  request.UseTraceHeaderCoordinates = UseTraceHeaderCoordinates->isChecked();
  request.MaxChosenLines = MaxChosenLines;
  const NearestLineResult found = FindNearestChoiceRow(request, ChosenCount);
  if (found.Ended) return;
  // Rows count from 1, and a row of 0 or less means no line was found. That case gives an empty
  // list and goes through the first branch, which then only hides the box and redraws.
  const std::vector<int32_t> identical = found.Row > 0 ? IdenticalLines(found.Row) : std::vector<int32_t>{};
  if (identical.size() < 2) {
    DoubleNameBox->hide();
    const int32_t item = found.Row - 1;
    if (found.Row > 0 && item < InputListBox->count()) {
      const std::string entry = ChoiceFolder + platform::ToWin1252(InputListBox->item(item)->text());
      int32_t& state = LineChoice.ChoiceLineState[static_cast<std::size_t>(found.Row)];
      if (!request.RemoveMode && ChosenCount < MaxChosenLines) {
        OutputListBox->addItem(platform::FromWin1252(entry));
        ChosenCount = OutputListBox->count();
        // The size is stored first, since SetItemChosen only sets the sign of what is there. A Y
        // line gets 2 here and keeps 2 when chosen, or becomes -2 when removed.
        state = DirectionMagnitude(request.Direction);
        SetItemChosen(item, true);
      } else if (request.RemoveMode && ChosenCount <= MaxChosenLines) {
        RemoveOutputEntries(entry);
        state = -DirectionMagnitude(request.Direction);
        SetItemChosen(item, false);
      }
    }
    RedrawLineMap();
  } else {
    // Several lines lie on top of each other, so none is chosen yet. They are offered with their
    // present check marks, and DoubleNameBoxClickCheck finishes the choice. The flag covers the
    // filling, which changes items too.
    applyingChoice_ = true;
    DoubleNameBox->clear();
    for (const int32_t row : identical) {
      if (row - 1 >= InputListBox->count()) continue;
      const QListWidgetItem* source = InputListBox->item(row - 1);
      auto* entry = new QListWidgetItem(source->text(), DoubleNameBox);
      entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
      entry->setCheckState(source->checkState());
    }
    applyingChoice_ = false;
    DoubleNameBox->show();
  }
  if (ShowOnlyProfile->isChecked() && ChosenCount > 0) ShowChosenProfileImage();
}

void TIntChoiceForm::DoubleNameBoxClickCheck(int32_t entry) {
  if (entry < 0 || entry >= DoubleNameBox->count()) return;
  // Name and mark are copied before the reset, which hides this box and rebuilds the input list.
  const QString name = DoubleNameBox->item(entry)->text();
  const Qt::CheckState check = DoubleNameBox->item(entry)->checkState();
  if (ShowOnlyProfile->isChecked()) ResetChoiceClick();
  for (int k = 0; k < InputListBox->count(); ++k) {
    if (InputListBox->item(k)->text() != name) continue;
    InputListBox->setCurrentRow(k);
    applyingChoice_ = true;
    // The mark is carried over to the input list first, because InputListBoxClickCheck reads it
    // from there and then acts as if the line had been clicked in that list.
    InputListBox->item(k)->setCheckState(check);
    applyingChoice_ = false;
    InputListBoxClickCheck(k);
  }
  DoubleNameBox->hide();
  if (ShowOnlyProfile->isChecked() && ChosenCount > 0) ShowChosenProfileImage();
}

void TIntChoiceForm::ShowChosenProfileImage() {
  if (OutputListBox->count() == 0) return;
  auto& names = shell::FileHeader.DataFileNames;
  // The last output entry is the profile shown; its path goes into slot 6 of the data file names
  // before the image window is called.
  names[6] = platform::ToWin1252(OutputListBox->item(OutputListBox->count() - 1)->text());
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.XScale = g.YScale = 1;
  g.PixelsPerTrace = g.TraceNormalize = g.Rotate90Degree = false;
  // The line's header coordinates give the image window its place beside the line on the map.
  std::string headerFile, dataFile;
  LineFileNames(FolderOf(names[6]), FileNameOf(names[6]), headerFile, dataFile);
  shell::TFileHeaderRecord header{};
  processing::ImageWindowPlacement placement;
  // The pixel positions need a valid map scale and a readable file header. Otherwise the placement
  // is handed over with its default values.
  if (View.XUnitsPerPixel > 0 && View.YUnitsPerPixel > 0 && shell::ReadFileHeaderRecord(headerFile, header)) {
    const QPoint origin = Image1->mapToGlobal(QPoint(0, 0));
    const std::string_view direction = header.ProfileDirection.View();
    const bool alongY = !direction.empty() && (direction[0] == 'y' || direction[0] == 'Y');
    if (alongY) {
      const int32_t top = View.PixelY(header.YEnd), bottom = View.PixelY(header.YStart);
      // A line along y gets its window 5 pixels to the right of it. With ends at pixels 120 and
      // 420, a top margin of 40 and a right margin of 20, the window starts at 80 within the map
      // and is 300 + 40 + 20 = 360 high.
      placement.Left = origin.x() + View.PixelX(header.XStart) + 5;
      placement.Top = origin.y() + std::min(top, bottom) - View.MarginTop;
      placement.Height = std::abs(bottom - top) + View.MarginTop + g.PlotMarginRight;
    } else {
      const int32_t left = View.PixelX(header.XStart), right = View.PixelX(header.XEnd);
      // A line along x gets its window 5 pixels below it. The smaller pixel is the left end
      // whichever way the line was measured, and the left margin is taken off so that the plot
      // itself begins under the line.
      placement.Left = origin.x() + std::min(left, right) - View.MarginLeft;
      placement.Top = origin.y() + View.PixelY(header.YStart) + 5;
      placement.Width = std::abs(right - left) + View.MarginLeft + g.PlotMarginRight;
      placement.Height = 300;
    }
  }
  processing::ImageWindowPlotSettings& image = processing::ImageWindow;
  image.ImageWindowReplotEnabled = false;
  image.ImageWindowPlotCode = kChosenProfilePlotCode;
  // The hook is optional; an empty std::function would throw when called. Replotting is off during
  // the call and is switched on afterwards in either case.
  if (processing::ImageWindowHandOver.ShowSectionAt) {
    processing::ImageWindowHandOver.ShowSectionAt("interactive choice file", placement);
  }
  image.ImageWindowReplotEnabled = true;
}

std::vector<std::string> TIntChoiceForm::PrimaryLines() const {
  std::vector<std::string> lines;
  const auto& names = shell::FileHeader.DataFileNames;
  // Starts at slot 1 and skips empty slots, stopping at PrimaryLineCount names or at the end of
  // the array.
  for (std::size_t i = 1; i < names.size() && static_cast<int32_t>(lines.size()) < PrimaryLineCount; ++i) {
    if (!names[i].empty()) lines.push_back(names[i]);
  }
  return lines;
}

void TIntChoiceForm::AppendOtherLines(const std::vector<std::string>& files) {
  const auto& names = shell::FileHeader.DataFileNames;
  std::vector<std::string> items = InputItems();
  for (const std::string& file : files) {
    bool primary = false;
    // The bound is held to the last slot, so a PrimaryLineCount larger than the array does not
    // read past it. Paths are compared exactly here, including case.
    for (int32_t i = 1; i <= std::min<int32_t>(PrimaryLineCount, static_cast<int32_t>(names.size()) - 1); ++i) {
      primary = primary || names[static_cast<std::size_t>(i)] == file;
    }
    if (!primary) items.push_back(file);
  }
  SetInputItems(items);
}

// Switching the box off goes back to the primary lines alone. Switching it on asks for files and
// adds them to the present list; a cancelled dialog leaves that list unchanged.
void TIntChoiceForm::profileLineShowOtherLinesClick() {
  if (!profileLineShowOtherLines->isChecked()) {
    profileLineResetOtherLinesClick();
    return;
  }
  platform::FileDialogRequest request;
  request.folder = FolderOf(shell::FileHeader.DataFileNames[1]);
  request.filter = "data (*.??T)|*.??T";
  request.multiSelect = true;
  otherLineFiles_ = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (otherLineFiles_.empty()) return;
  AppendOtherLines(otherLineFiles_);
  SpeedButton5Click();
}

void TIntChoiceForm::profileLineResetOtherLinesClick() {
  // ChoiceFolder follows the first primary line, which may lie in another folder than the one
  // listed last.
  ChoiceFolder = FolderOf(shell::FileHeader.DataFileNames[1]);
  SetInputItems(PrimaryLines());
  SpeedButton5Click();
}

// Works in two clicks when the table offers interpolation: the first picks the start row, the
// second fills the rows between it and the clicked one. Clicks at traces 12 and 40 store 12 and
// then interpolate from 12 to 40. Without interpolation a click only brings the trace's row to the
// top.
void TIntChoiceForm::TraceHeaderTableClick(double x, double y) {
  int32_t trace = 1;
  double distance = 0, recX = 0, recY = 0;
  shell::FindTraceNearestReceiverXY(x, y, trace, distance, recX, recY, shell::FileHeader.DataFileNames[1]);
  if (Request.ShowTraceRowAtTop) Request.ShowTraceRowAtTop(trace);
  const TraceHeaderRowInterpolation interpolation =
      Request.RowInterpolation ? Request.RowInterpolation() : TraceHeaderRowInterpolation{};
  headers::TraceHeaderTable* table = interpolation.Table;
  // The start flag and start row belong to the caller and are reached through pointers, so they
  // last from one click to the next. All three pointers are needed.
  if (table == nullptr || interpolation.StartPending == nullptr || interpolation.StartRow == nullptr) return;
  // Trace numbers serve as table rows counted from 1. The nearest trace comes from the data file,
  // so it is checked against the table's own count.
  if (trace < 1 || trace > table->TraceCount()) return;
  const auto mark = [&](int32_t row) {
    ActualizeActPosition(table->Value(headers::ColumnRecX, row), table->Value(headers::ColumnRecY, row), true,
                         platform::clBlue, 3);
  };
  if (*interpolation.StartPending) {
    *interpolation.StartRow = trace;
    *interpolation.StartPending = false;
    mark(trace);
    return;
  }
  const int32_t start = *interpolation.StartRow;
  // The start row was stored by an earlier click, so it is checked against the table as it is now.
  if (start < 1 || start > table->TraceCount()) return;
  headers::InterpolateBetweenCells(*table, 1, start, trace, true);
  // The mark is set after the interpolation, so it reads the receiver coordinates the row holds by
  // then.
  mark(trace);
  // The table shows the map again, which replaces the request: the hook runs from a copy.
  const std::function<void()> done = Request.RowInterpolationDone;
  if (done) done();
}

}  // namespace maps
