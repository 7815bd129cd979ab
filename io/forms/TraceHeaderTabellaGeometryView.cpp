// The trace-header table's geometry view: the table's coordinates, edits included, written into
// a scratch copy of the profile and shown on the line map or the web map.
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/forms/TraceHeaderTabellaModel.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// The scratch copy of the profile with the table's coordinates in its trace headers, or the
// profile itself when no copy can be made (no project folder, a failed write).
std::string WriteTableIntoScratchCopy(const headers::TraceHeaderTable& table, const std::string& dataFile) {
  const std::string& project = shell::Globals.ProjectDir;
  if (project.empty() || dataFile.empty()) return dataFile;
  const std::string copy = project + "/DUMMYDAT.DAT";
  shell::Traces.WriteError = false;
  shell::CopyDataFile(dataFile, copy, false, 1, 1);
  if (shell::Traces.WriteError) return dataFile;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.OutputHeaderFileName = project + "/DUMMYDAT.PAR";
  if (!shell::WriteFileHeader(false)) return dataFile;
  bool failed = false;
  headers::RewriteDataFileFromTable(table, copy, failed);
  return failed ? dataFile : copy;
}

}  // namespace

void TTraceHeaderTabellaForm::ViewGeometryClick() {
  const bool onWebMap = ViewGeometryWithinGPSMap->isChecked();
  if (!ViewGeometry->isChecked()) {
    if (onWebMap && maps::GPSMapForm != nullptr) {
      maps::GPSMapForm->close();
    } else if (!onWebMap && maps::IntChoiceForm != nullptr) {
      maps::IntChoiceForm->close();
    }
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto& names = shell::FileHeader.DataFileNames;
  const std::string remembered = names[1];
  names[1] = WriteTableIntoScratchCopy(Table, remembered);
  if (onWebMap) {
    if (shell::GlobalSettings.GPSMapAPIKey.empty()) {
      ViewGeometryWithinGPSMap->setChecked(false);
      if (maps::GPSMapForm != nullptr) maps::GPSMapForm->close();
    } else if (maps::GPSMapForm != nullptr) {
      maps::WebMapRequest request;
      request.Caller = maps::WebMapCaller::TraceHeaderGeometry;
      maps::GPSMapForm->show();
      maps::GPSMapForm->FormShow(request);
    }
  } else {
    if (maps::IntChoiceForm == nullptr) maps::IntChoiceForm = new maps::TIntChoiceForm(this);
    maps::TIntChoiceForm& map = *maps::IntChoiceForm;
    if (map.isVisible()) map.close();
    map.PrimaryLineCount = 1;
    maps::LineMapRequest request;
    request.Opener = maps::LineMapOpener::TraceHeaderTable;
    request.Closed = [button = QPointer<QPushButton>(ViewGeometry)] {
      if (button != nullptr) button->setChecked(false);
    };
    // Clicks on the map choose the nearest trace's row and, while "interpolate" is down with
    // "all coordinates" checked, interpolate the rows between two of them.
    request.ShowTraceRowAtTop = [this](int32_t row) {
      StringGrid1->scrollTo(model_->index(std::max(row - 1, 0), 0), QAbstractItemView::PositionAtTop);
    };
    request.RowInterpolation = [this] {
      if (!Interpolate->isChecked() || !InterpolateAllCoordinates->isChecked()) return maps::TraceHeaderRowInterpolation{};
      return maps::TraceHeaderRowInterpolation{&Table, &TabellaInterpolatePending, &InterpolateFirstRow};
    };
    request.RowInterpolationDone = [this] {
      Interpolate->setChecked(false);
      model_->CellsChanged();
      TabellaChanged = true;
      ViewGeometryClick();
    };
    map.show();
    map.FormShow(request);
    if (map.IntChoiceNoCoordinates) platform::ShowWarning("0 values for traceheadercoordinates found");
  }
  names[1] = remembered;
  QApplication::restoreOverrideCursor();
}

}  // namespace io

namespace io {

void TTraceHeaderTabellaForm::Borehole_3DViewClick() {
  const TraceHeaderCubeHooks& cube = TraceHeaderCube;
  if (!Borehole_3DView->isChecked()) {
    if (cube.CloseCube) cube.CloseCube();
    return;
  }
  if (cube.ShowBoreholes) cube.ShowBoreholes(this, shell::FileHeader.DataFileNames[1]);
}

}  // namespace io
