// The modelling window's parameter panels: the type boxes and their record codes, the rules
// that switch captions and controls, and the typed numbers taken on leaving an edit or at a
// command, refused as a whole when one is no number.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "modelling/ModelTypeBoxes.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/testing/EditTyping.h"

namespace modelling::testing {
namespace {

namespace typing = platform::testsupport;

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

// A box set as the user sets it: the item chosen, its change handler run.
void Choose(QComboBox& box, const char* text) {
  box.setCurrentText(QString::fromLatin1(text));
  ASSERT_EQ(box.currentText().toStdString(), text);
  emit box.activated(box.currentIndex());
}

TEST(ModelTypeBoxes, TextsAndCodes) {
  EXPECT_EQ(ModelTypeFromText("radar-velocity"), 5);
  EXPECT_EQ(ModelTypeFromText("acoustic"), 11);
  EXPECT_EQ(ModelTypeFromText("nonsense"), 0);
  EXPECT_FALSE(ModelTypeText(50).has_value());
  EXPECT_EQ(BoundaryItemOfCode(10), 1);
  EXPECT_FALSE(BoundaryItemOfCode(7).has_value()) << "the box stays as it is";
  EXPECT_EQ(BoundaryCodeFromItem(0), 0);
  EXPECT_EQ(OutputCodeFromItem(std::nullopt), 0);
  EXPECT_EQ(OutputItemOfCode(6), 4);
  float frequency = 0;
  float period = 0;
  ConvertFrequencyPeriod(frequency, period, true);
  EXPECT_EQ(period, 0) << "no frequency, no period";
  frequency = 200;
  ConvertFrequencyPeriod(frequency, period, true);
  EXPECT_FLOAT_EQ(period, 5);
  period = -1;
  ConvertFrequencyPeriod(frequency, period, false);
  EXPECT_EQ(frequency, 0);
}

TEST_F(ModellingWindowTest, ModelTypesFillTheBoxesAndPanels) {
  TModellingForm& w = Open();
  struct Case {
    int32_t type;
    const char* shown;
    const char* sourceItem2;
    const char* boundaryItem1;
    const char* boundaryItem3;
    bool seismicPanel;
    bool components;
    int32_t shModelMode;
  };
  const Case cases[] = {
      {0, "electromagnetic", "exploding reflector", "lin.absorbing-range", "big lin.absorb.range", false, false, 0},
      {50, "electromagnetic", "exploding reflector", "absorbing-bound. A1", "absorbing-bound. A2", true, true, 0},
      {10, "seismic(elastic)", "", "absorbing-bound. A1", "absorbing-bound. A2", true, true, 0},
      {11, "acoustic", "exploding reflector", "absorbing-bound. REY.", "absorbing-bound. REY.", true, false, 0},
      {12, "sh-seismic", "exploding reflector", "absorbing-bound. REY.", "absorbing-bound. REY.", true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    w.FD3DCheckBox->setChecked(true);
    EXPECT_EQ(w.SetModelTypeBox(c.type, 0), c.type);
    EXPECT_EQ(w.WaveTypeBox->currentText().toStdString(), c.shown);
    EXPECT_EQ(w.SourceType->itemText(2).toStdString(), c.sourceItem2);
    EXPECT_EQ(w.BoundaryConditions->itemText(1).toStdString(), c.boundaryItem1);
    EXPECT_EQ(w.BoundaryConditions->itemText(3).toStdString(), c.boundaryItem3);
    EXPECT_EQ(!w.SeismicExcitation->isHidden(), c.seismicPanel);
    EXPECT_EQ(w.EMRExcitation->isHidden(), c.seismicPanel);
    EXPECT_EQ(!w.SeismicSourceGroup->isHidden(), c.components);
    EXPECT_EQ(w.FD3DCheckBox->isChecked(), !c.seismicPanel) << "the seismic types have no 3D-FD";
    EXPECT_EQ(SHModelMode, c.shModelMode);
  }
  // Boundary code 10 shows item 1; the REY. items of types 11 and 12 read back as the first.
  FDParameters.BoundaryCondition = 10;
  w.SetBoundaryBox(FDParameters.BoundaryCondition, 0);
  EXPECT_EQ(w.BoundaryConditions->currentIndex(), 1);
  w.BoundaryConditions->setCurrentIndex(3);
  w.SetBoundaryBox(FDParameters.BoundaryCondition, 1);
  EXPECT_EQ(FDParameters.BoundaryCondition, 1);

  // "wavetype?" chosen by the user: the head's type and the FD record follow.
  Choose(*w.WaveTypeBox, "seismic(elastic)");
  EXPECT_EQ(ModelData->ModelType, 10);
  EXPECT_EQ(FDParameters.ModelType, 10);
  EXPECT_EQ(w.NomFrequencyLabel->text().toStdString(), "frequency[HZ]");
  EXPECT_EQ(w.NomFrequencyEdit->toolTip().toStdString(), "enter the main frequency in HZ");
  Choose(*w.WaveTypeBox, "electromagnetic");
  EXPECT_EQ(w.NomFrequencyLabel->text().toStdString(), "frequency[MHZ]");
}

TEST_F(ModellingWindowTest, FiniteDifferencePanelRules) {
  TModellingForm& w = Open();
  // "CMP" with a plane wave goes back to "single line".
  FDParameters.SourceType = 1;
  Choose(*w.OutputType, "CMP");
  EXPECT_EQ(w.OutputType->currentText().toStdString(), "single line");
  EXPECT_EQ(FDParameters.OutputType, 3);
  EXPECT_FALSE(w.SourceXEdit->isEnabled()) << "a plane wave has no source x";
  EXPECT_TRUE(w.SourcezEdit->isEnabled());

  FDParameters.SourceType = 0;
  Choose(*w.SourceType, "point source");
  Choose(*w.OutputType, "ConstantOffset");
  EXPECT_EQ(FDParameters.OutputType, 5);
  EXPECT_EQ(w.SourceXLabel->text().toStdString(), "source-rec.offset");
  EXPECT_EQ(w.SourceZLabel->text().toStdString(), "rec. increment");
  Choose(*w.OutputType, "total wavefield");
  EXPECT_FALSE(w.RecXStartEdit->isEnabled());
  EXPECT_TRUE(w.XZScaleEdit->isEnabled());

  // "Klauder" shows the frequency range.
  EXPECT_TRUE(w.FDMinMaxFrequencyPanel->isHidden());
  Choose(*w.SignalType, "Klauder");
  EXPECT_EQ(FDParameters.SignalType, 7);
  EXPECT_FALSE(w.FDMinMaxFrequencyPanel->isHidden());

  // "big exp.absorb.range" (item 4) disables "free surface".
  Choose(*w.BoundaryConditions, "big exp.absorb.range");
  EXPECT_EQ(FDParameters.BoundaryCondition, 4);
  EXPECT_FALSE(w.FreeSurfaceCheck->isEnabled());
}

TEST_F(ModellingWindowTest, ExcitationOfTheShownPanelOnly) {
  TModellingForm& w = Open();
  // Seismic: "s-source" writes fields 33 = 0 and 34 = 1.
  Choose(*w.WaveTypeBox, "seismic(elastic)");
  w.SSource->setChecked(true);
  w.VerDisplacement->setChecked(true);
  ASSERT_TRUE(w.GetParametersFromPanels());
  EXPECT_EQ(FDParameters.SourceComponents[0], 0);
  EXPECT_EQ(FDParameters.SourceComponents[1], 1);
  EXPECT_EQ(FDParameters.OutputComponents[0], 1);

  // Electromagnetic: the seismic boxes are not read.
  Choose(*w.WaveTypeBox, "electromagnetic");
  FDParameters.FreeSurface = 0;
  w.FreeSurfaceCheck->setChecked(true);
  for (QCheckBox* box : w.ExcitationInputs) box->setChecked(false);
  w.ExcitationInputs[5]->setChecked(true);  // HZ
  ASSERT_TRUE(w.GetParametersFromPanels());
  EXPECT_EQ(FDParameters.FreeSurface, 0);
  EXPECT_EQ(FDParameters.SourceComponents[1], 0);
  EXPECT_EQ(FDParameters.SourceComponents[5], 1);
}

TEST_F(ModellingWindowTest, RayPanelRules) {
  TModellingForm& w = Open();
  // The ray geometry and output scale are never written from the record.
  RayParameters.SourceX = 55;
  RayParameters.OutputScale = 9;
  RayParameters.StarSize = 7;
  w.RaySourceXEdit->setText(QStringLiteral("1.5"));
  w.ActualizeParameterPanels();
  EXPECT_EQ(Text(w.RaySourceXEdit), "1.5");
  EXPECT_EQ(Text(w.OutputScaleEdit), "1");
  EXPECT_EQ(Text(w.NetStarSizeEdit), "7");
  ASSERT_TRUE(w.GetParametersFromPanels());
  EXPECT_DOUBLE_EQ(RayParameters.SourceX, 1.5);
  EXPECT_EQ(RayParameters.OutputScale, 1);

  // "exploding reflector" forces "FD-Vidale" and disables the method box.
  w.RayTracingType->setCurrentIndex(NetworkTracing);
  Choose(*w.RayOutputType, "exploding reflector");
  EXPECT_EQ(w.RayTracingType->currentText().toStdString(), "FD-Vidale");
  EXPECT_FALSE(w.RayTracingType->isEnabled());
  EXPECT_TRUE(w.Reflections_check->isChecked());
  EXPECT_FALSE(w.RaySourceXEdit->isEnabled());
  EXPECT_EQ(ModellingControls.RayOutputType, "exploding reflector");

  // "wavefront-inversion" takes the output name and the calculation away.
  Choose(*w.RayOutputType, "single shot");
  Choose(*w.RayTracingType, "wavefront-inversion");
  EXPECT_FALSE(w.RayOutputType->isEnabled());
  EXPECT_FALSE(w.RayFileNameEdit->isEnabled());
  EXPECT_FALSE(w.WaveFrontPanel->isHidden());
  EXPECT_EQ(ModellingControls.RayTracingTypeIndex, WavefrontInversionTracing);
}

TEST_F(ModellingWindowTest, TypedNumbersAreTakenOnLeavingOrRefused) {
  TModellingForm& w = Open();
  FDParameters.DeltaX = 0.5F;
  w.ActualizeParameterPanels();

  // Keys say nothing; leaving takes the number.
  typing::TypeKeyByKey(*w.DeltaXEdit, "2.5e");
  EXPECT_TRUE(prompter_.Messages().empty());
  typing::TypeKeyByKey(*w.DeltaXEdit, "2.5e-1");
  typing::LeaveEdit(*w.DeltaXEdit);
  EXPECT_FLOAT_EQ(FDParameters.DeltaX, 0.25F);
  EXPECT_TRUE(prompter_.Messages().empty());

  // An empty edit keeps the field.
  typing::TypeKeyByKey(*w.DeltaXEdit, "");
  typing::LeaveEdit(*w.DeltaXEdit);
  EXPECT_FLOAT_EQ(FDParameters.DeltaX, 0.25F);

  // No number: refused, the field's value shown again.
  typing::TypeKeyByKey(*w.DeltaXEdit, "x");
  typing::LeaveEdit(*w.DeltaXEdit);
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  EXPECT_FLOAT_EQ(FDParameters.DeltaX, 0.25F);
  EXPECT_EQ(Text(w.DeltaXEdit), "0.25");

  // The frequency sets the period.
  typing::TypeKeyByKey(*w.NomFrequencyEdit, "50");
  typing::LeaveEdit(*w.NomFrequencyEdit);
  EXPECT_FLOAT_EQ(FDParameters.Period, 20);

  typing::TypeKeyByKey(*w.MaxIterationsEdit, "2.5");
  typing::LeaveEdit(*w.MaxIterationsEdit);
  EXPECT_EQ(prompter_.LastMessageText(), "'2.5' is not a valid integer value");
}

TEST_F(ModellingWindowTest, ATextThatIsNoNumberChangesNoField) {
  MakeFlatLayerModel();
  TModellingForm& w = Open();
  ModelPlot.ModelXMin = 0;
  FDParameters.TMax = 100;
  TomographyParameters.MaxIterations = 4;
  w.XMinEdit->setText(QStringLiteral("5"));  // read first
  w.TMaxEdit->setText(QStringLiteral("1.0.0"));
  w.MaxIterationsEdit->setText(QStringLiteral("9"));  // read after the refused text
  EXPECT_FALSE(w.GetParametersFromPanels());
  EXPECT_EQ(prompter_.LastMessageText(), "'1.0.0' is not a valid floating point value");
  EXPECT_FLOAT_EQ(ModelPlot.ModelXMin, 0) << "nothing is taken before the refusal";
  EXPECT_FLOAT_EQ(ModelData->XMin, 0);
  EXPECT_FLOAT_EQ(FDParameters.TMax, 100);
  EXPECT_EQ(TomographyParameters.MaxIterations, 4);

  // A command that reads the panels stops there too.
  ModelPlot.PlotXMin = 3;
  w.ResetPlotButtonClick(nullptr);
  EXPECT_FLOAT_EQ(ModelPlot.PlotXMin, 3);

  w.TMaxEdit->setText(QStringLiteral("-"));  // kept as typed so far
  ASSERT_TRUE(w.GetParametersFromPanels());
  EXPECT_FLOAT_EQ(ModelPlot.ModelXMin, 5);
  EXPECT_FLOAT_EQ(ModelData->XMin, 5) << "the bounds go into the head";
  EXPECT_FLOAT_EQ(FDParameters.TMax, 100);
  EXPECT_EQ(TomographyParameters.MaxIterations, 9);
}

}  // namespace
}  // namespace modelling::testing
