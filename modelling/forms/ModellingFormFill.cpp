// The modelling window's fill: the model rasterised into the profile of display slot 7, which
// the model picture shows behind the layers; the same fill for the data windows that turn a
// layer model into a velocity profile of their own size; and the resize that shows the model
// free of distortion.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "modelling/ModelFile.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/state/ShellState.h"

namespace modelling {

// The helper ties an item's triggered signal to a handler with the window as context object, so Qt
// drops the connection when the window goes. The handlers take no argument, so the check state
// that triggered carries is lost; a handler that needs it reads it from the item.
void TModellingForm::ConnectModelServiceCommands() {
  const auto on = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };
  on(fillactualmodel1, [this] { fillactualmodel1Click(); });
  on(Resizebasedonfreeofdistrotion1, [this] { Resizebasedonfreeofdistrotion1Click(); });
  on(exporteachmodelpoint1, [this] { exporttoASCII1Click(); });
  on(loadfromASCII1, [this] { loadfromASCII1Click(); });
  on(load1Dmodels1, [this] { load1Dmodels1Click(); });
  on(show1Dmodels1, [this] { show1Dmodels1Click(); });
  on(create2Dmodelfrom1Dmodels1, [this] { create2Dmodelfrom1Dmodels1Click(); });
  on(createseveral1Dmodels1, [this] { createseveral1Dmodels1Click(); });
  on(coredata1, [this] { coredata1Click(); });
  // Both pick items end in one handler, which tells travel times from depths by the item passed to
  // it.
  on(generatepickfile1, [this] { generatepickfile1Click(generatepickfile1); });
  on(generatepickfile2, [this] { generatepickfile1Click(generatepickfile2); });
  on(ExportModelTotabella, [this] { ExportModelTotabellaClick(); });
  on(mixrasterfilewithwithlayerbgoundary1, [this] { mixrasterfilewithwithlayerbgoundary1Click(); });
  on(exportSonvexwrasterfiles1, [this] { exportSonvexwrasterfiles1Click(); });
}

// Returns true only after a profile has been written and its name put into the raster slot;
// FillForDataWindow builds on that. Refused panel entries, a switched-off button, a refused name,
// a declined question and a raster error all give false.
bool TModellingForm::FillButtonClick(FillSender sender) {
  if (!ModelData || !GetParametersFromPanels()) return false;
  // An unchecked button takes the fill away instead of making one. toggle() does not emit
  // triggered, so the item's handler is called by hand.
  if (!FillButton->isChecked()) {
    showadditionalrasterfile1->toggle();
    showadditionalrasterfile1Click();
    fillactualmodel1->setChecked(FillButton->isChecked());
    return false;
  }
  OpenModelTable();
  const ModelPlotState& v = ModelPlot;
  // The braces zero the fields that are not set below.
  TFDParameterRecord fd{};
  fd.XMin = v.PlotXMin;
  fd.XMax = v.PlotXMax;
  fd.ZMin = v.PlotZMin;
  fd.ZMax = v.PlotZMax;
  // The section lies at a single y, so both y limits are equal and NY is 0.
  fd.YMin = fd.YMax = ModelData->YCoord;
  fd.NY = 0;
  fd.ModelType = ModelData->ModelType;
  const ModelMargins margins = ModelPictureMargins();
  // The trace and sample counts of the input header go into this choice, which is why the data
  // window fills write them before they call the fill.
  const FillRasterNodes nodes =
      FillRasterNodeCounts(sender, {.Width = Image1->width(),
                                    .Height = Image1->height(),
                                    .MarginLeft = margins.Left,
                                    .MarginTop = margins.Top,
                                    .MarginBottom = 0,
                                    .AltitudeMargin = margins.Right,
                                    .PlotWidth = v.PlotAreaWidth,
                                    .PlotHeight = v.PlotAreaHeight,
                                    .InputTraces = shell::InputHeader.InputNumberOfTraces,
                                    .InputSamples = shell::InputHeader.InputNumberOfSamples});
  if (nodes.NX < 1 || nodes.NZ < 1) {
    platform::ShowError("number of grid points or rasterincrement <= 0");
    return false;
  }
  fd.NX = nodes.NX;
  fd.NZ = nodes.NZ;
  // The range is divided into NX + 1 steps: x from 0 to 100 with NX = 399 gives 100 / 400 = 0.25.
  // The depth step follows the same rule.
  fd.DeltaX = (fd.XMax - fd.XMin) / static_cast<float>(fd.NX + 1);
  fd.DeltaZ = (fd.ZMax - fd.ZMin) / static_cast<float>(fd.NZ + 1);

  const std::string rasterName = platform::ToWin1252(TwoDRasterFileEdit->text().trimmed());
  // No value means the typed raster name cannot be used. Up to here the file header has not been
  // touched, so leaving keeps the profile shown before.
  const std::optional<std::string> output = FillOutputFileName(sender, ModelFileName, rasterName);
  if (!output) {
    platform::ShowError("the rasterfile name must be a name without folder: " + rasterName);
    return false;
  }
  // The question comes only for an export onto an existing file; the file test stands before it,
  // so a new name asks nothing.
  if (sender == FillSender::ExportLayerShow && platform::FileExists(*output) &&
      !platform::AskYesNo("Sonvexw file " + *output + " already exists - do yo want to overwrite it?")) {
    return false;
  }
  // The profile's depth axis is in the distance unit of the global settings.
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // Any unit other than "ft" gives METER. The time dimension takes the same text, because the
  // vertical axis of this profile is a depth.
  header.DistanceDimension = shell::GlobalSettings.ModellingDistanceUnit == "ft" ? "FOOT" : "METER";
  header.TimeDimension = header.DistanceDimension;
  RasterizeRequest request;
  request.Output = RasterOutput::DataFile;
  request.Name = *output;
  request.Frequency = FDNominalFrequency;
  bool error = false;
  RasterizeModel(request, fd, error);
  if (error) return false;
  // The slot gets the name only after the raster has succeeded, so a failed fill leaves the former
  // name in place. It has to be there before the redraw below.
  header.DataFileNames[RasterSlot] = *output;
  // A fill for printing leaves the check marks and the picture on the screen as they are.
  if (sender != FillSender::Print) {
    showadditionalrasterfile1->setChecked(true);
    ModelView.ShowAdditionalRasterFile = true;
    RedrawModel(false, true, false, true);
    fillactualmodel1->setChecked(FillButton->isChecked());
  }
  return true;
}

// The menu item is a second switch for the button. Its state is copied first, because the fill
// reads only the button.
void TModellingForm::fillactualmodel1Click() {
  FillButton->setChecked(fillactualmodel1->isChecked());
  FillButtonClick();
}

// Shortens the window by the picture height that is too much for equal scales; the width is kept,
// and FormResize then lays out the pictures for the new size.
void TModellingForm::Resizebasedonfreeofdistrotion1Click() {
  const ModelPlotState& v = ModelPlot;
  const double xRange = static_cast<double>(v.ModelXMax) - v.ModelXMin;
  // Written as a negated comparison so that a NaN range is turned away together with an empty or
  // reversed one.
  if (!(xRange > 0)) return;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t surplus = DistortionFreeSurplus(xRange, static_cast<double>(v.ModelZMax) - v.ModelZMin,
                                                Image1->width(), Image1->height(), g.DefaultMarginLeft,
                                                g.DefaultMarginTop);
  // The height left to the pictures below the panels, less the info line under a picture.
  constexpr int32_t InfoLineHeight = 20;
  const int32_t room = height() - TopAreaHeight - InfoLineHeight;
  // A surplus that would use up the whole picture height changes nothing. With a height of 900 and
  // a top area of 200 the room is 680: a surplus of 679 still leaves 221, one of 680 is refused.
  if (surplus >= room) return;
  resize(width(), height() - surplus);
  FormResize();
}

// Runs the export fill and gives back the profile's file name, or no value if the fill did not
// come about. The button must be checked beforehand.
std::optional<std::string> TModellingForm::FillForDataWindow() {
  if (!FillButtonClick(FillSender::ExportLayerShow)) return std::nullopt;
  // The caller goes on with the profile's header, which the redraw replaced.
  const std::string profile = shell::FileHeader.DataFileNames[RasterSlot];
  // ReadFileHeader is given only the slot and the mode, so the header's file name is set in the
  // shared header first. The profile name is held as a copy, since the read refills that header.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(profile);
  shell::ReadFileHeader(RasterSlot, shell::HeaderModeAll, 0);
  return profile;
}

// Changes only the bounds of the model, not its layer points, and then brings the window's display
// in line with them.
void TModellingForm::SetModelRange(const ProfileFillJob& job) {
  TModelRecord& model = *ModelData;
  model.XMin = job.XMin;
  model.XMax = job.XMax;
  model.ZMin = job.ZMin;
  model.ZMax = job.ZMax;
  ShowModelAtItsBounds();
}

void TModellingForm::ShowModelAtItsBounds() {
  ShowModelBounds();
  ActualizeParameterPanels();
  ResetPlotButtonClick(nullptr);
}

// Fills from a text model without a dialog. The file name must stand in ModelFileName before the
// load, because the load called with true takes it from there.
std::optional<std::string> TModellingForm::FillAsciiModelIntoProfile(const std::string& modelFile,
                                                                     const ProfileFillJob& job) {
  OpenModelTable();
  ModelFileName = modelFile;
  ModelData->ModelType = SetModelTypeBox(FirstSeismicModelType, 0);
  loadfromASCII1Click(true);
  // The job's range comes after the load, which ends by showing the bounds of the model just read;
  // set earlier, it would meet the old model.
  SetModelRange(job);
  if (job.HorizontalExtrapolation) ExtrapolateButtonClick(HorExtrapolateButton);
  shell::InputHeader.InputNumberOfTraces = job.Traces;
  shell::InputHeader.InputNumberOfSamples = job.Samples;
  // An unchecked button would send FillButtonClick down its switching-off path and no profile
  // would come back.
  FillButton->setChecked(true);
  return FillForDataWindow();
}

// Builds the layer model from 1D files the user picks, then fills it. The files used are handed
// back in chosen, also when the list is empty and nothing is filled.
std::optional<std::string> TModellingForm::Fill1DModelsIntoProfile(const std::string& modelName,
                                                                   const ProfileFillJob& job,
                                                                   std::vector<std::string>& chosen) {
  OpenModelTable();
  FileNameEdit->setText(platform::FromWin1252(modelName));
  ModellingControls.FileNameEdit = modelName;
  ModelFileName = modelName;
  ModelData->ModelType = SetModelTypeBox(FirstSeismicModelType, 0);
  load1Dmodels1Click();
  chosen = ModelView.OneDModelFiles;
  // A cancelled dialog leaves the list as it was, so the fill ends here only if the list holds no
  // file.
  if (chosen.empty()) return std::nullopt;
  // The range is set before the 1D models are combined, because the combining places the layers
  // between the ends of the plotted x range.
  SetModelRange(job);
  create2Dmodelfrom1Dmodels1Click();
  ResetPlotButtonClick(nullptr);
  // Here the layers are extrapolated in any case, while the text model leaves it to the job.
  ExtrapolateButtonClick(HorExtrapolateButton);
  shell::InputHeader.InputNumberOfTraces = job.Traces;
  shell::InputHeader.InputNumberOfSamples = job.Samples;
  FillButton->setChecked(true);
  return FillForDataWindow();
}

}  // namespace modelling
