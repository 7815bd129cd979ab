/*
 * Drives the wiggle window from the fixed-array window through four callbacks, each of which looks
 * up the global form and tolerates null. Follow redraws the image at the cursor trace first and
 * then updates the two text rows beneath the same form.
 */
#include "app/forms/FixedArrayWiggleHooks.h"

#include <QListWidget>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/WigglePlot.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallFixedArrayWiggleHooks() {
  threed::FixedArrayWiggleHooks& wiggle = threed::FixedArrayWiggleWindow;
  wiggle.Show = [](QObject* sender) {
    analysis::TWiggleWindowForm* form = analysis::WiggleWindowForm;
    if (form == nullptr) return;
    form->show();
    form->FormShow(sender);
  };
  wiggle.Close = [] {
    if (analysis::WiggleWindowForm != nullptr) analysis::WiggleWindowForm->close();
  };
  wiggle.Shown = [] { return analysis::WiggleWindowForm != nullptr && analysis::WiggleWindowForm->isVisible(); };
  wiggle.Follow = [](float yStart, float yEnd, float cursorTime, int32_t slot, const std::string& line1,
                     const std::string& line2) {
    analysis::TWiggleWindowForm* form = analysis::WiggleWindowForm;
    if (form == nullptr) return;
    form->ActualizeImage(yStart, yEnd, cursorTime, slot);
    QListWidget* list = form->ListBox1;
    // Both rows must already exist, since item() returns null for a missing one; with fewer than
    // two, only the image is updated.
    if (list->count() < 2) return;
    const bool spectrum = form->RadioGroup1->ItemIndex() == analysis::WiggleAmplitudeSpectrum;
    // In amplitude spectrum mode the caller's two lines are dropped and the bare labels "A: " and
    // "f: " are shown instead.
    list->item(0)->setText(spectrum ? QStringLiteral("A: ") : platform::FromWin1252(line1));
    list->item(1)->setText(spectrum ? QStringLiteral("f: ") : platform::FromWin1252(line2));
  };
}

}  // namespace shell
