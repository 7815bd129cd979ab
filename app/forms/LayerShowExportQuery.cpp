/*
 * Puts the export question to the user through the shared query dialog: name and raster size go
 * into the edit fields, the modal run follows, and the entries return to the question only after a
 * start.
 */
#include "app/forms/LayerShowExportQuery.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/Win1252.h"
#include "app/forms/QueryDialog.h"

namespace shell {

bool AskLayerShowExport(analysis::LayerShowExportQuestion& question) {
  TInputQueryForm* dialog = CreateInputQueryForm(analysis::DataAnalysis);
  dialog->ExportLayerShowFileNameEdit->setText(platform::FromWin1252(question.ModelName));
  dialog->ExportLayerShowXRasterEdit->setValue(question.XPoints);
  dialog->ExportLayerShowYRasterEdit->setValue(question.YPoints);
  dialog->ExportLayerShow->show();
  // Cleared before each run because InputQueryShared outlives the dialog; a true left by an
  // earlier export would make a dialog closed without starting count as started.
  InputQueryShared.ExportLayerShowStart = false;
  dialog->exec();
  const bool started = InputQueryShared.ExportLayerShowStart;
  // Without a start the question keeps its old values. The fields must be read here, before the
  // dialog is freed.
  if (started) {
    question.ModelName = platform::ToWin1252(dialog->ExportLayerShowFileNameEdit->text());
    question.XPoints = dialog->ExportLayerShowXRasterEdit->value();
    question.YPoints = dialog->ExportLayerShowYRasterEdit->value();
    question.RasterFile = dialog->ExportLayerShowSonvexwFile->isChecked();
    question.HorizontalExtrapolation = dialog->ExportLayerShowHorizontalExtrapolation->isChecked();
    question.PinchedOutLayers = dialog->ExportLayerShowPinchedOutLayers->isChecked();
    question.DefaultVelocity = dialog->ExportLayerUseDefaultVelocity->isChecked();
  }
  FreeInputQueryForm();
  return started;
}

void InstallLayerShowExportQuery() { analysis::AskLayerShowExport = &AskLayerShowExport; }

}  // namespace shell
