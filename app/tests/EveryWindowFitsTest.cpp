// Every window the program creates, as it creates it, fits the smallest supported screen, opens
// inside it with its title bar visible (also after it adapts itself) and shows each caption
// whole in the font the application uses.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <gtest/gtest.h>
#include <string>

#include "io/forms/DataImport.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/testing/WindowFit.h"
#include "plot/forms/PrintPreviewForm.h"
#include "plot/forms/SonvexPrint.h"
#include "app/forms/AboutBox.h"
#include "app/forms/ListBoxForm.h"
#include "app/forms/ProjectDirectory.h"
#include "app/forms/QueryDialog.h"
#include "app/forms/SonvexWin.h"
#include "shell/state/ShellState.h"
#include "app/tests/StartedProgramTest.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"
#include "velocity/forms/SnvNmoForm.h"

namespace shell {
namespace {

using platform::testsupport::ExpectFitsWithWholeCaptions;
using platform::testsupport::ExpectPlacedOnScreen;

class EveryWindowFitsTest : public StartedProgramTest {
 protected:
  // Showing the main window activates it, which must not open the start-up dialogs here.
  void Start(const std::string& title) {
    StartedProgramTest::Start(title);
    Globals.FirstActivation = false;
  }

  // Shows the window, checks it and hides it again.
  static void Check(QWidget* window) {
    ASSERT_NE(window, nullptr);
    ExpectFitsWithWholeCaptions(*window);
    QApplication::processEvents();
    ExpectPlacedOnScreen(*window);
    window->hide();
  }
};

TEST_F(EveryWindowFitsTest, StartupWindows) {
  Start("Sonvexw");
  for (QWidget* form : application_->Forms()) Check(form);
}

// The import window widens with some formats; wherever it stood, it stays on the screen.
TEST_F(EveryWindowFitsTest, TheImportWindowStaysOnTheScreenAfterAFormatAdaptsIt) {
  Start("Sonvexw");
  io::TDataImport& import = *io::DataImport;
  import.show();
  import.move(80, 40);
  for (const char* format : {"SEGY", "RADAN", "IDS", "FREE XXBIT"}) {
    SCOPED_TRACE(format);
    import.InputFormatBox->setCurrentText(QString::fromLatin1(format));
    import.InputFormatBoxChange();
    QApplication::processEvents();
    ExpectPlacedOnScreen(import);
  }
  Check(&import);
}

// Dialogs opened over other windows: the print preview over the print dialog.
TEST_F(EveryWindowFitsTest, ThePrintPreviewOpensOnTheScreen) {
  Start("Sonvexw");
  plot::SonvexPrint->show();
  plot::TPrintPreviewForm preview(plot::SonvexPrint);
  Check(&preview);
}

TEST_F(EveryWindowFitsTest, ModuleWindowsOpenedFromTheMainWindow) {
  Start("Sonvexw");
  TSonvexWin& main = *SonvexWin;
  main.CMPvelocityanalysis1Click();
  Check(velocity::SnvNmoForm);
  main.N3Ddatainterpretation1Click();
  Check(threed::Snv3DAnalysis);
  main.modelling1Click();
  Check(modelling::ModellingForm);
  main.traveltimeanalysis1Click();
  Check(modelling::TravelTimeAnalysisForm);
  main.N3Dfixedarray1Click();
  Check(threed::FixedArray3D_Form);
  main.Scan3D1Click();
  Check(threed::Snv3DScanForm);
}

TEST_F(EveryWindowFitsTest, CrossholeEditionStartWindow) {
  Start("Tandemshaftsurvey");
  Check(SonvexWin);
}

TEST_F(EveryWindowFitsTest, DialogsOfTheShell) {
  Start("Sonvexw");
  {
    TAboutBox about(SonvexWin);
    Check(&about);
  }
  {
    TProjectdirectory project(SonvexWin);
    Check(&project);
  }
  {
    TListBoxForm list(SonvexWin);
    Check(&list);
  }
  // The query dialog shows one of its questions at a time.
  TInputQueryForm* query = CreateInputQueryForm(SonvexWin);
  for (QGroupBox* question : query->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(question->objectName().toStdString());
    question->show();
    Check(query);
    question->hide();
  }
  FreeInputQueryForm();
}

}  // namespace
}  // namespace shell
