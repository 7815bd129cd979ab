// "create SeveralLines file" of the modelling window: the box over the pictures in which a
// source line and a receiver spread are entered, and its "generate" writing the shot-line file
// that the "several single lines" runs of the FD and ray panels read.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <climits>
#include <string>
#include <utility>

#include "modelling/ModellingState.h"
#include "modelling/ShotLineFile.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace modelling {

// Builds the box once and leaves it hidden; GenerateBachFileClick shows it and BatchGenerateClick
// reads it. It is a child of the central widget but is put into no layout here, so it can lie over
// the pictures. Its controls have the box as parent and are deleted with it.
void TModellingForm::CreateBatchGroupBox() {
  using namespace modellingwidgets;
  BatchGroupBox = new QGroupBox(QStringLiteral("create SeveralLines file"), centralWidget());
  BatchGroupBox->setObjectName(QStringLiteral("BatchGroupBox"));
  // The selector goes by the object name set just above, so the colour applies to this box alone;
  // renaming one without the other loses the background.
  BatchGroupBox->setStyleSheet(QStringLiteral("QGroupBox#BatchGroupBox { background-color: #c0dcc0; }"));
  QWidget* box = BatchGroupBox;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  // Two edits share a row: the left one uses `row` as it is, the right one moves it on. The source
  // increment stands alone and so moves it on itself.
  int row = 0;
  BatchShotXStartEdit = AddGridEdit(box, grid, row, 0, "BatchShotXStartEdit", "source x start:");
  BatchShotZStartEdit = AddGridEdit(box, grid, row++, 1, "BatchShotZStartEdit", "source z start:");
  BatchShotXEndEdit = AddGridEdit(box, grid, row, 0, "BatchShotXEndEdit", "source x end:");
  BatchShotZEndEdit = AddGridEdit(box, grid, row++, 1, "BatchShotZEndEdit", "source z end:");
  BatchShotIncrementEdit = AddGridEdit(box, grid, row++, 0, "BatchShotIncrementEdit", "source incr.:");
  BatchRecXStartEdit = AddGridEdit(box, grid, row, 0, "BatchRecXStartEdit", "rec x start:");
  BatchRecXEndEdit = AddGridEdit(box, grid, row++, 1, "BatchRecXEndEdit", "rec x end:");
  BatchRecZStartEdit = AddGridEdit(box, grid, row, 0, "BatchRecZStartEdit", "rec z start:");
  BatchRecZEndEdit = AddGridEdit(box, grid, row++, 1, "BatchRecZEndEdit", "rec z end:");
  for (QLineEdit* edit : {BatchShotXStartEdit, BatchShotZStartEdit, BatchShotXEndEdit, BatchShotZEndEdit,
                          BatchShotIncrementEdit, BatchRecXStartEdit, BatchRecXEndEdit, BatchRecZStartEdit,
                          BatchRecZEndEdit}) {
    // A start value that parses, so fields the user leaves alone go into the file as 0.
    edit->setText(QStringLiteral("0"));
  }
  BatchLineType = new platform::RadioGroup(QString(), box);
  BatchLineType->setObjectName(QStringLiteral("BatchLineType"));
  // The order counts: BatchGenerateClick takes index 1 as the moving line.
  BatchLineType->SetItems({QStringLiteral("fixed line"), QStringLiteral("moving line")});
  BatchLineType->SetColumns(2);
  BatchLineType->SetItemIndex(0);
  grid->addWidget(BatchLineType, row++, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("filename: "), box), row, 0);
  BatchFileNameEdit = new QLineEdit(box);
  BatchFileNameEdit->setObjectName(QStringLiteral("BatchFileNameEdit"));
  // Label in column 0 and edit over columns 1 to 3, which makes the same four columns as the line
  // type above.
  grid->addWidget(BatchFileNameEdit, row, 1, 1, 3);
  ++row;
  grid->addWidget(new QLabel(QStringLiteral("file extension"), box), row, 0);
  BatchFileNameExt = new QSpinBox(box);
  BatchFileNameExt->setObjectName(QStringLiteral("BatchFileNameExt"));
  // Without this a QSpinBox accepts only 0 to 99; here the full int range, negative numbers
  // included, can be entered.
  BatchFileNameExt->setRange(INT_MIN, INT_MAX);
  BatchFileNameExt->setValue(0);
  grid->addWidget(BatchFileNameExt, row++, 1);
  BatchGenerate = new QPushButton(QStringLiteral("generate"), box);
  BatchGenerate->setObjectName(QStringLiteral("BatchGenerate"));
  BatchClose = new QPushButton(QStringLiteral("close"), box);
  BatchClose->setObjectName(QStringLiteral("BatchClose"));
  grid->addWidget(BatchGenerate, row, 0, 1, 2);
  grid->addWidget(BatchClose, row, 2, 1, 2);
  // A child that is not hidden explicitly would appear together with its window.
  BatchGroupBox->hide();
  connect(BatchGenerate, &QPushButton::clicked, this, [this] { BatchGenerateClick(); });
  connect(BatchClose, &QPushButton::clicked, this, [this] { BatchCloseClick(); });
}

void TModellingForm::GenerateBachFileClick() {
  // With no layout to size the box, it takes the size its own contents ask for, and is then raised
  // above the widgets it overlaps.
  BatchGroupBox->resize(BatchGroupBox->sizeHint());
  BatchGroupBox->show();
  BatchGroupBox->raise();
}

// Only hides the box, so the entries are still there when it is opened again.
void TModellingForm::BatchCloseClick() { BatchGroupBox->hide(); }

// Nothing is written before all nine numbers have been read. A wrong number or a failed write
// returns early and leaves the box open with its entries, so they can be corrected; only success
// closes it.
void TModellingForm::BatchGenerateClick() {
  ShotLineSpread spread;
  // Ties each edit to its field in `spread`, so one loop converts them all. The order decides
  // which of several wrong entries is reported, since the first one ends the method.
  const std::pair<QLineEdit*, float*> numbers[] = {
      {BatchShotXStartEdit, &spread.SourceXStart}, {BatchShotZStartEdit, &spread.SourceZStart},
      {BatchShotXEndEdit, &spread.SourceXEnd},     {BatchShotZEndEdit, &spread.SourceZEnd},
      {BatchShotIncrementEdit, &spread.Increment}, {BatchRecXStartEdit, &spread.RecXStart},
      {BatchRecXEndEdit, &spread.RecXEnd},         {BatchRecZStartEdit, &spread.RecZStart},
      {BatchRecZEndEdit, &spread.RecZEnd}};
  // An empty edit counts as 0.
  for (const auto& [edit, field] : numbers) {
    // Converted once, as both the number reader and the error message take the Windows-1252 text.
    const std::string text = platform::ToWin1252(edit->text());
    float value = 0;
    if (!shell::TextToSingle(text, value)) {
      platform::ShowError("'" + text + "' is not a valid floating point value");
      return;
    }
    *field = value;
  }
  spread.MovingLine = BatchLineType->ItemIndex() == 1;
  spread.Name = platform::ToWin1252(BatchFileNameEdit->text());
  const ModelPlotState& v = ModelPlot;
  // The extent passed along is that of the model, not the plotted section, so zooming the picture
  // does not change it.
  if (!WriteShotLineFile(BatchFileNameExt->value(), spread, {v.ModelXMin, v.ModelXMax, v.ModelZMin, v.ModelZMax})) return;
  BatchGroupBox->hide();
}

}  // namespace modelling
