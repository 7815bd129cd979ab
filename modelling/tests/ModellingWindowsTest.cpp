// The modelling windows that the main window's launchers create on first use: each is found by
// its class and by its form name (the global settings reach an open window by that name), bears
// its caption and fits the smallest screen the program supports.
#include <QMainWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/WindowFit.h"

namespace modelling {
namespace {

TEST(ModellingWindows, EachWindowHasItsClassNameAndCaptionAndFitsASmallScreen) {
  struct Case {
    std::function<std::unique_ptr<QMainWindow>()> create;
    const char* className;
    const char* formName;
    const char* caption;
  };
  const Case cases[] = {
      {[] { return std::make_unique<TModellingForm>(); }, "modelling::TModellingForm", "ModellingForm",
       "model generation/modelling"},
      {[] { return std::make_unique<TTravelTimeAnalysisForm>(); }, "modelling::TTravelTimeAnalysisForm",
       "TravelTimeAnalysisForm", "traveltime analysis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    const std::unique_ptr<QMainWindow> window = c.create();
    EXPECT_STREQ(window->metaObject()->className(), c.className);
    EXPECT_EQ(window->objectName().toStdString(), c.formName);
    EXPECT_EQ(window->windowTitle().toStdString(), c.caption);
    platform::testsupport::ExpectFitsSmallestScreen(*window);
  }
}

using ModellingFormTest = platform::testsupport::SharedStateTest;

TEST_F(ModellingFormTest, ActivationAsksThe2DWindowToResetAtItsNextActivation) {
  TModellingForm form;
  form.FormActivate();  // not the program's window: the activation does nothing
  ModellingForm = &form;
  form.FormActivate();  // without the program's hook the activation does nothing
  int calls = 0;
  ModellingWindowActivated = [&calls] { ++calls; };
  form.FormActivate();
  EXPECT_EQ(calls, 1) << "the window asks through the hook that the program installs";
  ModellingForm = nullptr;
}

}  // namespace
}  // namespace modelling
