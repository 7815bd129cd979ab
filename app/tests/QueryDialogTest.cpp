/*
 * Drives the query dialog through its own widgets and checks what callers find afterwards in the
 * widgets, in InputQueryShared and in the group boxes. Most tests work on a form held by the
 * fixture, calling its handlers or clicking its buttons without opening a window. The modal test
 * takes the path of a real caller instead: create the shared dialog, show one group, run it, read
 * the answer and free it. The last test covers the separate text question, which needs no form.
 */
#include "app/forms/QueryDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "platform/testing/ModalDialogDriver.h"

namespace shell {
namespace {

using platform::testsupport::AnswerNextTextQuestion;
using platform::testsupport::TextQuestion;

// GoogleTest builds a new fixture for each test, so clicks and checked boxes in one test do not
// reach the next. Constructing this member leaves the global InputQueryForm null, which the modal
// test relies on.
class QueryDialogTest : public platform::testsupport::SharedStateTest {
 protected:
  TInputQueryForm form_;
};

TEST_F(QueryDialogTest, StartsWithEveryGroupHiddenAndTheDesignedChoices) {
  // isHidden reports a widget's own hidden state. isVisible would be false for these groups
  // anyway, because the form around them is not shown, and the check would prove nothing.
  for (QGroupBox* group : {form_.Max3DDataPointsGroupBox, form_.CreateMarkerCommentsFileType, form_.ExportLayerShow,
                           form_.markerinterpolation, form_.ModellingDataPicksTimeDimension, form_.PickTraceCheck,
                           form_.GenerateSinglePickFiles}) {
    EXPECT_TRUE(group->isHidden());
  }
  for (platform::RadioGroup* radio : {form_.CreateMarkerCommentsFileTypeBox, form_.Markerincrements,
                                      form_.RadioModellingDataPicksTimeDimension, form_.PickFileNames}) {
    EXPECT_EQ(radio->ItemIndex(), 0);
  }
  EXPECT_EQ(form_.Markerincrements->Items(),
            (QStringList{"equidistant", "read from one markerfile", "read from profile markerfile"}));
  EXPECT_EQ(form_.RadioModellingDataPicksTimeDimension->Items(), (QStringList{"ms", QString::fromUtf8("\u00B5s")}));
  EXPECT_EQ(form_.CreateMarkerCommentsFileTypeBox->Items(), (QStringList{"XY-coord. files", "Hypack files"}));
  EXPECT_EQ(form_.PickFileNames->Items(), (QStringList{"automatic naming", "from original data"}));
  EXPECT_TRUE(form_.ExportLayerShowSonvexwFile->isChecked());
  EXPECT_TRUE(form_.ExportLayerShowHorizontalExtrapolation->isChecked());
  EXPECT_TRUE(form_.ExportLayerUseDefaultVelocity->isChecked());
  EXPECT_TRUE(form_.PickFileIgnoreZeroTraveltimes->isChecked());
  EXPECT_FALSE(form_.ExportLayerShowPinchedOutLayers->isChecked());
}

TEST_F(QueryDialogTest, ThreeDQuestionNamesTheDirectionsOverTheLimit) {
  struct Case {
    int32_t tracesPerLine, lines;
    uint16_t samples;
    bool x, y, z, subdivide;
  };
  // The limit is 8192 and the value itself still fits: the last row, with 8192 in all three
  // directions, shows no label. Subdividing is offered when the line direction alone is exceeded.
  // Row one has 9000 traces, 100 lines and 512 samples, so it is enabled; row two also exceeds the
  // samples with 9000, so it is disabled.
  const Case cases[] = {
      {9000, 100, 512, true, false, false, true},
      {9000, 100, 9000, true, false, true, false},
      {8192, 9000, 512, false, true, false, false},
      {9000, 9000, 512, true, true, false, false},
      {8192, 8192, 8192, false, false, false, false},
  };
  for (const Case& c : cases) {
    InputQueryShared.TracesPerLine = c.tracesPerLine;
    InputQueryShared.NumberOfLines = c.lines;
    FileHeader.NumberOfSamples = c.samples;
    // The handler is called directly on the same form for each case, so it must also hide labels
    // left over from the case before. Row four shows the X and Y labels, and row five expects both
    // hidden again.
    form_.FormShow();
    EXPECT_EQ(!form_.Max3DXLabel->isHidden(), c.x) << c.tracesPerLine << " " << c.lines << " " << c.samples;
    EXPECT_EQ(!form_.Max3DYLabel->isHidden(), c.y) << c.tracesPerLine << " " << c.lines << " " << c.samples;
    EXPECT_EQ(!form_.Max3DZLabel->isHidden(), c.z) << c.tracesPerLine << " " << c.lines << " " << c.samples;
    EXPECT_EQ(form_.Max3DSubdivide->isEnabled(), c.subdivide) << c.tracesPerLine << " " << c.lines << " " << c.samples;
  }
  // The last case leaves the labels hidden, yet their texts can still be read.
  EXPECT_EQ(form_.Max3DXLabel->text(), QStringLiteral("max. traces of 8192 reached in line direction"));
  EXPECT_EQ(form_.Max3DYLabel->text(), QStringLiteral("max. traces of 8192 reached perpendicular to line drection"));
  EXPECT_EQ(form_.Max3DZLabel->text(), QStringLiteral("max. sample points of 8192 reached in time direction"));
}

TEST_F(QueryDialogTest, AnswersSetTheFlagsTheirCallersRead) {
  form_.Max3DRescale->click();
  EXPECT_TRUE(InputQueryShared.Rescale3DChosen);
  EXPECT_FALSE(InputQueryShared.Subdivide3DChosen);
  // Qt ignores click on a disabled button, so this also shows that subdividing is enabled before
  // FormShow has run.
  form_.Max3DSubdivide->click();
  EXPECT_TRUE(InputQueryShared.Subdivide3DChosen);
  EXPECT_FALSE(InputQueryShared.ExportLayerShowStart);
  form_.ExportLayerShowStart->click();
  EXPECT_TRUE(InputQueryShared.ExportLayerShowStart);
}

TEST_F(QueryDialogTest, CancelButtonsHideTheirGroupAsTheCancelledSign) {
  // Showing a child of an unopened form merely clears its own hidden state, which is enough for
  // the isHidden checks below.
  form_.ExportLayerShow->show();
  form_.GenerateSinglePickFiles->show();
  form_.StartGeneratePickfile->click();
  // Starting leaves the group shown while cancelling hides it, and that difference is how a caller
  // tells the two answers apart.
  EXPECT_FALSE(form_.GenerateSinglePickFiles->isHidden());
  form_.CancelGeneratePickfile->click();
  EXPECT_TRUE(form_.GenerateSinglePickFiles->isHidden());
  form_.ExportLayerShowCancel->click();
  EXPECT_TRUE(form_.ExportLayerShow->isHidden());
  EXPECT_FALSE(InputQueryShared.ExportLayerShowStart);
}

TEST_F(QueryDialogTest, RasterControlsAreEnabledOnlyForTheRasterFile) {
  // The lambda reads the widgets anew at each call, so the same expression serves before and after
  // a change.
  const auto rasterControls = [this] {
    return std::vector<bool>{form_.ExportLayerShowXRasterLabel->isEnabled(), form_.ExportLayerShowXRasterEdit->isEnabled(),
                             form_.ExportLayerShowYRasterLabel->isEnabled(), form_.ExportLayerShowYRasterEdit->isEnabled(),
                             form_.ExportLayerShowHorizontalExtrapolation->isEnabled()};
  };
  form_.ExportLayerShowSonvexwFile->click();  // unchecks
  EXPECT_EQ(rasterControls(), std::vector<bool>(5, false));
  form_.ExportLayerShowSonvexwFile->setChecked(true);
  EXPECT_EQ(rasterControls(), std::vector<bool>(5, true));
  form_.ExportLayerShowSonvexwFile->setChecked(false);
  // Activating the form must derive the state from the check box again and not simply enable the
  // controls.
  form_.FormActivate();
  EXPECT_EQ(rasterControls(), std::vector<bool>(5, false));
  EXPECT_TRUE(form_.ExportLayerShowPinchedOutLayers->isEnabled());
}

TEST_F(QueryDialogTest, NamesFromTheOriginalDataNeedNoScaling) {
  // Index 1 is "from original data"; going back to index 0, "automatic naming", must enable the
  // scaling again.
  form_.PickFileNames->SetItemIndex(1);
  EXPECT_FALSE(form_.PickFileNameScaling->isEnabled());
  EXPECT_FALSE(form_.PickFileNameScalingLabel->isEnabled());
  form_.PickFileNames->SetItemIndex(0);
  EXPECT_TRUE(form_.PickFileNameScaling->isEnabled());
  EXPECT_TRUE(form_.PickFileNameScalingLabel->isEnabled());
}

TEST_F(QueryDialogTest, PickCheckButtonsRunTheInstalledRepairs) {
  form_.PickTraceCheckUpdateTraceNo->click();  // nothing installed: only closes
  std::vector<std::string> calls;
  InputQueryShared.RecalcPickTraceNumbers = [&calls] { calls.push_back("trace numbers"); };
  InputQueryShared.RecalcPickDistances = [&calls] { calls.push_back("distances"); };
  form_.PickTraceCheckUpdateTraceNo->click();
  form_.PickTraceCheckUpdateDistance->click();
  // Cancelling must run no repair, otherwise the list compared below would have a third entry.
  form_.PickTraceCheckCancel->click();
  EXPECT_EQ(calls, (std::vector<std::string>{"trace numbers", "distances"}));
}

TEST_F(QueryDialogTest, CallersShowOneGroupModallyAndReadTheAnswer) {
  ASSERT_EQ(InputQueryForm, nullptr);
  InputQueryShared.TracesPerLine = 9000;
  FileHeader.NumberOfSamples = 100;
  TInputQueryForm* dialog = CreateInputQueryForm(nullptr);
  // A second call returns the existing dialog and does not build another one.
  EXPECT_EQ(CreateInputQueryForm(nullptr), dialog);
  dialog->Max3DDataPointsGroupBox->show();
  // The handler has to be in place before exec, which blocks until the dialog closes. The click
  // inside it gives the answer and ends the dialog.
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* shown = qobject_cast<TInputQueryForm*>(widget);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Max3DSubdivide->isEnabled());
    shown->Max3DSubdivide->click();
  });
  dialog->exec();
  EXPECT_TRUE(InputQueryShared.Subdivide3DChosen);
  EXPECT_FALSE(dialog->isVisible());
  FreeInputQueryForm();
  EXPECT_EQ(InputQueryForm, nullptr);
}

TEST(InputQueryTextTest, OkStoresTheTextAndCancelKeepsTheValue) {
  std::string value = "old";
  TextQuestion shown;
  // An empty optional stands for Cancel, and `shown` receives what the question displayed.
  AnswerNextTextQuestion(std::nullopt, shown);
  EXPECT_FALSE(InputQueryText("name filter", "enter individual name filter", value));
  EXPECT_EQ(value, "old");
  EXPECT_EQ(shown.caption, QStringLiteral("name filter"));
  EXPECT_EQ(shown.prompt, QStringLiteral("enter individual name filter"));
  EXPECT_EQ(shown.value, QStringLiteral("old"));

  // An empty text confirmed with OK is an answer of its own: the call returns true and overwrites
  // "old".
  AnswerNextTextQuestion(QString(), shown);
  EXPECT_TRUE(InputQueryText("name filter", "enter individual name filter", value));
  EXPECT_EQ(value, "");

  value = "Ma\xDF";  // 8-bit texts on both sides
  AnswerNextTextQuestion(QString::fromUtf8("Gr\u00FC\u00DFe"), shown);
  EXPECT_TRUE(InputQueryText("new project", "enter name of the new project", value));
  EXPECT_EQ(shown.value, QString::fromUtf8("Ma\u00DF"));
  // The literal is split because a hex escape takes as many hex digits as follow, and the "e"
  // would be read as part of it. Each character of the answer becomes one byte, so ü is FC and ß
  // is DF.
  EXPECT_EQ(value, "Gr\xFC\xDF" "e");
}

}  // namespace
}  // namespace shell
