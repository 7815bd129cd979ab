// The fixed-array window's pick display and position options ("show pick code", "code
// transparent", "ChangePickPos."), the question at the start of the pick mode about a shot line
// without receiver coordinates, and the alignment of the 2D window with this window's pick
// options, whose colour, layer-show colours and pick position the shared pick routines and the
// linked maps read there.
#include "threed/forms/FixedArray3D_Form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPointer>

#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"

namespace threed {

void TFixedArray3D_Form::BuildPickDisplayOptions(QGridLayout* grid, int row) {
  QWidget* panel = grid->parentWidget();
  ShowPickCode = new QCheckBox(QStringLiteral("show pick code"), panel);
  PickCodeTransparent = new QCheckBox(QStringLiteral("code transparent"), panel);
  ChangePickPosition = new QCheckBox(QStringLiteral("ChangePickPos."), panel);
  ChangePickPosition->setToolTip(QStringLiteral("changing a pick also moves it to the trace clicked"));
  grid->addWidget(ShowPickCode, row, 0, 1, 2);
  grid->addWidget(PickCodeTransparent, row, 2, 1, 2);
  grid->addWidget(ChangePickPosition, row + 1, 0, 1, 2);
  for (QCheckBox* box : {ShowPickCode, PickCodeTransparent}) {
    connect(box, &QCheckBox::clicked, this, [this] { PickCodeTransparentClick(); });
  }
  connect(ChangePickPosition, &QCheckBox::clicked, this, [this] { ChangePickPositionClick(); });
}

void TFixedArray3D_Form::PickCodeTransparentClick() {
  PlotFixedArrayPicks();
  DrawCrossLines();
}

void TFixedArray3D_Form::ChangePickPositionClick() {
  const FixedArrayAnalysisPickHooks& analysis = FixedArrayAnalysisPicks;
  if (analysis.ShowChangePickPosition) analysis.ShowChangePickPosition(ChangePickPosition->isChecked());
}

void TFixedArray3D_Form::OfferReceiverGeometryUpdate() {
  if (FixedArray.LineCount < 1) return;
  shell::ReadListedFileHeader(10);
  const std::string line = shell::FileHeader.DataFileNames[10];
  const int32_t type = shell::FileHeader.DataType;
  // Single shots, several shots, single shot/borehole and single shot/VSP.
  if (type != 1 && type != 2 && type != 5 && type != 6) return;
  if (line.empty() || !shell::ReceiverCoordinatesAllZero(line)) return;
  if (!platform::AskYesNo("traceheader receiver geometries are all 0 - automatic acutalizing based on the fileheader "
                          "coordinates??")) {
    return;
  }
  bool failed = false;
  headerimport::UpdateTraceHeaders(line, "fileheader", failed);
  shell::ReadListedFileHeader(10);
}

void TFixedArray3D_Form::AlignAnalysisWindowPickOptions() {
  const FixedArrayAnalysisPickHooks& analysis = FixedArrayAnalysisPicks;
  if (analysis.ShowUseLayerShowColors) analysis.ShowUseLayerShowColors(PickUseLayerShowColorsBox->isChecked());
  if (analysis.UncheckThreeDPicks) analysis.UncheckThreeDPicks();
  ReferAnalysisWindowPickColour();
}

void TFixedArray3D_Form::ReferAnalysisWindowPickColour() {
  const FixedArrayAnalysisPickHooks& analysis = FixedArrayAnalysisPicks;
  if (!analysis.ReferPickColour) return;
  analysis.ReferPickColour([window = QPointer<TFixedArray3D_Form>(this)] {
    return window != nullptr ? window->PickPanelColour() : shell::GlobalSettings.PicksColor;
  });
}

}  // namespace threed
