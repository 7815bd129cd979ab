/*
 * Runs the main window: menus and buttons that launch the modules, a start picture with the
 * version text, and the start-up of the global state. The constructor only builds the widgets;
 * FormCreate has to follow, since it picks the layout from the application title, sets the
 * defaults and reads the ini file over them. Activation then opens the 2D window, the project
 * dialog or nothing, depending on the mode and the command line. Mode flags, folders and frame
 * sizes travel to other windows through Globals, and closing the window writes the ini file.
 */
#include "app/forms/SonvexWin.h"

#include <QAction>
#include <QPrintDialog>
#include <QCloseEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/forms/DataAnalysis.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/Application.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/PaletteFile.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PrinterMetrics.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/GlobalState.h"
#include "app/forms/AboutBox.h"
#include "shell/state/AboutBoxReadouts.h"
#include "shell/forms/CustomCursor.h"
#include "app/forms/DisplayCapabilitiesReader.h"
#include "app/settingsfile/GlobalIniFile.h"
#include "app/forms/ModalWindow.h"
#include "app/forms/ProjectDirectory.h"
#include "app/forms/WindowUtilitiesQt.h"

namespace shell {

namespace {

// Both titles are compared as prefixes, so a title with something appended, such as "Sonvex2DQuick
// 2", still selects its mode.
constexpr const char* Quick2DTitle = "Sonvex2DQuick";
constexpr const char* CrossholeTitle = "Tandemshaftsurvey";

std::string MainWinApplicationTitle() {
  const platform::Application* application = platform::Application::Current();
  return application != nullptr ? application->Title() : std::string();
}

// rfind with position 0 can match only at the start of the title. Without an application the title
// is empty and neither mode is recognised.
bool MainWinTitleStartsWith(const char* prefix) { return MainWinApplicationTitle().rfind(prefix, 0) == 0; }

// Keeps the global state and the application in step, as each is told the help file separately.
void MainWinSetHelpFile(const std::string& helpFile) {
  Globals.HelpFile = helpFile;
  if (platform::Application* application = platform::Application::Current()) application->SetHelpFile(helpFile);
}

// The start picture: reflection hyperbolas of a radar section.
QPixmap StartPicture() {
  QPixmap picture(415, 328);
  QPainter painter(&picture);
  QLinearGradient background(0, 0, 0, picture.height());
  background.setColorAt(0, QColor(18, 32, 64));
  background.setColorAt(1, QColor(4, 8, 16));
  painter.fillRect(picture.rect(), background);
  painter.setRenderHint(QPainter::Antialiasing);
  // Curve k has its apex at x = 60 + 70k and depth 70 + 35k, and follows sqrt(apexT² + dx²). For k
  // = 0 and x = 160, dx is 90 and the depth sqrt(4900 + 8100), about 114; y grows downwards, so
  // the branches fall away from the apex.
  for (int k = 0; k < 6; ++k) {
    const double apexX = 60 + 70 * k;
    const double apexT = 70 + 35 * k;
    QPainterPath hyperbola;
    for (int x = 0; x <= picture.width(); x += 4) {
      const double dx = (x - apexX) * 0.9;
      const QPointF point(x, std::sqrt(apexT * apexT + dx * dx));
      if (x == 0) hyperbola.moveTo(point);
      else hyperbola.lineTo(point);
    }
    // Red runs from 120 to 220 over the six curves. An eighth curve would reach 260, beyond the
    // 255 that QColor accepts.
    painter.setPen(QPen(QColor(120 + 20 * k, 180, 230, 170), 2));
    painter.drawPath(hyperbola);
  }
  painter.setPen(Qt::white);
  painter.setFont(QFont(QStringLiteral("Sans Serif"), 22, QFont::Bold));
  painter.drawText(picture.rect().adjusted(0, 20, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Sonvex-Win"));
  return picture;
}

// The designed 170 x 44 pixels of the version memo, larger where its font needs room for the
// whole text without scrolling.
QSize MemoSizeForText(const QPlainTextEdit& memo) {
  // With flags 0 the line breaks count, so this is the width of the longest line and the height of
  // all lines together.
  const QSize text = memo.fontMetrics().size(0, memo.toPlainText());
  // Frame and document margin occur on both sides; the margin is a fraction, rounded up so that no
  // pixel is missing. A frame of 1 and a margin of 4 give 2 * (1 + 4) = 10.
  const int margins = 2 * (memo.frameWidth() + static_cast<int>(std::ceil(memo.document()->documentMargin())));
  const int cursor = memo.cursorWidth();
  // Width and height are compared separately: a need of 190 x 40 gives 190 x 44.
  return QSize(text.width() + margins + cursor, text.height() + margins).expandedTo(QSize(170, 44));
}

// The quick-2D start works in the program folder: its two data folders are made when missing.
void EnsureQuick2DDataFolders() {
  // Globals.ProjectDir must already point to the program folder; FormActivate sets it just before
  // the call.
  for (const char* name : {"/PROCDATA", "/ROHDATA"}) {
    const std::string folder = Globals.ProjectDir + name;
    if (!platform::FolderExists(folder)) platform::CreateFolder(folder);
  }
}

}  // namespace

// The application title must be set before the window is built, because it is read here. LayOutNow
// below needs the central widget from BuildClient, and the centring needs the size set by resize.
TSonvexWin::TSonvexWin(QWidget* parent) : QMainWindow(parent) {
  // The title bar (and so the task bar) shows the application title, which tells the
  // instance slot this program runs in.
  setWindowTitle(platform::FromWin1252(MainWinApplicationTitle()));
  BuildMenus();
  BuildClient();
  resize(527, 328);  // designed client size
  LayOutNow();
  // Opens centred on the screen.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

// The actions are kept in members because FormCreate and ShowModuleLaunchers show and hide them
// later.
void TSonvexWin::BuildMenus() {
  QMenuBar* bar = menuBar();
  Project1 = bar->addMenu(QStringLiteral("&Project"));
  ProjectDir1 = Project1->addAction(QStringLiteral("&ProjectDir"), this, &TSonvexWin::ProjectDir1Click);
  N1 = Project1->addSeparator();
  exit1 = Project1->addAction(QStringLiteral("&Exit"), this, &TSonvexWin::exit1Click);

  modules = bar->addMenu(QStringLiteral("&Modules"));
  N2Ddataanalysis1 = modules->addAction(QStringLiteral("&2D-data-analysis"), this, &TSonvexWin::N2Ddataanalysis1Click);
  CMPvelocityanalysis1 =
      modules->addAction(QStringLiteral("&CMP(1D)-velocity analysis"), this, &TSonvexWin::CMPvelocityanalysis1Click);
  N3Ddatainterpretation1 =
      modules->addAction(QStringLiteral("&3D-datainterpretation"), this, &TSonvexWin::N3Ddatainterpretation1Click);
  modelling1 = modules->addAction(QStringLiteral("&modelling"), this, &TSonvexWin::modelling1Click);
  modelling1->setVisible(false);  // made visible at start-up
  traveltimeanalysis1 =
      modules->addAction(QStringLiteral("&traveltime analysis 2D"), this, &TSonvexWin::traveltimeanalysis1Click);
  seismiccrossholetesting1 = modules->addAction(QStringLiteral("seismic crosshole testing"), this,
                                                &TSonvexWin::seismiccrossholetesting1Click);
  N3Dfixedarray1 = modules->addAction(QStringLiteral("3D-fixed array"), this, &TSonvexWin::N3Dfixedarray1Click);
  Scan3D1 = modules->addAction(QStringLiteral("Scan 3D"), this, &TSonvexWin::Scan3D1Click);

  global1 = bar->addMenu(QStringLiteral("&Global"));
  printer1 = global1->addAction(QStringLiteral("printersetup"), this, &TSonvexWin::printer1Click);
  info1 = global1->addAction(QStringLiteral("info"), this, &TSonvexWin::info1Click);
  fonts1 = global1->addMenu(QStringLiteral("fonts"));
  Textfont1 = fonts1->addAction(QStringLiteral("&Text font"), this, &TSonvexWin::Textfont1Click);
  Numberfont1 = fonts1->addAction(QStringLiteral("&Number font"), this, &TSonvexWin::Numberfont1Click);
  Symbolfont1 = fonts1->addAction(QStringLiteral("&Symbol font"), this, &TSonvexWin::Symbolfont1Click);
  ReportFont1 = fonts1->addAction(QStringLiteral("&ReportFont"), this, &TSonvexWin::ReportFont1Click);
  globalsettings1 = global1->addAction(QStringLiteral("global settings"), this, &TSonvexWin::globalsettings1Click);

  Help1 = bar->addMenu(QStringLiteral("&Help"));
  About1 = Help1->addAction(QStringLiteral("&About"), this, &TSonvexWin::About1Click);
  Content1 = Help1->addAction(QStringLiteral("&Content"), this, &TSonvexWin::Content1Click);

  // Sits directly on the bar and not in a menu, so it stays reachable when FormCreate hides the
  // four menus in the special modes.
  exit3 = bar->addAction(QStringLiteral("&Exit"), this, &TSonvexWin::exit1Click);
}

void TSonvexWin::BuildClient() {
  auto* client = new QWidget(this);
  setCentralWidget(client);
  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The designed 112-pixel column, wider where the font needs it for the button captions.
  SonvexwGroupBox = new QGroupBox(QStringLiteral("Sonvexw_Modules"), client);
  SonvexwGroupBox->setMinimumWidth(112);
  SonvexwGroupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  auto* buttons = new QVBoxLayout(SonvexwGroupBox);
  // Each button gets the same handler as its menu entry, so both ways of starting a module run the
  // same code.
  auto speedButton = [this, buttons](const char* caption, void (TSonvexWin::*handler)()) {
    auto* button = new QToolButton(SonvexwGroupBox);
    button->setText(QString::fromLatin1(caption));
    button->setCheckable(true);  // a toggle of its own: any number may be down
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, handler);
    buttons->addWidget(button);
    return button;
  };
  Button2Ddataanalysis = speedButton("2D-dataanalysis", &TSonvexWin::N2Ddataanalysis1Click);
  ButtonCMPVelAnalysis = speedButton("CMP-vel.analysis", &TSonvexWin::CMPvelocityanalysis1Click);
  Button3Ddatainterpretation = speedButton("3D-datainterpretation", &TSonvexWin::N3Ddatainterpretation1Click);
  ButtonModelling = speedButton("modelling", &TSonvexWin::modelling1Click);
  ButtonTravelTimeAnalysis = speedButton("traveltime analysis", &TSonvexWin::traveltimeanalysis1Click);
  // Takes up the spare height, which keeps the buttons together at the top.
  buttons->addStretch(1);
  layout->addWidget(SonvexwGroupBox);

  Image1 = new QLabel(client);
  Image1->setPixmap(StartPicture());
  Image1->setScaledContents(true);
  Image1->setAlignment(Qt::AlignCenter);
  // The small minimum and the ignored size policy let the picture shrink and grow with the window.
  // Otherwise the label would claim the full 415 x 328 pixels of its pixmap as its smallest size.
  Image1->setMinimumSize(1, 1);
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  layout->addWidget(Image1, 1);

  Borelink_StartBox = new QGroupBox(QStringLiteral("Borelink_StartBox"), client);
  auto* startLayout = new QVBoxLayout(Borelink_StartBox);
  Borelink_2DQuick_Choice = new platform::RadioGroup(QString(), Borelink_StartBox);
  // The order matters: Borelink_2DQuick_ChoiceClick takes index 0 as crosshole mode and every
  // other index as quick 2D.
  Borelink_2DQuick_Choice->SetItems({QStringLiteral("Bore_link"), QStringLiteral("Sonvex2DQuick")});
  connect(Borelink_2DQuick_Choice, &platform::RadioGroup::Clicked, this, &TSonvexWin::Borelink_2DQuick_ChoiceClick);
  startLayout->addWidget(Borelink_2DQuick_Choice);
  startLayout->addStretch(1);
  // Shares the space beside the buttons with Image1. FormCreate shows this box and hides the
  // picture in crosshole mode, so just one of them fills the area.
  Borelink_StartBox->hide();
  layout->addWidget(Borelink_StartBox, 1);

  // Is not part of the layout and stays hidden here; CreateAppPalette uses it for the surface that
  // receives the palette.
  dpb = new platform::PaletteSurfaceWidget(client);
  dpb->hide();

  // Placed over the picture in the bottom-right corner by FormResize.
  Memo1 = new QPlainTextEdit(client);
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QStringLiteral("Sonvex-Win version 10.0\nGPR and seismic data"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Measured from the text and font, so it has to come after setPlainText. The memo belongs to no
  // layout, hence the explicit size.
  Memo1->resize(MemoSizeForText(*Memo1));
  Memo1->raise();

  FontDialog1 = new QFontDialog(this);
}

// Qt normally postpones layout work until events are processed. FormCreate reads widget heights
// straight after changing the window, so both layouts are computed at once here, the outer one
// first because it gives the client area its size.
void TSonvexWin::LayOutNow() {
  for (QLayout* layout : {layout(), centralWidget()->layout()}) {
    layout->invalidate();
    layout->activate();
  }
}

// Also runs in the quick 2D and crosshole modes, where nothing appears: the menu and the group box
// that hold the launchers are hidden there. The last three actions have no button.
void TSonvexWin::ShowModuleLaunchers() {
  const std::pair<QAction*, QToolButton*> launchers[] = {
      {N2Ddataanalysis1, Button2Ddataanalysis},       {CMPvelocityanalysis1, ButtonCMPVelAnalysis},
      {N3Ddatainterpretation1, Button3Ddatainterpretation}, {modelling1, ButtonModelling},
      {traveltimeanalysis1, ButtonTravelTimeAnalysis}};
  for (const auto& [item, button] : launchers) {
    item->setVisible(true);
    button->setVisible(item->isVisible());
  }
  for (QAction* item : {seismiccrossholetesting1, N3Dfixedarray1, Scan3D1}) item->setVisible(true);
}

// Settles the layout for one of three modes, loads defaults and then the stored settings. The
// order is fixed: a default set after the ini file was read would overwrite the user's value.
void TSonvexWin::FormCreate() {
  GlobalState& g = Globals;
  // Height of the window without the picture, chiefly the menu bar. Outside quick 2D it is
  // computed again at the end, when the final layout is known.
  g.MainWindowFrameHeight = height() - Image1->height();
  const bool quick2D = MainWinTitleStartsWith(Quick2DTitle);
  if (quick2D) {
    SonvexwGroupBox->hide();
    // The new height is twice what the window needs besides the picture. If the menu bar takes 22
    // of 328 pixels, the picture has 306 and the window becomes 44 high.
    resize(width() / 2, (height() - Image1->height()) * 2);
    g.Quick2DMode = true;
    setWindowTitle(platform::FromWin1252(MainWinApplicationTitle()));
    for (QMenu* menu : {modules, Project1, global1, Help1}) menu->menuAction()->setVisible(false);
    Memo1->hide();
  } else if (MainWinTitleStartsWith(CrossholeTitle)) {
    SonvexwGroupBox->hide();
    // Room for the choice instead of the picture: with 22 pixels of menu bar and a radio group 60
    // high, the result is 22 + 60 + 30 = 112.
    const int newHeight = height() - Image1->height() + Borelink_2DQuick_Choice->sizeHint().height() + 30;
    g.CrossholeMode = true;
    g.CrossholeProjectTree = false;
    setWindowTitle(platform::FromWin1252(MainWinApplicationTitle()));
    for (QMenu* menu : {modules, Project1, global1, Help1}) menu->menuAction()->setVisible(false);
    Memo1->hide();
    Image1->hide();
    Borelink_StartBox->show();  // fills the client area
    resize(width() / 2, newHeight);
  }
  LayOutNow();
  // The frame is known once the window system framed the window; until then the allowance
  // keeps its start value.
  if (frameGeometry().width() != width()) g.WindowFrameWidth = frameGeometry().width() - width() + 2;

  // Start-up defaults of the global state: the shell's own, then those of the plot engine, the
  // header globals, the screen and the cursor, and the launchers of this window.
  InitGlobalDefaults(platform::ExecutablePath());
  // The global already holds this value, so the call matters for the application, which has to
  // learn it too.
  MainWinSetHelpFile(g.HelpFile);
  ShowModuleLaunchers();
  plot::InstallPlotHeaderServices();
  plot::LoadPalettesAtStartup();
  plot::InitPlotOptionDefaults();
  plot::InitPrintOptionDefaults();
  SetFileHeaderDefaults();
  ReadDisplayCapabilities();
  LoadCustomCursor();

  // Stored settings replace the defaults from above. Applying them needs the colour depth of the
  // screen, so ReadDisplayCapabilities must have run before.
  ReadGlobalIniFile(GlobalIniFilePath());
  ApplyGlobalIniFileSettings(Display.DisplayBitsPerPixel);

  if (!quick2D) {
    g.MainWindowFrameHeight = height() - Image1->height();
    // In crosshole mode the picture is hidden and its height says nothing about the layout, so the
    // box is measured instead. isHidden() also works before the window is shown, when isVisible()
    // would still be false.
    if (!Borelink_StartBox->isHidden()) g.MainWindowFrameHeight = height() - Borelink_StartBox->height();
  }
}

// Runs after every activation of the window, not just the first. Crosshole mode does nothing
// further here, as it waits for the user's choice in the start box.
void TSonvexWin::FormActivate() {
  // A modal window shown from here reactivates this window when it closes.
  if (activating_) return;
  activating_ = true;
  GlobalState& g = Globals;
  // Clears the codes of a start-up file, so that a 2D window opened later does not load it again.
  // While a window opened from here is still shown, the guard above returns first and the codes
  // survive.
  g.StartupImportFormat = 0;
  g.StartupDataFileKind = 0;
  if (g.Quick2DMode) {
    // The 2D window must exist by now; this window moves to its position. FirstActivation is not
    // tested in this branch, so a later activation opens the 2D window again.
    move(analysis::DataAnalysis->pos());
    g.ProjectDir = g.ProgramDir;
    EnsureQuick2DDataFolders();
    g.FirstActivation = false;
    ShowWindowModally(analysis::DataAnalysis);
  } else if (!g.CrossholeMode && g.FirstActivation) {
    // Cleared before the call, so the command line is evaluated once and later activations leave
    // the user alone.
    g.FirstActivation = false;
    OpenStartupFileOrProject();
  }
  activating_ = false;
}

// Turns the extension of the first argument into a code for the 2D window. RD3, for example, sets
// import format 8 and switches the display filters on, while DAT sets data file kind 1 and leaves
// the format at 0.
void TSonvexWin::OpenStartupFileOrProject() {
  struct ImportExtension {
    const char* extension;
    int32_t format;       // import format code
    bool displayFilters;  // dewow and energy decay for raw radar data
  };
  static constexpr ImportExtension imports[] = {
      {"DZT", 1, false}, {"RD3", 8, true},   {"DT1", 5, true},   {"DT", 19, true},
      {"HDR", 14, true}, {"SGY", 20, false}, {"SG2", 21, false},
  };
  GlobalState& g = Globals;
  const std::string file = CommandLineArgument(1);
  const std::string extension = GetFileExtension(file);
  bool displayFilters = false;
  for (const ImportExtension& import : imports) {
    // Compares whole strings, so DT1 does not match the entry DT. The entries differ from each
    // other, so the loop can run on after a hit.
    if (extension == import.extension) {
      g.StartupImportFormat = import.format;
      displayFilters = import.displayFilters;
    }
  }
  if (extension == "DAT") {
    g.StartupDataFileKind = 1;
  } else if (IsNumberedDataExtension(file)) {
    g.StartupDataFileKind = 2;
  }
  // Zero in both codes means that the file was not recognised, and the project dialog opens
  // instead. A new entry in the table therefore needs a format other than 0.
  if (g.StartupImportFormat == 0 && g.StartupDataFileKind == 0) {
    ShowProjectDirectoryDialog(this);
    return;
  }
  if (displayFilters) {
    plot::PlotOptionGlobals& p = plot::PlotGlobals;
    p.Dewow = true;
    p.EnergyDecay = true;
    // Fills in a window length only where none is set; a stored value such as 5 is kept.
    if (p.DewowWindow == 0) p.DewowWindow = 2;
  }
  // The 2D window imports or loads the file when it is shown.
  ShowWindowModally(analysis::DataAnalysis);
}

// Keeps the shared sizes current and the memo in its corner. It tests the title and not
// Quick2DMode; under the quick 2D title the frame height keeps its last value.
void TSonvexWin::FormResize() {
  GlobalState& g = Globals;
  if (!MainWinTitleStartsWith(Quick2DTitle)) {
    g.MainWindowFrameHeight = height() - Image1->height();
    if (!Borelink_StartBox->isHidden()) g.MainWindowFrameHeight = height() - Borelink_StartBox->height();
  }
  g.MainWindowClientHeight = Image1->height();
  const QWidget* client = centralWidget();
  // Coordinates are those of the client area, with 5 pixels left at the right and bottom. A client
  // of 527 x 306 and a memo of 170 x 44 put it at 352, 257.
  Memo1->move(client->width() - Memo1->width() - 5, client->height() - Memo1->height() - 5);
}

void TSonvexWin::FormClose() { WriteGlobalIniFile(); }

// Starts the chosen mode from the start box. Both flags are cleared first, so exactly one is set
// afterwards, even when the user comes back and picks the other entry.
void TSonvexWin::Borelink_2DQuick_ChoiceClick() {
  GlobalState& g = Globals;
  g.CrossholeMode = false;
  g.Quick2DMode = false;
  if (Borelink_2DQuick_Choice->ItemIndex() != 0) {
    g.Quick2DMode = true;
    // From here on the title test in FormResize also sees quick 2D.
    if (platform::Application* application = platform::Application::Current()) application->SetTitle(Quick2DTitle);
    MainWinSetHelpFile(g.ExecutableDir + "/Sonvex2DQuick.CHM");
  } else {
    g.CrossholeMode = true;
    MainWinSetHelpFile(g.ExecutableDir + "/SonvexW.CHM");
  }
  move(analysis::DataAnalysis->pos());
  // Must precede the modal call, which returns only when the 2D window closes.
  g.ProjectDir = g.ProgramDir;
  ShowWindowModally(analysis::DataAnalysis);
  g.FirstActivation = false;
}

void TSonvexWin::ProjectDir1Click() { ShowProjectDirectoryDialog(this); }

// Goes through close() so that closeEvent runs and the settings are written.
void TSonvexWin::exit1Click() { close(); }

void TSonvexWin::printer1Click() {
  // The dialog works on the program's shared printer, so accepted choices outlast this local
  // object. Nothing is printed here, and the result of exec() is not needed.
  QPrintDialog PrinterSetupDialog1(&platform::ProgramPrinter(), this);
  PrinterSetupDialog1.setWindowTitle(QStringLiteral("printersetup"));
  PrinterSetupDialog1.exec();
}

void TSonvexWin::info1Click() { platform::ShowPlainMessage("used memory: " + std::to_string(AllocatedMemoryBytes())); }

// Changes the caller's font in place, and only on acceptance; cancelling leaves it as it was. The
// one dialog serves all four fonts, so it is preset with the current font each time.
void TSonvexWin::ChooseFont(platform::Font& font) {
  FontDialog1->setCurrentFont(platform::ToQFont(font));
  if (FontDialog1->exec() == QDialog::Accepted) platform::CopyQFontInto(FontDialog1->selectedFont(), font);
}

void TSonvexWin::Textfont1Click() { ChooseFont(Globals.TextFont); }
void TSonvexWin::Numberfont1Click() { ChooseFont(Globals.NumberFont); }
void TSonvexWin::Symbolfont1Click() { ChooseFont(Globals.SymbolFont); }
void TSonvexWin::ReportFont1Click() { ChooseFont(Globals.ReportFont); }

void TSonvexWin::About1Click() { ShowAboutBox(this); }

void TSonvexWin::Content1Click() { ShowHelpFile(); }

// Builds a palette from the loaded colour table, stores it with the caller and gives the same
// entries to the surface of dpb. An earlier palette in App_Palette is replaced.
void TSonvexWin::CreateAppPalette(std::optional<platform::TPalette>& App_Palette, int32_t) {
  platform::TPalette palette = platform::TPalette::Create();
  const plot::TColorTable& table = plot::Palettes.ColorTable;
  // Table entries 0 to 235 land on palette indices 10 to 245, so index 100 takes entry 90. Index 0
  // becomes white below; the others keep what Create() gave them.
  for (int i = 10; i <= 245; ++i) {
    palette.LogPalette[i] = {table.Red[i - 10], table.Green[i - 10], table.Blue[i - 10], 1};
  }
  palette.LogPalette[0] = {255, 255, 255, 1};
  App_Palette = palette;
  dpb->DIBSurface().SetPalette(App_Palette->LogPalette);
}

bool TSonvexWin::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // Run after the activation went through, outside the window system's event.
  if (event->type() == QEvent::WindowActivate) {
    // A queued call that arrives while FormActivate still has a modal window open is dropped by
    // its activating_ guard.
    QMetaObject::invokeMethod(this, &TSonvexWin::FormActivate, Qt::QueuedConnection);
  }
  return handled;
}

void TSonvexWin::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

// Writes the settings before the base class handles the event, while the window still exists in
// full.
void TSonvexWin::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

}  // namespace shell
