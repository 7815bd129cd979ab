#pragma once
// The shared state of the import, export and trace header windows: a pointer to each window, null
// while it does not exist, and who opened the trace header table. ResetIoFormsState sets them
// back to their start-up values.
#include <functional>
#include <string>

#include "platform/SharedStateRegistry.h"

class QWidget;

namespace io {

class TDataExportForm;
class TDataImport;
class TProjectFileHeadersForm;
class TFileHeader;
class TSingleChartForm;
class TTraceHeaderAsciiSaveForm;
class TTraceHeaderForm;
class TTraceHeaderTabellaForm;
class TViewArrayGeometry;

// The export window while it exists.
inline TDataExportForm* DataExportForm = nullptr;

// The import window, the one instance created at start-up.
inline TDataImport* DataImport = nullptr;

// The chart of trace-header values, the one instance created at start-up.
inline TSingleChartForm* SingleChartForm = nullptr;

// The project file-header table while it is open, else null.
inline TProjectFileHeadersForm* ProjectFileHeadersForm = nullptr;

// The trace header dialog, the one instance created at start-up.
inline TTraceHeaderForm* TraceHeaderForm = nullptr;

// The trace header table while it exists, else null.
inline TTraceHeaderTabellaForm* TraceHeaderTabellaForm = nullptr;

// The file header dialog while it is shown, else null.
inline TFileHeader* FileHeaderForm = nullptr;

// The trace-header ASCII export dialog once the trace header dialog has created it, else null.
inline TTraceHeaderAsciiSaveForm* TraceHeaderAsciiSaveForm = nullptr;

// What the file header dialog records for its openers and its save.
struct FileHeaderDialogState {
  bool FileHeaderSaved = false;           // the header was written; cleared on activation
  bool TimeDimensionChanged = false;      // the time unit box was changed
  bool DistanceDimensionChanged = false;  // the distance unit box was changed
};

// The file header dialog's record of its last showing.
inline FileHeaderDialogState FileHeaderDialog;

// The array geometry view; the 2D data analysis window creates it when it first shows it.
inline TViewArrayGeometry* ViewArrayGeometry = nullptr;

// Who opened the trace header table: 0 the import window after a conversion, 1 the trace-gain
// mode of the 2D data analysis window, 2 its menu items and the trace header dialog, 3 the
// geometry and processing dialog of the quick-2D edition.
inline int TabellaMode = 0;

// The choice of "update only shot coord." in the trace header table, kept until the program ends.
inline bool UpdateOnlyShotCoordinatesChoice = false;

// What the trace header table asks of the 2D data analysis window, installed by that window.
struct TraceHeaderTableHooks {
  std::function<void()> Replot2DWindow;       // plot the shown profiles again
  std::function<void()> Reload2DWindowData;   // load the shown profiles again
  std::function<void()> UntickTraceGainMenu;  // the trace-gain mode has ended
};

// The hooks in use; empty ones do nothing.
inline TraceHeaderTableHooks TraceHeaderTable2DWindow;

// What the trace header dialog asks of the windows around it, installed by them.
struct TraceHeaderDialogHooks {
  // "apply" of the edit mode: renumbers shots, receivers, CMPs and offsets of the CMP geometry
  // arrays, refills the 2D window's shot geometry table and marks the geometry changed.
  std::function<void()> ApplyCmpGeometry;
  // On closing: the file header dialog, while shown, takes its edits into the header globals
  // again (the trace header dialog has read its file's header into them).
  std::function<void()> RestoreFileHeaderEdits;
};

// The hooks in use; empty ones do nothing.
inline TraceHeaderDialogHooks TraceHeaderDialogWindows;

// The 3D cube window, which stands above the trace header table: its "3D-view of boreholes"
// shows the shot and receiver positions of a profile there when pressed and closes the cube
// when released. Installed at start-up; empty, the button does nothing.
struct TraceHeaderCubeHooks {
  std::function<void(QWidget* owner, const std::string& dataFile)> ShowBoreholes;
  std::function<void()> CloseCube;
};

// The hooks in use.
inline TraceHeaderCubeHooks TraceHeaderCube;

// Every instance above back to its start-up value.
inline void ResetIoFormsState() {
  DataExportForm = nullptr;
  DataImport = nullptr;
  ProjectFileHeadersForm = nullptr;
  SingleChartForm = nullptr;
  TraceHeaderForm = nullptr;
  TraceHeaderTabellaForm = nullptr;
  FileHeaderForm = nullptr;
  TraceHeaderAsciiSaveForm = nullptr;
  FileHeaderDialog = {};
  ViewArrayGeometry = nullptr;
  TabellaMode = 0;
  UpdateOnlyShotCoordinatesChoice = false;
  TraceHeaderTable2DWindow = {};
  TraceHeaderDialogWindows = {};
  TraceHeaderCube = {};
}

inline const bool IoFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetIoFormsState);

}  // namespace io
