// The 3D window's side of the generation of 3D-files from 2D lines: its panel, its statistics
// button and the load of the new file.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Generate3DPanel.h"
#include "threed/forms/ProjectStatisticsForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

// Opens the panel for making a 3D-file from 2D lines, passes its choice of lines to the statistics
// window and loads the finished file as the primary block. The panel is created on the first
// opening and afterwards only hidden and shown again. ProjectStatisticsClick reads that panel, so
// Load2Click must have run before it. LoadGenerated3DFile goes through the processing dialog, the
// read and the redraw.
void TSnv3DAnalysis::Load2Click() {
  if (GenerateGroupBox == nullptr) GenerateGroupBox = new TGenerate3DPanel(*this, centralWidget());
  Picks1->setChecked(false);
  GenerateGroupBox->Open();
  GenerateGroupBox->adjustSize();
  GenerateGroupBox->move(0, ImageAreaTop());
  GenerateGroupBox->show();
  GenerateGroupBox->raise();
}

void TSnv3DAnalysis::CancelGenerateClick() {
  if (GenerateGroupBox != nullptr) GenerateGroupBox->hide();
}

void TSnv3DAnalysis::ProjectStatisticsClick() {
  TProjectStatisticsForm*& form = ProjectStatisticsForm;
  if (form == nullptr) {
    form = new TProjectStatisticsForm(this);
    form->setWindowFlag(Qt::Window);
    // The form may be deleted with its parent; clearing the global pointer makes the next click
    // create a new form.
    connect(form, &QObject::destroyed, [] { ProjectStatisticsForm = nullptr; });
  }
  if (form->isVisible()) form->close();
  TGenerate3DPanel& panel = *GenerateGroupBox;
  const GenerateLineList lines = panel.ChosenLines();
  form->ListFiles(lines.Folder, lines.Names);
  form->Filepath->setCurrentText(panel.Filepath->currentText());
  form->FileFilterEdit->setText(panel.FileFilterEdit->text());
  form->FormShow(panel.ProjectStatistics);
  form->show();
}

void TSnv3DAnalysis::LoadGenerated3DFile(const std::string& file) {
  Analysis3DState& a = Analysis3D;
  a.Data3DFileNames[1] = file;
  a.Data3DFormats[1] = ThreeDFileFormat;
  // Without a companion file, LoadTimeSliceInAddition reads this same file again for the slices.
  a.Second3DFilePresent = false;
  a.Primary3DFileLoaded = true;
  a.SlicesFromSecondArray = false;
  ShowTimeSliceInAddition->setChecked(false);
  Display3DProcessing[1] = 0;
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  RunProcessingDialog(true, false);
  // Cuts come from the unprocessed block in Primary3DData and slices from the second array, so
  // this choice needs two reads.
  if (Display3DProcessing[1] == EnvelopeTimeslicesOnlyDisplay) {
    Display3DProcessing[1] = 0;
    ReadWindow(1, Primary3DData);
    LoadTimeSliceInAddition();
    a.SlicesFromSecondArray = true;
    ShowTimeSliceInAddition->setChecked(false);
    Second3DFile->setChecked(false);
    HideSecondWindow();
  } else {
    ReadWindow(1, Primary3DData);
  }
  UpdatePaletteListAndAmplScale(Load2);
  // The new block is shown at once, from its first cut.
  Reset1Click(Load2);
}

}  // namespace threed
