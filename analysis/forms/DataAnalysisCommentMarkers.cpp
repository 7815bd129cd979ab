// The comment-marker editor of the 2D window: its panel, the marker table in the floating
// table, loading, creating, moving, sorting, resetting and saving markers, and the marker boxes
// over window 1.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/AnalysisState.h"
#include "analysis/forms/CommentMarkerCreation.h"
#include "analysis/forms/CommentMarkerList.h"
#include "analysis/forms/CommentMarkerSave.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/SectionOverlays.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// Sets the object name besides the caption, so the control can be found by name through Qt. The
// parent takes ownership, which is why nothing here or in the panel deletes a control.
QPushButton* MarkerButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QCheckBox* MarkerBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The number text arrives in Windows-1252 and has to become a QString before it can go into a
// cell.
QString General(double value) { return platform::FromWin1252(plot::FloatToTextGeneral(value, 7)); }

// Text that does not parse as a number gives 0, the same as a typed 0. Callers that need a real
// value have to test for it: creating equidistant markers refuses 0, while moving accepts it as a
// shift of nothing.
float EditNumber(const QLineEdit* edit) {
  const std::optional<double> value = shell::TextToFloat(platform::ToWin1252(edit->text().trimmed()));
  return value ? static_cast<float>(*value) : 0.0F;
}

}  // namespace

// Creates the controls as children of CommentMarkerPanel, lays them out in four rows and connects
// them. EditStringGrid1 must exist by then, and one call per window is enough: a second would
// connect the table's signals twice, so one press on a trace number would turn the marker's flag
// over and back again.
void TDataAnalysis::BuildCommentMarkerPanel() {
  QFrame* panel = CommentMarkerPanel;
  CloseMarkers = MarkerButton(panel, "CloseMarkers", "close");
  LoadCommentMarkers = MarkerButton(panel, "LoadCommentMarkers", "load comm.marker");
  LoadDistanceMarkers = MarkerButton(panel, "LoadDistanceMarkers", "load dist. marker");
  CreateCommentMarkers = MarkerButton(panel, "CreateCommentMarkers", "create");
  CreateCommentMarkersRadioBox = new platform::RadioGroup(QStringLiteral("create box"), panel);
  // The index of the chosen item is cast directly to MarkerCreation, so the captions have to stay
  // in the order of the enumerators.
  CreateCommentMarkersRadioBox->SetItems({QStringLiteral("equidistant"), QStringLiteral("ASCII dist."),
                                          QStringLiteral("ASCII XY"), QStringLiteral("cur. picks"),
                                          QStringLiteral("filenames"), QStringLiteral("start/end")});
  CreateCommentMarkersRadioBox->SetColumns(6);
  // Set before the Clicked connection is made, so the click handler does not run during the build.
  // The label created next already has the caption that belongs to item 0.
  CreateCommentMarkersRadioBox->SetItemIndex(0);
  CreateCommentMarkersLabel = new QLabel(QStringLiteral("increm.:"), panel);
  CreateCommentMarkersEdit = new QLineEdit(panel);
  CreateCommentMarkersEdit->setObjectName(QStringLiteral("CreateCommentMarkersEdit"));
  CreateCommentMarkersEdit->setMaximumWidth(80);
  CreateCommentMarkersKeepExisting = MarkerBox(panel, "CreateCommentMarkersKeepExisting", "keep exist.");
  BatchCreateCommentMarkers = MarkerBox(panel, "BatchCreateCommentMarkers", "batch");
  MoveCommentMarkers = MarkerButton(panel, "MoveCommentMarkers", "move");
  SaveMarkers = MarkerButton(panel, "SaveMarkers", "save");
  SaveMarkersOn2Profile = MarkerButton(panel, "SaveMarkersOn2Profile", "save 2.lines");
  UpdateAllMarkers = MarkerBox(panel, "UpdateAllMarkers", "replace all exist.");
  SaveMarkersOn2ProfilebasedOnDistancies =
      MarkerBox(panel, "SaveMarkersOn2ProfilebasedOnDistancies", "distance based");
  ResetMarkers = MarkerButton(panel, "ResetMarkers", "reset");
  ResetMarkersString = new QLineEdit(panel);
  ResetMarkersString->setObjectName(QStringLiteral("ResetMarkersString"));
  ResetMarkersString->setMaximumWidth(80);
  UpdateMarkers = MarkerButton(panel, "UpdateMarkers", "update profile");
  SortMarkers = MarkerButton(panel, "SortMarkers", "sort table");
  SaveMarkerTable = MarkerButton(panel, "SaveMarkerTable", "save table");
  SetCCComment = MarkerButton(panel, "SetCCComment", "set CC comment");
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(2, 2, 2, 2);
  // The stretch at the end of each line takes up the spare width and keeps the controls together
  // at the left.
  const auto row = [rows](std::initializer_list<QWidget*> controls) {
    auto* line = new QHBoxLayout;
    for (QWidget* control : controls) line->addWidget(control);
    line->addStretch();
    rows->addLayout(line);
  };
  row({CloseMarkers, LoadCommentMarkers, LoadDistanceMarkers, CreateCommentMarkers, CreateCommentMarkersLabel,
       CreateCommentMarkersEdit, CreateCommentMarkersKeepExisting, BatchCreateCommentMarkers, MoveCommentMarkers});
  row({CreateCommentMarkersRadioBox});
  row({SaveMarkers, SaveMarkersOn2Profile, UpdateAllMarkers, SaveMarkersOn2ProfilebasedOnDistancies, ResetMarkers,
       ResetMarkersString});
  row({UpdateMarkers, SortMarkers, SaveMarkerTable, SetCCComment});
  // The close button runs the same toggle as the menu action, so closing by either way asks about
  // unsaved markers.
  connect(CloseMarkers, &QPushButton::clicked, this, [this] { editcommentmarker1Click(); });
  // Both buttons share one handler that tells them apart by the sender pointer, so each connection
  // hands over its own button. The pointer is captured by value because the loop variable is gone
  // when the click comes.
  for (QPushButton* load : {LoadCommentMarkers, LoadDistanceMarkers}) {
    connect(load, &QPushButton::clicked, this, [this, load] { LoadCommentMarkersClick(load); });
  }
  connect(CreateCommentMarkers, &QPushButton::clicked, this, [this] { CreateCommentMarkersClick(); });
  connect(CreateCommentMarkersRadioBox, &platform::RadioGroup::Clicked, this,
          [this] { CreateCommentMarkersRadioBoxClick(); });
  connect(MoveCommentMarkers, &QPushButton::clicked, this, [this] { MoveCommentMarkersClick(); });
  for (QPushButton* save : {SaveMarkers, SaveMarkersOn2Profile}) {
    connect(save, &QPushButton::clicked, this, [this, save] { SaveMarkersClick(save); });
  }
  connect(ResetMarkers, &QPushButton::clicked, this, [this] { ResetMarkersClick(ResetMarkers); });
  connect(UpdateMarkers, &QPushButton::clicked, this, [this] { UpdateMarkersClick(); });
  connect(SortMarkers, &QPushButton::clicked, this, [this] { SortMarkersClick(); });
  connect(SaveMarkerTable, &QPushButton::clicked, this, [this] { SaveMarkerTableClick(); });
  connect(SetCCComment, &QPushButton::clicked, this, [this] { SetCCCommentClick(); });
  // The floating table also serves other lists, so both table handlers first check that the marker
  // editor is switched on.
  connect(EditStringGrid1, &QTableWidget::cellPressed, this,
          [this](int row, int column) { CommentMarkerTableMouseDown(row, column); });
  // Takes a typed comment over into the marker list. Row 0 holds the captions, so table row and
  // marker index are equal; the upper limit keeps out the blank row 1 of an empty list. Filling
  // the table from code does not get here, because the fill blocks the table's signals.
  connect(EditStringGrid1, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (!editcommentmarker1->isChecked() || column != 3 || row < 1 || row > shell::EditValues.Count) return;
    CommentMarkers.Comments[static_cast<size_t>(row)] = platform::ToWin1252(EditStringGrid1->item(row, 3)->text());
  });
}

// Turns the checked state over by itself, so it has to be called while the action still shows the
// old state. Switching off offers to save pending changes; switching on lays out the table and
// loads the comment markers of the primary profile.
void TDataAnalysis::editcommentmarker1Click() {
  const bool on = !editcommentmarker1->isChecked();
  editcommentmarker1->setChecked(on);
  if (!on) {
    // The question comes while the list still holds the edited markers. The save below does not
    // ask a second time, and the flag is cleared whatever the answer was.
    if (AnalysisWindow.MarkersChanged &&
        platform::AskYesNo("comment markers have been change but not saved - save comment markers?")) {
      SaveCommentMarkersInto(shell::FileHeader.DataFileNames[1], false);
    }
    AnalysisWindow.MarkersChanged = false;
    EditStringGrid1->hide();
    ShowToolPanel(CommentMarkerPanel, false, editcommentmarker1);
    return;
  }
  if (SpeedLayerShow->isChecked()) CloseLayerShow();
  if (SpeedVelAdaptation->isChecked()) {
    SpeedVelAdaptation->setChecked(false);
    HyperbelPanel->hide();
    HyperbelPanel->setEnabled(false);
  }
  ShowToolPanel(CommentMarkerPanel, true, editcommentmarker1);
  ShowAmplitudes->setChecked(true);
  // The layout has to come before the load: it empties the marker list and clears the table, so in
  // the reverse order the markers just loaded would be gone.
  ResetEditString1Forcommentmarker();
  LoadCommentMarkersClick(LoadCommentMarkers);
  SpeedButton6Click(SpeedButton6);
}

// Empties the marker list and places the table over the lower right quarter of window 1. An image
// of 1000 x 600 at (0, 0) gives a table of 500 x 300 at (499, 299). The position is taken from the
// image's own x and y, so it fits only while both widgets have the same parent.
void TDataAnalysis::ResetEditString1Forcommentmarker() {
  ResetCommentMarkerList();
  QTableWidget* grid = EditStringGrid1;
  const QSignalBlocker quiet(grid);
  grid->clear();
  grid->show();
  grid->raise();
  const QWidget* image = Images[1];
  const int height = image->height() / 2;
  const int width = image->width() / 2;
  grid->setGeometry(image->x() + width - 1, image->y() + height - 1, width, height);
  grid->setColumnCount(4);
  // One row for the captions and one blank row, the same minimum that ShowCommentMarkerTable
  // keeps.
  grid->setRowCount(2);
  // The comment column gets what the three fixed columns leave, less 8 pixels: a width of 500
  // leaves 316. A narrow table of 150 would give -34, so 20 is the lower limit.
  const int widths[] = {48, 64, 64, std::max(width - 48 - 64 - 64 - 8, 20)};
  for (int c = 0; c < 4; ++c) grid->setColumnWidth(c, widths[c]);
  const QStringList headers = {QStringLiteral("trace no"), QStringLiteral("distance"), QStringLiteral("increment"),
                               QStringLiteral("comment")};
  for (int c = 0; c < 4; ++c) {
    auto* item = new QTableWidgetItem(headers[c]);
    // Captions are ordinary cells of row 0, so leaving out the editable and selectable flags is
    // what protects them from typing.
    item->setFlags(Qt::ItemIsEnabled);
    grid->setItem(0, c, item);
  }
}

// Rebuilds the marker rows from EditValues and CommentMarkers.Comments, two tables that run in
// parallel and count from 1. It has to follow each change of order or number, because clicks and
// typed comments find their marker by the row. The caption row is left alone.
void TDataAnalysis::ShowCommentMarkerTable() {
  const shell::EditPointTable& e = shell::EditValues;
  QTableWidget* grid = EditStringGrid1;
  // Without the block each setItem would raise cellChanged, and the handler would write the cells
  // of the comment column back into the list being shown.
  const QSignalBlocker quiet(grid);
  // The floating table may still be laid out for another list; a cell set beyond its columns
  // would be dropped without its item being owned by the table.
  if (grid->columnCount() < 4) grid->setColumnCount(4);
  // An empty list still gets two rows, and the loop below still runs once, so row 1 is overwritten
  // with blanks and does not go on showing a marker that was removed. Five markers give six rows.
  grid->setRowCount(std::max(e.Count + 1, 2));
  for (int32_t i = 1; i <= std::max(e.Count, 1); ++i) {
    const auto k = static_cast<size_t>(i);
    const bool shown = i <= e.Count;
    // A marker whose flag is above 0 shows an " x" behind its trace number, so trace 120 reads
    // "120 x" when active and "120" when not.
    const QStringList cells = {
        shown ? QString::number(e.TraceNumbers[k]) + (e.EditValueFlags[k] > 0 ? QStringLiteral(" x") : QString()) : QString(),
        shown ? General(e.Values[k]) : QString(), shown ? General(CommentMarkerIncrement(i)) : QString(),
        shown ? platform::FromWin1252(CommentMarkers.Comments[k]) : QString()};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      // Only the comment column keeps the default flags and can be typed into; the other three
      // come from the marker list and are read-only.
      if (c < 3) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      grid->setItem(i, c, item);
    }
  }
}

// The sender decides which kind of marker is read; one that is neither of the two compared buttons
// loads comment markers. The boxes are drawn on top of what the picture already shows.
void TDataAnalysis::LoadCommentMarkersClick(QObject* Sender) {
  if (shell::FileHeader.DataFileNames[1].empty()) return;  // no primary profile: nothing to list
  shell::ReadListedFileHeader(1);
  const MarkerLoadKind kind = Sender == LoadDistanceMarkers ? MarkerLoadKind::Distance
                              : Sender == SetCCComment      ? MarkerLoadKind::ConstructionChange
                                                            : MarkerLoadKind::Comment;
  LoadCommentMarkersFromFile(shell::FileHeader.DataFileNames[1], kind, plot::PlotGlobals.TraceHeaderDistances);
  ShowCommentMarkerTable();
  DrawCommentMarkerBoxes();
}

// Adds one box per marker, its look depending on whether the flag is above 0, and repaints once
// after the last. It takes no old boxes away; where a marker has gone or moved, UpdateMarkersClick
// is the one to call.
void TDataAnalysis::DrawCommentMarkerBoxes() {
  const shell::EditPointTable& e = shell::EditValues;
  for (int32_t i = 1; i <= e.Count; ++i) {
    plot::DrawTraceMarkBox(Images[1]->Picture(), e.TraceNumbers[static_cast<size_t>(i)], 1,
                           e.EditValueFlags[static_cast<size_t>(i)] > 0);
  }
  Images[1]->Picture().Repaint();
}

// Puts the picture back from its work copy first, which removes the boxes of deleted or moved
// markers. The other way round, the new boxes would be wiped as well.
void TDataAnalysis::UpdateMarkersClick() {
  RestoreFromWorkCopy(1);
  DrawCommentMarkerBoxes();
}

void TDataAnalysis::ResetMarkersClick(QObject* Sender) {
  // The batch empties the list whatever the reset text: a profile's markers never go on to the next.
  const std::string text =
      Sender == BatchCreateCommentMarkers ? std::string() : platform::ToWin1252(ResetMarkersString->text());
  // The batch skips the question, since it calls this as a step of its own run, with the wait
  // cursor showing.
  if (Sender != BatchCreateCommentMarkers) {
    const std::string question = text.empty() ? "you want to reset all comment markers ?"
                                              : "you want to reset all comment markers with text " + text + "?";
    if (!platform::AskYesNo(question)) return;
  }
  ResetCommentMarkersWithText(text);
  ShowCommentMarkerTable();
  SpeedButton6Click(SpeedButton6);
}

// The table is rebuilt at once, because a row that still showed the old order would pass clicks
// and comments to the wrong marker.
void TDataAnalysis::SortMarkersClick() {
  SortCommentMarkers();
  ShowCommentMarkerTable();
}

// Fills in the construction change text only where a marker is active and has no comment. With
// flags 1, 1, -1 and comments "", "pipe", "", only the first marker changes.
void TDataAnalysis::SetCCCommentClick() {
  const shell::EditPointTable& e = shell::EditValues;
  for (int32_t i = 1; i <= e.Count; ++i) {
    std::string& comment = CommentMarkers.Comments[static_cast<size_t>(i)];
    if (e.EditValueFlags[static_cast<size_t>(i)] > 0 && comment.empty()) {
      comment = shell::GlobalSettings.ConstructionChangeMarker;
    }
  }
  ShowCommentMarkerTable();
}

// Returns false for an empty file name, a refused question and a failed write alike. The check
// boxes are read at the moment of saving, so a caller that needs "replace all exist." has to set
// it beforehand, as the batch move does.
bool TDataAnalysis::SaveCommentMarkersInto(const std::string& dataFile, bool ask) {
  if (dataFile.empty()) return false;
  if (ask && !platform::AskYesNo("save comment markers for file " + dataFile + "?")) return false;
  bool failed = false;
  SaveCommentMarkersIntoFile(dataFile,
                             {.DistanceBased = SaveMarkersOn2ProfilebasedOnDistancies->isChecked(),
                              .ReplaceAll = UpdateAllMarkers->isChecked(),
                              .HeaderDistances = plot::PlotGlobals.TraceHeaderDistances},
                             failed);
  // After a failed write the changes still count as unsaved, so closing the editor asks about them
  // again.
  if (!failed) AnalysisWindow.MarkersChanged = false;
  return !failed;
}

// "save 2.lines" writes the current list into several chosen files after one question for all of
// them; the other sender saves into the primary profile with a question of its own.
void TDataAnalysis::SaveMarkersClick(QObject* Sender) {
  if (Sender != SaveMarkersOn2Profile) {
    SaveCommentMarkersInto(shell::FileHeader.DataFileNames[1], true);
    return;
  }
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "data(*.??t)|*.??t";
  request.multiSelect = true;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled dialog ends here without the question, as the second condition is not evaluated
  // then.
  if (files.empty() || !platform::AskYesNo("save comment markers for all selected files?")) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets waiting events through, so the window can repaint where the dialogs stood before the loop
  // keeps the thread busy.
  QApplication::processEvents();
  // The result is not looked at, so a file that fails does not keep the following ones from being
  // saved.
  for (const std::string& file : files) SaveCommentMarkersInto(file, false);
  QApplication::restoreOverrideCursor();
}

// Adapts the edit field to the chosen source. The two ASCII sources use no number, so field and
// label are only disabled and keep their text. For the others the field is cleared, because its
// content changes meaning between increment, comment and start number.
void TDataAnalysis::CreateCommentMarkersRadioBoxClick() {
  const auto item = static_cast<MarkerCreation>(CreateCommentMarkersRadioBox->ItemIndex());
  const bool fileItem = item == MarkerCreation::AsciiDistance || item == MarkerCreation::AsciiXY;
  CreateCommentMarkersEdit->setEnabled(!fileItem);
  CreateCommentMarkersLabel->setEnabled(!fileItem);
  if (fileItem) return;
  CreateCommentMarkersEdit->clear();
  if (item == MarkerCreation::Equidistant) CreateCommentMarkersLabel->setText(QStringLiteral("increm.:"));
  if (item == MarkerCreation::FileNames) {
    CreateCommentMarkersLabel->setText(QStringLiteral("comment:"));
    CreateCommentMarkersEdit->setText(QStringLiteral("camera_"));
  }
  if (item == MarkerCreation::CurrentPicks || item == MarkerCreation::StartEnd) CreateCommentMarkersLabel->setText(QStringLiteral("start no.:"));
}

// Creates markers for the primary profile from the chosen source, or hands over to the batch,
// which chooses its own profiles. Afterwards the table and the boxes are brought up to date
// together.
void TDataAnalysis::CreateCommentMarkersClick() {
  const auto item = static_cast<MarkerCreation>(CreateCommentMarkersRadioBox->ItemIndex());
  const float number = EditNumber(CreateCommentMarkersEdit);
  if (BatchCreateCommentMarkers->isChecked()) {
    CreateCommentMarkersInBatch(static_cast<int32_t>(item), number);
    return;
  }
  shell::ReadListedFileHeader(1);
  // Written as a negation so that NaN is refused along with 0 and negative increments. The other
  // sources accept 0.
  if (item == MarkerCreation::Equidistant && !(number > 0)) return;
  const bool fromMarkerFile = item == MarkerCreation::AsciiDistance || item == MarkerCreation::AsciiXY;
  std::vector<std::string> chosen;
  // Stays 1 when no dialog is opened, which makes the kind below plain coordinates.
  int filterIndex = 1;
  if (fromMarkerFile || item == MarkerCreation::FileNames) {
    platform::FileDialogRequest request;
    request.folder = fromMarkerFile ? shell::Globals.ProjectDir + "/ASCII/" : shell::Globals.ProjectDir;
    // "filenames" makes markers out of a whole selection of files, while the ASCII sources read a
    // single one.
    request.multiSelect = item == MarkerCreation::FileNames;
    if (item == MarkerCreation::AsciiDistance) request.filter = "comment markers distance files (*.*)|*.*";
    if (item == MarkerCreation::AsciiXY) {
      request.filter = "comment markers XY-coord. files (*.*)|*.*|comment markers Hypack files (*.*)|*.*";
    }
    chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
    if (chosen.empty()) return;
  }
  // Both XY filters let through every file name, so the filter chosen in the dialog is the only
  // sign of the format. Only the XY request has a second filter, so 2 cannot come from another
  // source.
  const MarkerXYKind kind = filterIndex == 2 ? MarkerXYKind::Hypack : MarkerXYKind::Coordinates;
  // The creation runs for each source, but a false result ends the click only for the ASCII ones.
  // The others go on and show the list as it stands.
  if (!CreateCommentMarkersFrom(item, chosen, kind, number, shell::GlobalSettings.ConstructionChangeMarker,
                                CreateCommentMarkersKeepExisting->isChecked()) &&
      fromMarkerFile) {
    return;  // the file could not be read: the list stays as it was
  }
  ReportDroppedCommentMarkers();
  ShowCommentMarkerTable();
  UpdateMarkersClick();
  // Doubles are only reported; they stay in the list until the user removes them.
  if (!fromMarkerFile && HasDoubleCommentMarkers()) {
    platform::ShowWarning("double markers at the same position found - please check within the table");
  }
}

// Uses the number in the creation field as the shift; a negative one is passed on unchanged. The
// field is enabled again because an ASCII source may have disabled it.
void TDataAnalysis::MoveCommentMarkersClick() {
  const float shift = EditNumber(CreateCommentMarkersEdit);
  CreateCommentMarkersEdit->setEnabled(true);
  CreateCommentMarkersLabel->setEnabled(true);
  CreateCommentMarkersLabel->setText(QStringLiteral("increm.:"));
  // The batch saves each profile itself, so this path returns without marking the current list as
  // changed.
  if (BatchCreateCommentMarkers->isChecked()) {
    MoveCommentMarkersInBatch(shift);
    return;
  }
  ShiftCommentMarkers(shift, shell::FileHeader.TraceIncrement);
  ShowCommentMarkerTable();
  UpdateMarkersClick();
  AnalysisWindow.MarkersChanged = true;
}

void TDataAnalysis::SaveMarkerTableClick() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir + "/ascii/";
  request.filter = "comment marker table (*.tab)|*.tab";
  std::optional<std::string> name = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!name) return;
  // A name without extension gets one, so "line5" becomes "line5.TAB", while "line5.txt" stays as
  // typed.
  if (shell::GetFileExtensionAnyLength(*name).empty()) *name += ".TAB";
  if (!WriteCommentMarkerTable(*name)) platform::ShowError("error during writing " + *name);
}

// A press on a trace number switches the marker on or off; a press on another column only draws
// its box again. The guard leaves out the caption row and the blank row of an empty list.
void TDataAnalysis::CommentMarkerTableMouseDown(int32_t row, int32_t column) {
  shell::EditPointTable& e = shell::EditValues;
  if (!editcommentmarker1->isChecked() || row < 1 || row > e.Count) return;
  const auto k = static_cast<size_t>(row);
  if (column == 0 && row <= 250) {
    // The sign carries the state, so 1 becomes -1 and the next press makes it 1 again. The marker
    // stays in the list, but its comment is cleared on switching off and does not come back.
    e.EditValueFlags[k] = -e.EditValueFlags[k];
    if (e.EditValueFlags[k] < 0) CommentMarkers.Comments[k].clear();
    AnalysisWindow.MarkersChanged = true;
    ShowCommentMarkerTable();
  }
  // Reads the flag after the change above, so the box shows the new state.
  plot::DrawTraceMarkBox(Images[1]->Picture(), e.TraceNumbers[k], 1, e.EditValueFlags[k] > 0);
  Images[1]->Picture().Repaint();
}

// Sets a marker at the clicked trace or removes the nearest one, depending on which button is
// down. The table is shown afresh in either case, also when neither button applies.
void TDataAnalysis::EditCommentMarkerAtMouse(float distance, float, int32_t trace) {
  shell::EditPointTable& e = shell::EditValues;
  // A full table takes no further marker, and the click then falls through to the test for
  // removing.
  if (SetButton->isChecked() && e.Count < shell::EditPointCapacity) {
    AnalysisWindow.MarkersChanged = true;
    AppendCommentMarker(trace, 1, distance, "");
    // A new marker only needs one more box; removing one needs the whole picture restored, hence
    // UpdateMarkersClick further down.
    plot::DrawTraceMarkBox(Images[1]->Picture(), trace, 1, true);
    Images[1]->Picture().Repaint();
  } else if (RemoveButton->isChecked() && e.Count > 0) {
    // Looks for the smallest gap in distance, not in traces. With markers at 10, 20 and 30 a click
    // at 24 finds the second; at 25 the second and third tie, and the strict comparison keeps the
    // earlier one. There is no largest gap, so a click far from any marker still deletes the
    // nearest.
    int32_t nearest = 1;
    for (int32_t i = 2; i <= e.Count; ++i) {
      if (std::abs(e.Values[static_cast<size_t>(i)] - distance) <
          std::abs(e.Values[static_cast<size_t>(nearest)] - distance)) {
        nearest = i;
      }
    }
    DeleteCommentMarker(nearest);
    AnalysisWindow.MarkersChanged = true;
    UpdateMarkersClick();
  }
  ShowCommentMarkerTable();
}

}  // namespace analysis
