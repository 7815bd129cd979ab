// Loading data into the 3D data interpretation window: one 3D-file or xyz data into window 1,
// a second 3D-file beside it, overlaid on it or for its time slices, the envelope or "SEC"
// companion of the primary file, up to 25 parallel 2D lines, the reloads after the display
// processing changed, the parts of a subdivided block and the imports.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "processing/steps/Read3DData.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/ScanImportNames.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"

namespace threed {
namespace {

// Brings 3D blocks and parallel 2D lines into the window. LoadDataClick sends each menu item to
// its loader, the loader sets file name, format and processing in Analysis3D, and ReadWindow
// passes them to Read3DDataIntoRam, which fills an array and brings the controls up to date. Cuts
// come from Primary3DData; Secondary3DData holds the second file or, with SlicesFromSecondArray
// set, the block for the slices. The numbers in Display3DProcessing steer the next read, so they
// must be set before it and are often changed between two reads.
std::string ProjectFolder(const char* name) {
  return shell::ProjectSubfolder(shell::Globals.ProjectDir, name) + "/";
}

}  // namespace

// Asks for files with a folder and filter that depend on the menu item. A cancelled choice has to
// be expected as an empty list, which the callers test.
std::vector<std::string> TSnv3DAnalysis::ChooseFiles(QObject* sender, bool several) {
  platform::FileDialogRequest request;
  request.title = several ? "several 2D-files choice" : "single 3D-file choice";
  request.multiSelect = several;
  const std::string procFilter = "procdata(*.??t)|*.??t";
  if (sender == rohdata1 || sender == rohdata2 || sender == rohdata3) {
    request.folder = ProjectFolder("ROHDATA");
    request.filter = "rohdata(*.dat)|*.dat";
  } else if (sender == procdata1 || sender == procdata2 || sender == procdata3) {
    request.folder = ProjectFolder("PROCDATA");
    request.filter = procFilter;
  } else if (sender == procdatafilter1 || sender == procdatafilter2 || sender == procdatafilter3) {
    request.folder = ProjectFolder("PROCDATA");
    // A reference, so that the typed filter stays in Analysis3D and is offered again next time. If
    // the question is cancelled or left empty, the usual filter is used.
    std::string& filter = Analysis3D.FileNameFilter;
    const bool typed = platform::AskText("name filter", "enter individual name filter", filter);
    request.filter = typed && !filter.empty() ? "procdata - filter |" + filter : procFilter;
  } else if (sender == veruZov3I1 || sender == VeruZov3I2) {
    request.folder = ProjectFolder("work");
    request.filter = "VeruZov3i-data(*.hd)|*.hd";
  } else {
    request.folder = shell::Globals.ProjectDir + "/";
    request.filter = "3d-data(*.??t)|*.??t";
  }
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

// Wraps the reader function of the same name with everything the window has to do around it.
// Requests to the reader and its answers go through Reader3D. The result is false if nothing was
// loaded; the captions and the memo have then been renewed, but ranges, axis titles and views are
// left alone.
bool TSnv3DAnalysis::Read3DDataIntoRam(std::string& inputDataFile, bool& error, int32_t actWindow,
                                       processing::T3DSmallIntArray& data, int32_t dataFormat, bool noCheckScale) {
  Analysis3DState& a = Analysis3D;
  Reader3DState& r = Reader3D;
  const bool distortionFree = DistortionFree->isChecked();
  // The distortion-free display is switched off while slices are read and checked again after a
  // successful read. The blocker keeps the check box from starting its own handler in between.
  if (actWindow == 1 && a.SlicesMode && distortionFree) {
    const QSignalBlocker blocker(DistortionFree);
    DistortionFree->setChecked(false);
  }
  r.SecondWindowShown = Second3DFile->isChecked();
  const bool loaded = threed::Read3DDataIntoRam(inputDataFile, error, actWindow, data, dataFormat, noCheckScale);
  // The request for an adjustment is taken out and reset to -1 in one step, so it is carried out
  // once. A value from 0 on is started below, after the memo is filled.
  const int32_t adjustment = std::exchange(r.AdjustmentLabel, -1);
  if (r.SecondWindowDeactivated || (actWindow == 2 && error)) HideSecondWindow();
  const std::string sorting = shell::FileHeader.SortingType.Str().substr(0, 12);
  const bool snapshots = sorting == "FD-Snapshots";
  SpeedButton1->setText(snapshots ? QStringLiteral("Z-line") : QStringLiteral("X-Cuts"));
  SpeedButton2->setText(snapshots ? QStringLiteral("Snapshot") : QStringLiteral("Y-Cuts"));
  SpeedButton3->setText(snapshots ? QStringLiteral("X-line") : sorting == "xyz-data" ? QStringLiteral("Z-Cuts")
                                                                                      : QStringLiteral("Slices"));
  // Only a first read of a subdivided block labels the buttons with part 1. SpeedButton22Click
  // reads further parts with noCheckScale set and keeps its own labels.
  if (actWindow == 1 && !noCheckScale && r.Subdivide3DChosen) {
    const QString count = QString::number(r.SubdivisionCount3D);
    SpeedButton22->setEnabled(true);
    SpeedButton23->setEnabled(true);
    SpeedButton22->setText(QStringLiteral("next 1 of ") + count);
    SpeedButton23->setText(QStringLiteral("pred 1 of ") + count);
  }
  ShowMemo();
  if (adjustment >= 0) StartAdjustmentFromReader(adjustment);
  if (!loaded) return false;
  Set3DAxisTitles();
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  // The ranges must fit the new grid before Update3DViewControls works with them.
  SetCubeRangesToTheGrid();
  Update3DViewControls(this, 1, 1, 1, actWindow);
  // The second window opens only for a file shown beside the first. Overlaid data and data for the
  // time slices alone have no image of their own.
  if (actWindow == 2 && !(r.Overlay3DFile || Display3DProcessing[2] == ForTimeslicesOnlyDisplay)) {
    Second3DFile->setChecked(true);
    Image2->show();
    ScrollBox2->show();
    Arrange3DImageWindows();
  }
  if (actWindow == 1 && a.SlicesMode && distortionFree) {
    const QSignalBlocker blocker(DistortionFree);
    DistortionFree->setChecked(true);
  }
  return true;
}

void TSnv3DAnalysis::ShowMemo() {
  ScrollMemo->clear();
  for (const std::string& line : Reader3D.MemoLines) ScrollMemo->appendPlainText(QString::fromStdString(line));
}

// Reads the file named in the slot of this window. The name is passed as a copy, because the
// reader takes it by reference and could change it. The error goes to Read3DError, where
// Load3DFile and LoadImported3DFile look for it.
void TSnv3DAnalysis::ReadWindow(int32_t window, processing::T3DSmallIntArray& data) {
  Analysis3DState& a = Analysis3D;
  const auto w = static_cast<size_t>(window);
  std::string file = a.Data3DFileNames[w];
  bool error = false;
  Read3DDataIntoRam(file, error, window, data, a.Data3DFormats[w], false);
  a.Read3DError = error;
}

// Clears the check mark before arranging, since Arrange3DImageWindows decides by it whether the
// room is divided.
void TSnv3DAnalysis::HideSecondWindow() {
  Second3DFile->setChecked(false);
  Image2->hide();
  ScrollBox2->hide();
  Arrange3DImageWindows();
}

// Shows the processing dialog with the groups that matter and waits until it is closed. Callers
// set Display3DProcessing beforehand and read the choice from there and from ProcessingChanged
// afterwards.
void TSnv3DAnalysis::RunProcessingDialog(bool primaryGroup, bool secondaryGroup) {
  TSnv3DProcessingForm* dialog = Snv3DProcessingForm;
  dialog->GroupBox1->setVisible(primaryGroup);
  dialog->GroupBox2->setVisible(secondaryGroup);
  dialog->exec();
}

// Receives the load items of the menu, the time slice item, the import and the interactive choice,
// told apart by the sender. Items for a second file or for slices need a primary block and are
// refused without one.
void TSnv3DAnalysis::LoadDataClick(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  const bool secondItem = sender == rohdata2 || sender == procdata2 || sender == procdatafilter2 || sender == VeruZov3I2;
  const bool timeSlices = sender == ShowTimeSliceInAddition;
  // These items leave SlicesFromSecondArray untouched, because Load3DFile uses it to decide
  // whether an overlay must be made in both arrays.
  if (!timeSlices && sender != rohdata2 && sender != procdata2 && sender != procdatafilter2) {
    ShowTimeSliceInAddition->setChecked(false);
    a.SlicesFromSecondArray = false;
  }
  if ((secondItem || timeSlices) && !a.Primary3DFileLoaded) {
    platform::ShowError("no primary 3D-file loaded");
    return;
  }
  // A new primary file ends the paging through the parts of the former block; Read3DDataIntoRam
  // enables the buttons again if the new one is subdivided.
  if (!timeSlices && !secondItem) {
    for (QToolButton* button : {SpeedButton22, SpeedButton23}) button->setEnabled(false);
    SpeedButton22->setText(QStringLiteral("next"));
    SpeedButton23->setText(QStringLiteral("pred"));
  }
  Reader3D.Overlay3DFile = false;
  bool ended = false;
  if (sender == rohdata1 || sender == procdata1 || sender == procdatafilter1 || sender == veruZov3I1 ||
      sender == N3Dfile1) {
    Load3DFile(sender, 1);
  } else if (secondItem) {
    Load3DFile(sender, 2);
  } else if (timeSlices) {
    LoadTimeSliceInAddition();
  } else if (sender == Import3DFile) {
    // Nobody is asked for a file here: the name must already be in slot 1, where
    // LoadImported3DFile puts it.
    Image1->hide();
    plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
    a.Primary3DFileLoaded = true;
    Picks1->setChecked(false);
    Picksfor3Dfile1->setChecked(false);
    Display3DProcessing[1] = 0;
    ShowTimeSliceInAddition->setChecked(false);
    a.SlicesFromSecondArray = false;
    a.Data3DFormats[1] = ThreeDFileFormat;
    ReadWindow(1, Primary3DData);
    Image1->show();
  } else if (sender == rohdata3 || sender == procdata3 || sender == procdatafilter3) {
    LoadSeveral2DFiles(sender);
    // A count of 0 means that the choice was cancelled, and the palette and amplitude scale then
    // stay unchanged.
    ended = a.TwoDFileCount < 1;
  } else if (sender != nullptr && sender->objectName() == QStringLiteral("IntChoiceForm")) {
    // The names must already stand in TwoDFileNames, since the header of the first one is read
    // below. With the limit of 25 named in the warning, 30 chosen files give 25 loaded ones.
    Image1->hide();
    a.TwoDFileCount = std::min(a.IntChoiceFileCount, Max2DFilesIn3DWindow);
    if (a.IntChoiceFileCount > Max2DFilesIn3DWindow) {
      platform::ShowWarning("attention - max. number of 2D-files is restricted to 25 some files have not been loaded");
    }
    plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
    a.Primary3DFileLoaded = false;
    Update3DViewControls(sender, 1, 1, 1, 1);
    ReadHeaderOf2DFile(1, shell::HeaderModeAll);
    Reset1Click(sender);
  }
  if (!ended) UpdatePaletteListAndAmplScale(sender);
}

// Loads one chosen file into slot 1 or 2. For window 1 a companion file, if it can be opened,
// supplies the slices without a dialog; otherwise the dialog decides. For window 2 the dialog
// decides between a display beside the primary block, an overlay on it and a use for the slices
// only.
void TSnv3DAnalysis::Load3DFile(QObject* sender, int32_t window) {
  Analysis3DState& a = Analysis3D;
  const auto w = static_cast<size_t>(window);
  if (window == 1) {
    // The caption records the kind of load, and SpeedButton18Click repeats it by comparing this
    // text.
    if (sender == rohdata1) SpeedButton18->setText(QStringLiteral("3D-raw"));
    if (sender == procdata1) SpeedButton18->setText(QStringLiteral("3D-proc"));
    if (sender == procdatafilter1) SpeedButton18->setText(QStringLiteral("3D-procf"));
    if (sender == veruZov3I1) SpeedButton18->setText(QStringLiteral("VeruZov3i"));
    if (sender == N3Dfile1) SpeedButton18->setText(QStringLiteral("3D-file"));
  }
  a.Data3DFormats[w] = sender == veruZov3I1 || sender == VeruZov3I2 ? XyzGridFormat : ThreeDFileFormat;
  // The name is cleared before the question, so a cancelled choice leaves the slot empty.
  a.Data3DFileNames[w].clear();
  const std::vector<std::string> chosen = ChooseFiles(sender, false);
  if (chosen.empty()) return;
  a.Data3DFileNames[w] = chosen.front();
  if (window == 1) {
    const std::string companion = ThreeDCompanionFileName(a.Data3DFileNames[1]);
    a.Second3DFilePresent = shell::FileCanBeOpened(companion);
    if (a.Second3DFilePresent) a.Data3DFileNames[2] = companion;
  }
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  a.Primary3DFileLoaded = true;
  Picks1->setChecked(false);
  if (window == 2) {
    // The dialog starts with the present state: slices from the second array correspond to this
    // choice for the primary file.
    if (a.SlicesFromSecondArray) Display3DProcessing[1] = EnvelopeTimeslicesOnlyDisplay;
    RunProcessingDialog(a.SlicesFromSecondArray, true);
    // Unless the file is overlaid, the read below fills Secondary3DData with it and the slices
    // kept there are lost, so the flag must go.
    if (Display3DProcessing[2] != OverlayDisplay) a.SlicesFromSecondArray = false;
    if (Display3DProcessing[2] == OverlayDisplay) {
      Second3DFile->setChecked(false);
      Reader3D.Overlay3DFile = true;
      // With separate slices the overlay is needed twice, unprocessed in the array of the cuts and
      // as an envelope in the array of the slices. If the first read fails, the overlay is given
      // up and the second one is skipped.
      if (a.SlicesFromSecondArray) {
        ShowTimeSliceInAddition->setChecked(false);
        Display3DProcessing[2] = 0;
        ReadWindow(2, Primary3DData);
        if (a.Read3DError) {
          Reader3D.Overlay3DFile = false;
        } else {
          Display3DProcessing[2] = EnvelopeDisplay;
          ReadWindow(2, Secondary3DData);
          a.SlicesFromSecondArray = true;
        }
      } else {
        // Both files get the same processing, as they end up in one array.
        Display3DProcessing[2] = Display3DProcessing[1];
        ReadWindow(2, Primary3DData);
        // Reading the primary file refills the array that the overlay lies in. It is therefore
        // read with the overlay flag off, and the second file is laid over it afterwards.
        if (a.ProcessingChanged[1]) {
          Reader3D.Overlay3DFile = false;
          ReadWindow(1, Primary3DData);
          Reader3D.Overlay3DFile = true;
          ReadWindow(2, Primary3DData);
        }
      }
      HideSecondWindow();
      // The reads used 0, the envelope or the primary's processing as working values; the slot now
      // gets the user's choice back.
      Display3DProcessing[2] = OverlayDisplay;
      overlaid3Dfile1->setChecked(true);
    } else {
      ShowTimeSliceInAddition->setChecked(false);
      a.SlicesFromSecondArray = false;
      ReadWindow(2, Secondary3DData);
      if (a.ProcessingChanged[1]) ReadWindow(1, Primary3DData);
      if (Display3DProcessing[2] == ForTimeslicesOnlyDisplay) a.SlicesFromSecondArray = true;
    }
    Reset1Click(sender);
    return;
  }
  // The cuts are read first, then the companion for the slices. SlicesFromSecondArray is set only
  // after both reads, when the second array is filled, and the final reset draws with it.
  if (a.Second3DFilePresent) {
    ShowTimeSliceInAddition->setChecked(false);
    Display3DProcessing[1] = 0;
    a.SlicesFromSecondArray = false;
    ReadWindow(1, Primary3DData);
    LoadTimeSliceInAddition();
    a.SlicesFromSecondArray = true;
  } else {
    Picksfor3Dfile1->setChecked(false);
    RunProcessingDialog(true, false);
    // Any other processing needs just the one read. The envelope for slices continues below: the
    // primary block is read unprocessed and the same file again as an envelope.
    if (Display3DProcessing[1] != EnvelopeTimeslicesOnlyDisplay) {
      a.SlicesFromSecondArray = false;
      ReadWindow(1, Primary3DData);
      return;
    }
    ShowTimeSliceInAddition->setChecked(false);
    Display3DProcessing[1] = 0;
    ReadWindow(1, Primary3DData);
    LoadTimeSliceInAddition();
    a.SlicesFromSecondArray = true;
  }
  HideSecondWindow();
  Reset1Click(sender);
}

// Fills Secondary3DData for the time slices, either from the companion file as it is or from the
// primary file as an envelope. Snapshots are taken without the envelope. Callers set
// SlicesFromSecondArray themselves after a load of a primary file.
void TSnv3DAnalysis::LoadTimeSliceInAddition() {
  Analysis3DState& a = Analysis3D;
  if (a.Second3DFilePresent) {
    Display3DProcessing[2] = 0;
  } else {
    a.Data3DFileNames[2] = a.Data3DFileNames[1];
    const bool snapshots = shell::FileHeader.SortingType.Str().substr(0, 12) == "FD-Snapshots";
    Display3DProcessing[2] = snapshots ? 0 : EnvelopeDisplay;
  }
  a.Data3DFormats[2] = a.Data3DFormats[1];
  ReadWindow(2, Secondary3DData);
  Reset1Click(ShowTimeSliceInAddition);
}

// Loads the file that the scan window has built, with its slices, and asks nothing. The names come
// from the header globals; an empty first name means there is no result, and the window keeps what
// it shows.
void TSnv3DAnalysis::LoadScanBuildResult() {
  Analysis3DState& a = Analysis3D;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.DataFileNames[1].empty()) return;
  ShowTimeSliceInAddition->setChecked(false);
  a.Data3DFileNames[1] = h.DataFileNames[1];
  a.Data3DFileNames[2] = h.DataFileNames[2];
  a.Data3DFormats[1] = ThreeDFileFormat;
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  a.Primary3DFileLoaded = true;
  Picks1->setChecked(false);
  Display3DProcessing[1] = 0;
  a.SlicesFromSecondArray = false;
  ReadWindow(1, Primary3DData);
  LoadTimeSliceInAddition();
  a.SlicesFromSecondArray = true;
  HideSecondWindow();
  Reset1Click(EnterScan3D);
}

// Takes several parallel 2D lines in place of a 3D block. Their names are stored from index 1 on,
// and only the header of the first line is read here.
void TSnv3DAnalysis::LoadSeveral2DFiles(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  SpeedButton18->setText(sender == rohdata3 ? QStringLiteral("2D-raw")
                         : sender == procdata3 ? QStringLiteral("2D-proc") : QStringLiteral("2D-procf"));
  Image1->hide();
  const std::vector<std::string> chosen = ChooseFiles(sender, true);
  a.TwoDFileCount = static_cast<int32_t>(chosen.size());
  if (chosen.empty()) {
    a.IntChoiceFileCount = 0;
    return;
  }
  // An empty primary name makes FormResize and Apply3DProcessingClick skip their work on a 3D
  // block.
  a.Data3DFileNames[1].clear();
  shell::GlobalSettings.ImportDir = shell::ExtractDirectory(chosen.front(), false);
  QStringList names;
  for (const std::string& name : chosen) names << QString::fromStdString(name);
  // Sorted before the list is cut, so that with too many files the first ones by name remain and
  // not the first ones picked.
  names.sort(Qt::CaseInsensitive);
  if (a.TwoDFileCount > Max2DFilesIn3DWindow) {
    platform::ShowWarning("attention - max. number of 2D-files is restricted to 25 some files have not been loaded");
    a.TwoDFileCount = Max2DFilesIn3DWindow;
  }
  a.TwoDFileNames = {};
  for (int32_t i = 1; i <= a.TwoDFileCount; ++i) a.TwoDFileNames[static_cast<size_t>(i)] = names[i - 1].toStdString();
  if (SortGroup2->ItemIndex() == 1) SortTwoDFiles();
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  a.Primary3DFileLoaded = false;
  a.IntChoiceFileCount = a.TwoDFileCount;
  Update3DViewControls(sender, 1, 1, 1, 1);
  // This read must follow the sorting: sorting by header values leaves the header of the last file
  // read in the globals.
  ReadHeaderOf2DFile(1, shell::HeaderModeAll);
  Reset1Click(sender);
  Image1->show();
}

// Replaces the shared header globals with those of one 2D file; the index counts from 1. Code that
// still needs the former header must save it before.
void TSnv3DAnalysis::ReadHeaderOf2DFile(int32_t index, int32_t mode) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string& file = Analysis3D.TwoDFileNames[static_cast<size_t>(index)];
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
  shell::ReadFileHeader(1, mode, 0);
}

void TSnv3DAnalysis::SortGroup2Click() { SortTwoDFiles(); }

// Sorts the names in place: by name for the first entry or none selected, by the constant start
// for the second, otherwise by the profile start. The sorts by position read each file's header
// and so change the shared header globals.
void TSnv3DAnalysis::SortTwoDFiles() {
  Analysis3DState& a = Analysis3D;
  const int32_t n = a.TwoDFileCount;
  auto* names = a.TwoDFileNames.data();
  if (SortGroup2->ItemIndex() <= 0) {
    QStringList sorted;
    for (int32_t i = 1; i <= n; ++i) sorted << QString::fromStdString(names[i]);
    sorted.sort(Qt::CaseInsensitive);
    for (int32_t i = 1; i <= n; ++i) names[i] = sorted[i - 1].toStdString();
    return;
  }
  // One element more than files, so that keys and names share the index from 1 to n.
  std::vector<float> keys(static_cast<size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    ReadHeaderOf2DFile(i, shell::HeaderModeKeepDisplay);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    keys[static_cast<size_t>(i)] = static_cast<float>(SortGroup2->ItemIndex() == 1 ? h.ConstantStart : h.ProfileStart);
  }
  // A simple exchange sort is enough for this short list. Keys and names are swapped together, or
  // a name would get the key of another file. Keys 3, 1, 2 become 1, 3, 2 in the first pass and 1,
  // 2, 3 in the second. With no file or one file the loops do nothing.
  for (int32_t i = 1; i < n; ++i) {
    for (int32_t j = i + 1; j <= n; ++j) {
      if (keys[static_cast<size_t>(i)] > keys[static_cast<size_t>(j)]) {
        std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)]);
        std::swap(names[i], names[j]);
      }
    }
  }
}

// Repeats the last kind of load by the button's own caption.
void TSnv3DAnalysis::SpeedButton18Click() {
  // Copied before the loop, because the load sets the caption again.
  const QString caption = SpeedButton18->text();
  // The texts must equal those that Load3DFile and LoadSeveral2DFiles put on the button; a changed
  // caption on one side alone would make the click do nothing.
  const std::pair<const char*, QAction*> repeats[] = {
      {"3D-raw", rohdata1},   {"3D-proc", procdata1}, {"3D-procf", procdatafilter1}, {"VeruZov3i", veruZov3I1},
      {"3D-file", N3Dfile1},  {"2D-raw", rohdata3},   {"2D-proc", procdata3},        {"2D-procf", procdatafilter3}};
  for (const auto& [text, item] : repeats) {
    if (caption == QLatin1String(text)) LoadDataClick(item);
  }
  if (caption == QLatin1String("2D-int.")) interactivechoice1Click();
}

// Reads the primary file a second time, as an envelope, into the array for the slices. It does not
// go through ReadWindow, because slot 2 may hold the name of a real second file, which has to be
// kept. A second file shown until now continues as an overlay, since its array is used up.
void TSnv3DAnalysis::ReadEnvelopeSlicesOfPrimaryFile() {
  Analysis3DState& a = Analysis3D;
  ShowTimeSliceInAddition->setChecked(false);
  Display3DProcessing[1] = 0;
  Display3DProcessing[2] = EnvelopeDisplay;
  a.SlicesFromSecondArray = true;
  std::string file = a.Data3DFileNames[1];
  bool error = false;
  Read3DDataIntoRam(file, error, 2, Secondary3DData, a.Data3DFormats[1], false);
  Display3DProcessing[2] = OverlayDisplay;
  if (Second3DFile->isChecked()) {
    Reader3D.Overlay3DFile = true;
    overlaid3Dfile1->setChecked(true);
  }
  HideSecondWindow();
}

// Lets the user change the processing and reads the files again to match: first the primary block,
// then its envelope if chosen, then the second file. The order matters, because an overlay is laid
// into the array that the primary read has just filled.
void TSnv3DAnalysis::Apply3DProcessingClick(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  Reader3DState& r = Reader3D;
  ShowTimeSliceInAddition->setChecked(false);
  // The stored values may be working values of the last reads, so the dialog's choices are first
  // set from the flags that describe what is shown.
  if (a.SlicesFromSecondArray) Display3DProcessing[1] = EnvelopeTimeslicesOnlyDisplay;
  if (r.Overlay3DFile) {
    Display3DProcessing[2] = OverlayDisplay;
    Second3DFile->setChecked(true);
  }
  RunProcessingDialog(true, Second3DFile->isChecked() || r.Overlay3DFile);
  r.Overlay3DFile = false;
  // The overlay item counts as a change, so that the primary block is read afresh before the
  // second file is laid on it.
  if (sender == overlaid3Dfile1) a.ProcessingChanged[1] = true;
  if (a.Data3DFileNames[1].empty()) return;
  // The primary file again, and its envelope for the slices.
  if (a.ProcessingChanged[1] || Second3DFile->isChecked()) {
    ReadWindow(1, Primary3DData);
    if (Display3DProcessing[1] == EnvelopeTimeslicesOnlyDisplay) {
      ReadEnvelopeSlicesOfPrimaryFile();
      Reset1Click(sender);
    } else {
      a.SlicesFromSecondArray = false;
    }
  }
  // The second file beside the first, or overlaid on it.
  const bool overlay = Display3DProcessing[2] == OverlayDisplay;
  if ((Second3DFile->isChecked() || r.Overlay3DFile) && !a.Data3DFileNames[2].empty()) {
    if (!overlay) {
      r.Overlay3DFile = false;
      Second3DFile->setChecked(true);
      ReadWindow(2, Secondary3DData);
    } else {
      Second3DFile->setChecked(false);
      r.Overlay3DFile = true;
      overlaid3Dfile1->setChecked(true);
      // As in Load3DFile, separate slices need the overlay in both arrays, each with its own
      // processing.
      if (a.SlicesFromSecondArray) {
        Display3DProcessing[2] = 0;
        ReadWindow(2, Primary3DData);
        Display3DProcessing[2] = EnvelopeDisplay;
        ReadWindow(2, Secondary3DData);
        a.SlicesFromSecondArray = true;
      } else {
        Display3DProcessing[2] = Display3DProcessing[1];
        ReadWindow(2, Primary3DData);
      }
      HideSecondWindow();
      Display3DProcessing[2] = OverlayDisplay;
    }
  }
  Reset1Click(sender);
}

// Closes the second window and gives the first one the whole room. The file name in slot 2 stays.
void TSnv3DAnalysis::Second3DFileClick() {
  Second3DFile->setChecked(false);
  overlaid3Dfile1->setChecked(false);
  ShowTimeSliceInAddition->setChecked(false);
  Image2->hide();
  ScrollBox2->hide();
  Arrange3DImageWindows();
  Reset1Click(Second3DFile);
}

void TSnv3DAnalysis::FileHeader1Click() {
  if (Analysis3D.Data3DFileNames[1].empty()) {
    platform::ShowError("no 3D file loaded");
    return;
  }
  // The file-header dialog belongs to the program's top and is not reached from here yet.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(Analysis3D.Data3DFileNames[1]);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
}

// Serves both paging buttons. The index stays between 1 and the count: "next" at 1 of 4 leads to 2
// of 4, while at 4 of 4 the same part is read again.
void TSnv3DAnalysis::SpeedButton22Click(QObject* sender) {
  Reader3DState& r = Reader3D;
  if (sender == SpeedButton22 && r.SubdivisionIndex3D < r.SubdivisionCount3D) ++r.SubdivisionIndex3D;
  if (sender == SpeedButton23 && r.SubdivisionIndex3D > 1) --r.SubdivisionIndex3D;
  const QString part = QString::number(r.SubdivisionIndex3D) + QStringLiteral(" of ") +
                       QString::number(r.SubdivisionCount3D);
  SpeedButton22->setText(QStringLiteral("next ") + part);
  SpeedButton23->setText(QStringLiteral("pred ") + part);
  r.Overlay3DFile = false;
  Analysis3DState& a = Analysis3D;
  std::string file = a.Data3DFileNames[1];
  bool error = false;
  // The true at the end marks a further part of a known block, so the labels are not set back to
  // part 1.
  Read3DDataIntoRam(file, error, 1, Primary3DData, a.Data3DFormats[1], true);
  // The second array must show the same part as the first: slices are made again through
  // LoadDataClick, and a second file is read with the index just set.
  if (ShowTimeSliceInAddition->isChecked()) {
    LoadDataClick(ShowTimeSliceInAddition);
  } else if (Second3DFile->isChecked() && !a.Data3DFileNames[2].empty()) {
    file = a.Data3DFileNames[2];
    Read3DDataIntoRam(file, error, 2, Secondary3DData, a.Data3DFormats[2], true);
    Reset1Click(sender);
  }
}

// Opens the import dialog for a 3D-file. The function handed over brings the result back through
// LoadImported3DFile; it holds this window's pointer and must not be called after the window is
// gone.
void TSnv3DAnalysis::Import3DFileClick() {
  io::ImportResult.ImportCaller = 1;
  io::ImportHandOver.LoadInto3DWindow = [this](const std::string& output) { return LoadImported3DFile(output); };
  if (io::DataImport == nullptr) return;
  io::DataImport->ConvSequBox->setCurrentText(QStringLiteral("combine lines/shots"));
  io::DataImport->ConvSequBoxChange();
  io::DataImport->show();
}

// The same dialog for single 2D lines, without handing over a function for loading the result.
void TSnv3DAnalysis::Import2DLinesClick() {
  io::ImportResult.ImportCaller = 2;
  if (io::DataImport == nullptr) return;
  io::DataImport->ConvSequBox->setCurrentText(QStringLiteral("no"));
  io::DataImport->ConvSequBoxChange();
  io::DataImport->show();
}

// Stores the name first, because the import branch of LoadDataClick reads slot 1 without a file
// dialog. The result tells the importer whether that read went without an error.
bool TSnv3DAnalysis::LoadImported3DFile(const std::string& output) {
  Analysis3D.Data3DFileNames[1] = output;
  LoadDataClick(Import3DFile);
  show();
  return !Analysis3D.Read3DError;
}

}  // namespace threed
