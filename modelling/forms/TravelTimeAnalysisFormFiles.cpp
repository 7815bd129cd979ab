// The travel-time window's file commands: load, add, reload and second travel times, save and
// the ASCII export, and the commands that change the whole set (reset, undo, zero times).
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeFiles.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/TravelTimeZeroTimes.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "modelling/forms/TravelTimeAsciiExport.h"
#include "pickfiles/PickFile.h"
#include "picks/PickAsciiExport.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "plot/Units.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/project/FileNameRoutines.h"

namespace modelling {
namespace {

// The position in this list is the format number: the dialog's filter index, counted from 1, goes
// to ReadTravelTimeFiles unchanged. An entry put in or moved here shifts the formats behind it,
// and the 5 in ChooseTravelTimeFiles has to follow the number of entries.
constexpr const char* kLoadFilter =
    "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|Tomo-3D-coordinates (*.*)|*.*|"
    "Tomo-2D-coordinates (*.*)|*.*|Shot-Rec.Matrix (*.*)|*.*";
// Used for adding and for the second travel times. Entry 3 stands for another text format here
// than in the load list, so a format number has a meaning just together with the list it was
// chosen from.
constexpr const char* kAddFilter =
    "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|ASCII-3D-coordinates (*.*)|*.*";

// The open dialog of the window's file commands: ASCII text formats start in the project's
// ASCII folder, pick files in LINEDATA; the filter chosen is kept for the next dialog.
std::vector<std::string> ChooseTravelTimeFiles(bool loadFilter, int32_t& format) {
  TravelTimeWindowState& w = TravelTimeWindow;
  const int32_t filters = loadFilter ? 5 : 3;
  // Both lists share one remembered index, so it is cut to the list at hand: 5, kept from a load,
  // opens the add dialog with filter 3, and a value below 1 becomes 1.
  int filterIndex = std::clamp(w.OpenDialogFilterIndex, 1, filters);
  platform::FileDialogRequest request;
  // The folder follows the remembered filter, as the request is filled before the user can pick
  // another one: index 1 starts in LINEDATA, 2 and above in ASCII.
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, filterIndex >= 2 ? "ASCII" : "LINEDATA");
  request.filter = loadFilter ? kLoadFilter : kAddFilter;
  request.filterIndex = filterIndex;
  request.multiSelect = true;
  std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  // A cancelled dialog gives an empty list and leaves the remembered filter as it was.
  if (!files.empty()) w.OpenDialogFilterIndex = filterIndex;
  format = filterIndex;
  return files;
}

// Load and reload call this ahead of reading; adding does not, so added picks join the set under
// the units already in the file header.
void SetDefaultUnits() {
  shell::FileHeader.TimeDimension = "ms";
  shell::FileHeader.DistanceDimension = DefaultTravelTimeDistanceUnit();
}

// An hourglass over the window while files are read.
class WaitCursor {
 public:
  // Qt stacks override cursors, so this push needs exactly one pop. The destructor does it on
  // whichever way the scope is left.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void TTravelTimeAnalysisForm::loadtraveltimes1Click() {
  TakeTravelTimeSnapshot();
  SetDefaultUnits();
  int32_t format = 1;
  const std::vector<std::string> files = ChooseTravelTimeFiles(true, format);
  if (files.empty()) return;
  LoadTravelTimeFiles(files, format);
}

void TTravelTimeAnalysisForm::reloadtraveltimes1Click() {
  TakeTravelTimeSnapshot();
  SetDefaultUnits();
  const TravelTimeWindowState& w = TravelTimeWindow;
  if (w.LastLoadedFiles.empty()) return;
  // LoadTravelTimeFiles assigns its argument to LastLoadedFiles, so it gets a copy rather than a
  // reference to the very list it overwrites.
  LoadTravelTimeFiles(std::vector<std::string>(w.LastLoadedFiles), w.LastLoadFormat);
  // The files hold the picks without the inserted zero times, so the insertion is repeated on the
  // fresh set. It takes a snapshot of its own, after the load.
  if (w.ZeroTravelTimesInserted) InsertZero1Click();
}

void TTravelTimeAnalysisForm::LoadTravelTimeFiles(const std::vector<std::string>& files, int32_t format) {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  std::string name;
  // With several files no single name fits the set, so the name field is emptied. Save and ASCII
  // export take their name from that field.
  if (files.size() == 1) {
    name = shell::ExtractFileNameUpper(files.front());
    shell::RemoveFileExtension(name);
  }
  FileNameEdit->setText(platform::FromWin1252(name));
  // Lives to the end of the method, so the hourglass also covers the extents computation and not
  // just the reading.
  const WaitCursor hourglass;
  ReadTravelTimeFiles(files, format, TravelTimeReading::Load, d.TravelTimes(), d.TravelTimeCount());
  w.LastLoadedFiles = files;
  w.LastLoadFormat = format;
  CheckTravelTimeDistanceUnit();
  ComputeTravelTimeExtents(true);
  // Setting the check mark from code does not emit the action's triggered signal, so the click
  // handler is called by hand to bring the window in line with the unticked item.
  if (secondtraveltimes1->isChecked()) {
    secondtraveltimes1->setChecked(false);
    secondtraveltimes1Click();
  }
}

void TTravelTimeAnalysisForm::addtraveltimes1Click() {
  TakeTravelTimeSnapshot();
  int32_t format = 1;
  const std::vector<std::string> files = ChooseTravelTimeFiles(false, format);
  if (files.empty()) return;
  TravelTimeSetState& d = TravelTimeData;
  // LastLoadedFiles stays as it is: a later reload reads the files of the last load, without those
  // added here.
  ReadTravelTimeFiles(files, format, TravelTimeReading::Add, d.TravelTimes(), d.TravelTimeCount());
  ComputeTravelTimeExtents(true);
}

void TTravelTimeAnalysisForm::loadsecondtraveltimes1Click() {
  TravelTimeSetState& d = TravelTimeData;
  secondtraveltimes1->setChecked(false);
  // The old second set goes before the dialog opens, so after a cancel there is none and the item
  // stays unticked. Count and values are kept apart and have to be emptied together.
  d.SecondTravelTimeCount() = 0;
  d.SecondTravelTimes().LineGraphValues.clear();
  int32_t format = 1;
  const std::vector<std::string> files = ChooseTravelTimeFiles(false, format);
  if (files.empty()) return;
  ReadTravelTimeFiles(files, format, TravelTimeReading::Second, d.SecondTravelTimes(), d.SecondTravelTimeCount());
  // Files that gave no picks leave the item unticked, so the plot is not switched to an empty
  // second set.
  if (d.SecondTravelTimeCount() == 0) return;
  secondtraveltimes1->setChecked(true);
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::savetraveltimes1Click() {
  TravelTimeSetState& d = TravelTimeData;
  bool failed = false;
  picks::SavePickFile(d.TravelTimeCount(), d.TravelTimes(), failed, platform::ToWin1252(FileNameEdit->text()));
}

void TTravelTimeAnalysisForm::exporttoASCII1Click() {
  TravelTimeSetState& d = TravelTimeData;
  ExportTravelTimesAsTomographyAscii(d.TravelTimeCount(), d.TravelTimes(), platform::ToWin1252(FileNameEdit->text()),
                                     *ListBox1, *ExitListBox1);
}

void TTravelTimeAnalysisForm::ResetButtonClick() {
  TakeTravelTimeSnapshot();
  if (!platform::AskYesNo("you want to reset all traveltimes - okay?")) return;
  TravelTimeSetState& d = TravelTimeData;
  d.TravelTimeCount() = 0;
  d.TravelTimes().LineGraphValues.clear();
  if (secondtraveltimes1->isChecked()) {
    secondtraveltimes1->setChecked(false);
    secondtraveltimes1Click();
  }
  ComputeTravelTimeExtents(true);
}

void TTravelTimeAnalysisForm::Undo1Click() {
  RestoreTravelTimeSnapshot();
  // The restored picks can cover another range than the discarded ones, so the extents are
  // computed anew after the restore, not before.
  ComputeTravelTimeExtents(true);
}

void TTravelTimeAnalysisForm::InsertZero1Click() {
  TakeTravelTimeSnapshot();
  TravelTimeSetState& d = TravelTimeData;
  // The shot elevation shift of the x-z topography is not part of the window yet: zero times
  // lie at the shot's own elevation.
  InsertZeroTravelTimes(d.TravelTimes(), d.TravelTimeCount(), 0.0F, TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation);
  ComputeTravelTimeExtents(true);
  // Remembered for reload, which then inserts the zero times again.
  TravelTimeWindow.ZeroTravelTimesInserted = true;
}

}  // namespace modelling
