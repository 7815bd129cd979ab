// The CMP panel's geometry tab of the 2D data analysis window: what the geometry table shows,
// saving the geometry into the trace headers and reloading it from them, the shot geometry
// file (*.DST) in both directions, the bin sizes and the trace header dialog for single traces.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <string>
#include <vector>

#include "analysis/forms/DataAnalysis.h"
#include "headers/imports/GeometryFileImport.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "io/headertables/ShotGeometryFile.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpGeometrySave.h"
#include "velocity/CmpIndexFile.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

QToolButton* GeometryButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

const char* const kShotGeometryFilter = "shot geometry files (*.DST)|*.DST";

// Serves both opening and saving, so both dialogs start in the project's ASCII folder with the
// same filter.
platform::FileDialogRequest ShotGeometryDialog() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  request.filter = kShotGeometryFilter;
  return request;
}

// A bin size from its edit; the half-typed texts leave it, a text that is no number is refused.
void TakeBinSize(const QLineEdit* edit, float& size) {
  const std::string text = platform::ToWin1252(edit->text());
  if (!shell::TextToSingle(text, size)) platform::ShowError("'" + text + "' is not a valid floating point value");
}

}  // namespace

// CMPBinEdit and OffsetBinEdit are connected at the end but not made here, so they have to exist
// before this runs.
void TDataAnalysis::BuildCMPGeometryControls(QGridLayout* geometryGrid) {
  QFrame* panel = GeometryPanel;
  ShowCMPGeometry = new platform::RadioGroup(QStringLiteral("show geometry"), panel);
  ShowCMPGeometry->setObjectName(QStringLiteral("ShowCMPGeometry"));
  // The order of the items is the order of GeometryTableChoice: CMPResetCompleteStringGrid turns
  // the index into that type by a cast, so a new or moved item must be changed in both places.
  ShowCMPGeometry->SetItems({QStringLiteral("geometry"), QStringLiteral("index file"), QStringLiteral("no")});
  ShowCMPGeometry->SetColumns(3);
  ShowCMPGeometry->SetItemIndex(0);
  SaveGeometry = GeometryButton(panel, "SaveGeometry", "save geometry", "save the geometry into the trace headers");
  ReloadGeometry =
      GeometryButton(panel, "ReloadGeometry", "reload geometry", "load the geometry from the trace headers");
  ReadGeometryFromAsciiFile =
      GeometryButton(panel, "ReadGeometryFromAsciiFile", "read from ascii-file", "read a shot geometry file (*.DST)");
  SaveOnAsciiFile = GeometryButton(panel, "SaveOnAsciiFile", "save on AsciiFile", "write a shot geometry file (*.DST)");
  ShowSingleTrace =
      GeometryButton(panel, "ShowSingleTrace", "edit single traces", "edit the geometry of single traces");
  // The button stays down while the dialog is wanted; ShowSingleTraceClick reads that state to
  // decide between opening and closing.
  ShowSingleTrace->setCheckable(true);
  geometryGrid->addWidget(ShowCMPGeometry, 0, 6, 1, 3);
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  for (QToolButton* button :
       {SaveGeometry, ReloadGeometry, ReadGeometryFromAsciiFile, SaveOnAsciiFile, ShowSingleTrace}) {
    row->addWidget(button);
  }
  row->addStretch();
  geometryGrid->addLayout(row, 1, 0, 1, 9);

  connect(ShowCMPGeometry, &platform::RadioGroup::Clicked, this, [this] { ShowCMPGeometryClick(); });
  connect(SaveGeometry, &QToolButton::clicked, this, [this] { SaveGeometryClick(); });
  connect(ReloadGeometry, &QToolButton::clicked, this, [this] { ReloadGeometryClick(); });
  connect(ReadGeometryFromAsciiFile, &QToolButton::clicked, this, [this] { ReadGeometryFromAsciiFileClick(); });
  connect(SaveOnAsciiFile, &QToolButton::clicked, this, [this] { SaveOnAsciiFileClick(); });
  connect(ShowSingleTrace, &QToolButton::clicked, this, [this] { ShowSingleTraceClick(); });
  // editingFinished comes on Return or when the field loses the focus, not at each key, and a text
  // set by the program does not raise it.
  connect(CMPBinEdit, &QLineEdit::editingFinished, this, [this] { CMPBinEditChange(); });
  connect(OffsetBinEdit, &QLineEdit::editingFinished, this, [this] { OffsetBinEditChange(); });
}

// Lays the table over the upper half of window 1: an image of 800 by 600 gives a table of 800 by
// 300. The position is computed once and does not follow the image, so it must be placed again
// after the panels above have changed their height, as TabControl2Change does.
void TDataAnalysis::PlaceCMPGeometryTable() {
  const platform::ImageControl* image = Images[1];
  const QPoint origin = image->mapTo(centralWidget(), QPoint(0, 0));
  EditStringGrid1->setGeometry(origin.x(), origin.y(), image->width(), image->height() / 2);
}

void TDataAnalysis::ShowCMPGeometryClick() { CMPResetCompleteStringGrid(); }

// Writes the index file and the headers, then reads the geometry back from the headers just
// written and derives the sorting numbers from it, so that the arrays and the table show what is
// stored. The order matters, because reading back before saving would replace the user's edits
// with the old headers.
void TDataAnalysis::SaveGeometryClick() {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  velocity::SaveCMPIndexFile(g.CMPIndexFileName);
  bool error = false;
  // Passing true writes into the profile itself; ViewCompleteGeometryClick passes false to get a
  // scratch copy.
  velocity::SaveGeometryToTraceHeaders(h.DataFileNames[1], h.HeaderFileName4, true, error);
  // A failed or cancelled save leaves the arrays and the changed mark as they were.
  if (error) return;
  velocity::ReadGeometryFromTraceHeaders(h.DataFileNames[1], error);
  if (error) return;
  velocity::CreateCMPSortingNumbers(error, true);
  CMPResetCompleteStringGrid();
}

void TDataAnalysis::ReloadGeometryClick() {
  // Asked first because reading replaces the geometry arrays, and with them edits that have not
  // been saved.
  if (!platform::AskYesNo("you want to load the geometry from the traceheaders - okay?")) return;
  bool error = false;
  velocity::ReadGeometryFromTraceHeaders(shell::FileHeader.DataFileNames[1], error);
  if (error) return;
  // The sorting numbers are derived from the geometry, so they are built after the reading and
  // before the table that shows them.
  velocity::CreateCMPSortingNumbers(error, true);
  StdGeometryBox->SetItemIndex(velocity::MovingLine);
  CMPResetCompleteStringGrid();
  CMPEnableOrDisableOptions(ReloadGeometry);
}

// Takes the first file chosen. A cancelled dialog gives an empty list and changes nothing, and a
// failed import returns before the numbers, the table and the changed mark are touched.
void TDataAnalysis::ReadGeometryFromAsciiFileClick() {
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(ShotGeometryDialog());
  if (chosen.empty()) return;
  bool failed = false;
  headerimport::UpdateTraceHeadersFromGeometryFile(failed, shell::FileHeader.DataFileNames[1], chosen.front(), false,
                                                   false);
  if (failed) return;
  CMPEnableOrDisableOptions(ReadGeometryFromAsciiFile);
  bool error = false;
  velocity::CreateCMPSortingNumbers(error, false);
  CMPResetCompleteStringGrid();
  // The mark makes TabControl2Change offer to save the geometry when the user goes back to the
  // sorting tab.
  velocity::CMPGeometryArrays.GeometryChanged = true;
}

// Writes the geometry arrays as they stand, including edits not yet saved in the trace headers.
void TDataAnalysis::SaveOnAsciiFileClick() {
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(ShotGeometryDialog());
  if (!chosen || chosen->empty()) return;
  std::string path = *chosen;
  // The extension is taken off before the fixed one is added, so "line1.DST" becomes "line1.dst"
  // and not "line1.DST.dst".
  shell::RemoveFileExtension(path);
  headers::WriteGeometryArraysShotFile(path + ".dst", shell::FileHeader.NumberOfTraces);
}

void TDataAnalysis::CMPBinEditChange() { TakeBinSize(CMPBinEdit, shell::FileHeader.CMPBinSize); }

void TDataAnalysis::OffsetBinEditChange() { TakeBinSize(OffsetBinEdit, shell::FileHeader.OffsetBinSize); }

// The button has already changed its state when the click arrives, so checked means open now. On
// release the form may not exist or may have been closed from its own window, hence both tests
// before it is closed.
void TDataAnalysis::ShowSingleTraceClick() {
  if (ShowSingleTrace->isChecked()) {
    // The sender's name opens the dialog for editing.
    io::ShowTraceHeaderDialog(shell::FileHeader.DataFileNames[1], this, ShowSingleTrace);
    // The dialog may be open already behind this window; raising it brings it to the front.
    if (io::TraceHeaderForm != nullptr) io::TraceHeaderForm->raise();
  } else if (io::TraceHeaderForm != nullptr && io::TraceHeaderForm->isVisible()) {
    io::TraceHeaderForm->close();
  }
}

}  // namespace analysis
