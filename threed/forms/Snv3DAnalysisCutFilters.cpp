// The 3D window's filter panel: median, dilation/erosion, sharpening and squaring of every cut
// the replot draws.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "platform/qt/RadioGroup.h"
#include "threed/CutFilters.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {

// Builds the filter group box and runs the checked filters over the cut grid. A click on any of
// its controls goes to PlotButtonClick with that control as the sender. ApplyCutFilters keeps no
// settings of its own: it reads the controls each time and changes cutGrid_ in place, so the panel
// has to exist before it is called.
void TSnv3DAnalysis::CreateCutFilterPanel(QVBoxLayout* column) {
  auto* panel = new QGroupBox(QStringLiteral("filter"), ScrollGroupBox);
  Panel6 = panel;
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  SharpenEdges = new QCheckBox(QStringLiteral("sharpen edges"), panel);
  MedianFilter = new QCheckBox(QStringLiteral("median filter"), panel);
  DilationErosionFilter = new QCheckBox(QStringLiteral("dilation/erosion filter"), panel);
  SharpenEdgesStrength = new platform::RadioGroup(QString(), panel);
  SharpenEdgesStrength->SetItems({"soft", "strong"});
  SharpenEdgesStrength->SetItemIndex(0);
  FilterSize = new platform::RadioGroup(QString(), panel);
  FilterSize->SetItems({"3*3 disk/li.", "3*3 disk", "3*3 square", "5*5 disk"});
  FilterSize->SetColumns(2);
  FilterSize->SetItemIndex(0);
  SquareAmplitudes = new QCheckBox(QStringLiteral("square values"), panel);
  SquareAmplitudesUseMean = new QCheckBox(QStringLiteral("use mean"), panel);
  grid->addWidget(SharpenEdges, 0, 0);
  grid->addWidget(SharpenEdgesStrength, 0, 1, 2, 1);
  grid->addWidget(MedianFilter, 1, 0);
  grid->addWidget(DilationErosionFilter, 2, 0, 1, 2);
  grid->addWidget(FilterSize, 3, 0, 1, 2);
  grid->addWidget(SquareAmplitudes, 4, 0);
  grid->addWidget(SquareAmplitudesUseMean, 4, 1);
  column->addWidget(panel);
  for (QCheckBox* box : {SharpenEdges, MedianFilter, DilationErosionFilter, SquareAmplitudes, SquareAmplitudesUseMean}) {
    connect(box, &QCheckBox::clicked, this, [this, box] { PlotButtonClick(box); });
  }
  for (platform::RadioGroup* group : {SharpenEdgesStrength, FilterSize}) {
    connect(group, &platform::RadioGroup::Clicked, this, [this, group] { PlotButtonClick(group); });
  }
}

// Each filter works on the result of the one before, so the order of the steps is part of the
// result. With no box checked the grid stays as it is.
void TSnv3DAnalysis::ApplyCutFilters() {
  if (MedianFilter->isChecked()) ApplyMorphFilterToCut(cutGrid_, MedianCutFilter, FilterSize->ItemIndex());
  if (DilationErosionFilter->isChecked()) {
    ApplyMorphFilterToCut(cutGrid_, DilationCutFilter, FilterSize->ItemIndex());
    // Erosion follows dilation with the same filter size and takes the dilated grid as its input;
    // changing the order would give another picture.
    ApplyMorphFilterToCut(cutGrid_, ErosionCutFilter, FilterSize->ItemIndex());
  }
  // Item 1 is "strong"; any other index gives the soft filter.
  if (SharpenEdges->isChecked()) ApplyEdgeFilterToCut(cutGrid_, SharpenEdgesStrength->ItemIndex() == 1 ? SharpenStrong : SharpenSoft);
  if (SquareAmplitudes->isChecked()) {
    ApplyEdgeFilterToCut(cutGrid_, SquareAmplitudesUseMean->isChecked() ? SquareByMean : SquareByLargest);
  }
}

}  // namespace threed
