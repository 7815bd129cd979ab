// The modelling window's travel times: loading measured and calculated travel times, their
// display switches and reset, the text export of either set, the difference statistics of a
// position bin and the ray check of the tomography data.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RayCheckReport.h"
#include "modelling/TravelTimeLoading.h"
#include "modelling/TravelTimeSort.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/TravelTimeAsciiExport.h"
#include "modelling/forms/TravelTimeStatistics.h"
#include "pickfiles/PickFile.h"
#include "picks/PickAsciiExport.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TextQuery.h"
#include "plot/Units.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Keeps the measured and the calculated travel times of the modelling window: it reads files into
// one of the two sets in ModelTravelTimes, sorts them, brings them to the main time unit and has
// the form lay out and redraw its pictures. Loading and export serve both sets and tell them apart
// by the sender. The flags in ModelView decide whether the travel-time picture is shown, so the
// handlers set them before they call FormResize. Export and difference statistics work on the
// loaded sets, while the ray check reads the tomography data file.
constexpr const char* kDataTravelTimeFilter =
    "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|Tomo-3D-coordinates (*.*)|*.*|"
    "Tomo-2D-coordinates (*.*)|*.*|Shot-Rec.Matrix (*.*)|*.*";
constexpr const char* kCalcTravelTimeFilter = "pick data (*.PCK,*.TRV)|*.PCK;*.TRV";
// The filter items of the data dialog: the record pick files, then the text layouts.
constexpr int32_t kPickFileLayout = 1;
// The filter index counts from 1 and the data filter has five entries: 1 is the pick files, 2 to 5
// are text layouts. A new entry in the filter string shifts these numbers.
constexpr int32_t kLastTextLayout = 5;
constexpr int32_t kTomography2DLayout = 4;
constexpr int kYCoordinateItem = 0;
constexpr int kZCoordinateItem = 1;
constexpr int32_t kMicrosecondsItem = 1;

// The time unit the text layouts' data travel times are given in: asked for seismic models.
std::string TextLayoutTimeUnit(QWidget* owner) {
  // Without a model, or with a type below the seismic ones, the times are nanoseconds and nobody
  // is asked.
  if (!ModelData || ModelData->ModelType < FirstSeismicModelType) return "ns";
  const auto& ask = ModellingDialogs.AskPicksTimeDimension;
  // A missing callback, or an answer other than the microseconds item, gives milliseconds. The
  // micro sign is the Latin-1 byte \xB5 and has to stay the same byte that ConvertToMainTimeUnit
  // compares with.
  return ask && ask(owner) == kMicrosecondsItem ? "\xB5s" : "ms";
}

// The set's times in its main unit: microseconds become milliseconds, picoseconds nanoseconds.
// The window's time unit follows the set's.
void ConvertToMainTimeUnit(picks::TotalLineGraphRecord& set, int32_t count) {
  // A reference into the set's header, so the assignment further down changes the set itself.
  shell::ShortString& unit = set.LineGraphHeader.TimeDimension;
  shell::FileHeader.TimeDimension = unit;
  // The factor is asked for without an argument and so comes from shared state; the window's unit
  // is set before the call for that reason. A factor of 1 means the times are already in the main
  // unit.
  const float factor = plot::GetSubTimeUnitFactor();
  if (factor == 1) return;
  ScaleTravelTimes(set, count, factor);
  unit = unit == "\xB5s" ? "ms" : "ns";
  shell::FileHeader.TimeDimension = unit;
}

}  // namespace

// All chosen files end up in one set, measured if the sender is loadtraveltimes1 and calculated
// otherwise. Cancelling the file dialog leaves both sets as they were.
void TModellingForm::loadtraveltimes1Click(QObject* sender) {
  const bool data = sender == loadtraveltimes1;
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "LINEDATA");
  request.filter = data ? kDataTravelTimeFilter : kCalcTravelTimeFilter;
  request.filterIndex = kPickFileLayout;
  request.multiSelect = true;
  int filterIndex = kPickFileLayout;
  const std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (files.empty()) return;
  // The dialog for calculated times has a single filter, so its layout is fixed.
  const int32_t layout = data ? filterIndex : kPickFileLayout;
  const bool textLayout = layout > kPickFileLayout && layout <= kLastTextLayout;
  // Asked once, before loading, so the one answer holds for all files of the selection.
  const std::string textTimeUnit = textLayout ? TextLayoutTimeUnit(this) : std::string();

  ModelTravelTimeState& sets = ModelTravelTimes;
  picks::TotalLineGraphRecord& set = data ? sets.DataTravelTimes : sets.CalcTravelTimes;
  int32_t& count = data ? sets.DataTravelTimeCount : sets.CalcTravelTimeCount;
  QAction* item = data ? datatraveltimes1 : calctraveltimes1;
  const bool useZ = SecCoordBox->currentIndex() == kZCoordinateItem;
  for (std::size_t i = 0; i < files.size(); ++i) {
    picks::PickFileLoadOptions options;
    // The count restarts with the first file; the later ones are added to the same set.
    options.ResetCount = i == 0;
    options.Format = layout;
    bool failed = false;
    std::string name = files[i];
    picks::LoadPickFile(count, set, failed, name, options);
    // Sorted again after each file, over all points gathered so far.
    SortTravelTimePoints(set, count, TravelTimeOptions.ModUseShotForTravelTimeDiscrimation,
                         TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation, useZ);
    item->setChecked(true);
  }
  (data ? ModelView.DataTravelTimes : ModelView.CalcTravelTimes) = true;
  // The unit asked for replaces the one in the header, and has to do so before the conversion
  // below reads it.
  if (textLayout) set.LineGraphHeader.TimeDimension = textTimeUnit;
  ConvertToMainTimeUnit(set, count);
  if (!data) {
    // The ray files belong to the calculated picks, so a new calculated set brings new names, and
    // the ray buffers no longer count as complete.
    sets.RayFileNames = RayFileNamesOfPickFiles(files);
    RayPlotBuffers.Complete = false;
  }
  // Done after the loop, once for the whole set; inside it, points of earlier files would be
  // converted again with each further file.
  if (data && ModelData && ModelData->Altitude != 0) {
    ConvertAltitudesToDepths(set, count, ModelData->AltitudeReference, useZ);
  }
  if (RayButton->isChecked() && useZ && layout == kTomography2DLayout) SecCoordBox->setCurrentIndex(kYCoordinateItem);
  activateWindow();
  // With ShowColorBars as the sender FormResize rebuilds the pictures whatever their size. The
  // reset after it works out the new time axis and draws again with it.
  FormResize(ShowColorBars);
  ResetPlotButtonClick(nullptr);
}

void TModellingForm::datatraveltimes1Click() {
  ModelView.DataTravelTimes = datatraveltimes1->isChecked();
  // The layout changes when the lower picture has to appear or to go: a set is switched on while
  // the picture is hidden, or the last set is switched off. If the other set is still shown, the
  // division of the window stays.
  if ((ModelView.DataTravelTimes && Image2->isHidden()) || !(ModelView.DataTravelTimes || ModelView.CalcTravelTimes)) {
    FormResize(ShowColorBars);
  }
}

void TModellingForm::calctraveltimes1Click() {
  ModelView.CalcTravelTimes = calctraveltimes1->isChecked();
  if ((ModelView.CalcTravelTimes && Image2->isHidden()) || !(ModelView.DataTravelTimes || ModelView.CalcTravelTimes)) {
    FormResize(ShowColorBars);
  }
}

void TModellingForm::Resettraveltimesrays1Click() {
  for (QAction* item : {calctraveltimes1, datatraveltimes1, calcrays1}) item->setChecked(false);
  // The flags are cleared here directly, so the result does not depend on what the menu items' own
  // handlers do. FormResize then finds both sets off and gives the model picture the whole height.
  ModelView.CalcTravelTimes = ModelView.DataTravelTimes = ModelView.CalcRays = false;
  FormResize(ShowColorBars);
}

void TModellingForm::exportcalctraveltimestoASCII1Click(QObject* sender) {
  const bool data = sender == exportdatatraveltimestoASCII1;
  ModelTravelTimeState& sets = ModelTravelTimes;
  int32_t& count = data ? sets.DataTravelTimeCount : sets.CalcTravelTimeCount;
  if (count <= 0) return;
  ExportTravelTimesAsTomographyAscii(count, data ? sets.DataTravelTimes : sets.CalcTravelTimes, "", *ListBox1,
                                     *ExitListBox1);
}

void TModellingForm::calculatetraveltimedifferences1Click() {
  // The two kinds of difference exclude each other, so choosing this one takes the mark off the
  // other.
  calculatetraveltimedifferencesusingallcoordinates1->setChecked(false);
  AskBinAndShowTravelTimeDifferences(calculatetraveltimedifferences1->isChecked(), false);
}

void TModellingForm::AskBinAndShowTravelTimeDifferences(bool on, bool allCoordinates) {
  ModelView.DifferencesByProjection = on && !allCoordinates;
  ModelView.ColorRaysPanelVisible = on;
  colorrayPanel->setVisible(on);
  if (!on) return;
  // The position bin is kept between uses; unset, the ray spacing or else the FD spacing.
  float& bin = ModelView.TravelTimeTolerance;
  // bin refers to the stored tolerance, so a default taken here is kept for the next use. With a
  // ray spacing of 0 and an FD spacing of 0.5 the query opens with 0.5.
  if (bin == 0) bin = RayParameters.DeltaX;
  if (bin == 0) bin = FDParameters.DeltaX;
  std::string text = shell::FormatGeneral(bin, 7);
  if (!platform::InputQueryText("calculate traveltime differences", "enter position-bin", text)) return;
  // An emptied field keeps the bin offered; text that is no number ends with a message and draws
  // nothing.
  if (!text.empty() && !shell::TextToSingle(text, bin)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return;
  }
  const ModelTravelTimeState& sets = ModelTravelTimes;
  ShowTravelTimeDifferences(sets.DataTravelTimes, sets.DataTravelTimeCount, sets.CalcTravelTimes,
                            sets.CalcTravelTimeCount, Image2->Picture().GetCanvas(), bin, allCoordinates, false);
  Image2->update();
}

void TModellingForm::CheckRaysButtonClick() {
  RayCheckRequest request;
  request.DataFileName = TomographyDataFileName;
  request.ReportFileName = platform::JoinPath(ModelFolder(), "CHECKRAY.REP");
  request.ThreeD = Tomo3DCheck->isChecked();
  request.SecondIsY = SecCoordBox->currentIndex() == kYCoordinateItem;
  request.Seismic = ModelData && ModelData->ModelType >= FirstSeismicModelType;
  const std::string unit = shell::FileHeader.DistanceUnitShort.Str();
  // An empty unit leaves the request's own default in place.
  if (!unit.empty()) request.DistanceUnit = unit;
  const RayCheckResult result = WriteRayCheckReport(request);
  // Without a data file the check ends silently; a failed write is reported with the file's name.
  if (result == RayCheckResult::NoDataFile) return;
  if (result == RayCheckResult::WriteFailed) {
    platform::ShowError("error during writing file " + request.ReportFileName);
    return;
  }
  shell::ShowTextFileInListBox(request.ReportFileName, *ListBox1, *ExitListBox1);
  // The list lies over the left half of the window, so it and its exit button have to be lifted
  // above the pictures.
  ListBox1->raise();
  ExitListBox1->raise();
}

}  // namespace modelling
