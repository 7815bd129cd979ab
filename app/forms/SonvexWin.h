#pragma once
// The main window of Sonvexw: the start picture, the modules as menu items and speed buttons,
// the global font, printer, help and about commands, and the start logic: at its creation the
// edition layout, the start-up defaults of the global state and the settings file; at its first
// activation the data file named on the command line (shown in the 2D data analysis window) or
// the project folder dialog. It is the application's main form: closing it writes the settings
// file and ends the program.
//
// Each module window is created once, on first use, owned by the main window, and shown again
// by later launches. A launcher presses its module's speed button; the button is released when
// the module window closes.
#include <QMainWindow>
#include <cstdint>
#include <optional>

#include "app/forms/ShellFormsState.h"
#include "platform/PaletteSurface.h"

class QAction;
class QFontDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace platform {
class PaletteSurfaceWidget;
class RadioGroup;
}  // namespace platform

namespace modelling {
class TModellingForm;
}  // namespace modelling

namespace shell {

class TSonvexWin : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSonvexWin(QWidget* parent = nullptr);

  // Creation: edition layout by the application title, start-up defaults, settings file.
  void FormCreate();
  // Every activation; the first one opens the command-line file or the project folder dialog,
  // in quick-2D mode every one shows the 2D data analysis window.
  void FormActivate();
  void FormResize();
  // Writes the settings file.
  void FormClose();

  // Module launchers (menu items and speed buttons).
  void N2Ddataanalysis1Click();
  void CMPvelocityanalysis1Click();
  void N3Ddatainterpretation1Click();
  void modelling1Click();
  // The modelling window created and tied to the plot options and its speed button as
  // modelling1Click does, not shown; also the travel-time window's wavefront inversion's way to it.
  modelling::TModellingForm* OpenModellingWindow();
  void traveltimeanalysis1Click();
  void seismiccrossholetesting1Click();
  void N3Dfixedarray1Click();
  void Scan3D1Click();
  void globalsettings1Click();
  // Edition choice of the crosshole edition's start box.
  void Borelink_2DQuick_ChoiceClick();

  void ProjectDir1Click();
  void exit1Click();
  void printer1Click();
  void info1Click();
  void Textfont1Click();
  void Numberfont1Click();
  void Symbolfont1Click();
  void ReportFont1Click();
  void About1Click();
  void Content1Click();

  // Builds the application's logical palette into `App_Palette` (a new palette each call): the
  // fixed colours in entries 1..9 and 246..255, white in entry 0, colour-table entries 0..235
  // in entries 10..245; and gives it to the drawing surface of `dpb`. `icode` is not used. Called
  // by the velocity analysis window's creation (not built yet; the 2D window builds its own);
  // the tests reach it directly.
  void CreateAppPalette(std::optional<platform::TPalette>& App_Palette, int32_t icode);

  // Controls.
  QLabel* Image1;                  // start picture over the client area
  platform::PaletteSurfaceWidget* dpb;  // hidden; its surface carries the application palette
  QPlainTextEdit* Memo1;           // version lines, bottom right
  QGroupBox* Borelink_StartBox;    // edition start box, hidden except in the crosshole edition
  platform::RadioGroup* Borelink_2DQuick_Choice;
  QGroupBox* SonvexwGroupBox;      // the module speed buttons
  QToolButton* Button2Ddataanalysis;
  QToolButton* ButtonCMPVelAnalysis;
  QToolButton* Button3Ddatainterpretation;
  QToolButton* ButtonModelling;
  QToolButton* ButtonTravelTimeAnalysis;
  QFontDialog* FontDialog1;

  // Menus.
  QMenu* Project1;
  QAction* ProjectDir1;
  QAction* N1;
  QAction* exit1;
  QMenu* modules;
  QAction* N2Ddataanalysis1;
  QAction* CMPvelocityanalysis1;
  QAction* N3Ddatainterpretation1;
  QAction* modelling1;
  QAction* traveltimeanalysis1;
  QAction* seismiccrossholetesting1;
  QAction* N3Dfixedarray1;
  QAction* Scan3D1;
  QMenu* global1;
  QAction* printer1;
  QAction* info1;
  QMenu* fonts1;
  QAction* Textfont1;
  QAction* Numberfont1;
  QAction* Symbolfont1;
  QAction* ReportFont1;
  QAction* globalsettings1;
  QMenu* Help1;
  QAction* About1;
  QAction* Content1;
  QAction* exit3;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildClient();
  // Lays the controls out for the window's size at once; a hidden window would do so only when
  // it is shown, and the creation measures its picture before.
  void LayOutNow();
  // The module menu items are shown, each speed button as its menu item.
  void ShowModuleLaunchers();
  void ChooseFont(platform::Font& font);
  // The first activation outside quick-2D mode: the command-line file or the project dialog.
  void OpenStartupFileOrProject();

  bool activating_ = false;
};

}  // namespace shell
