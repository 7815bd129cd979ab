/*
 * Draws the trace under the cursor, its spectrum, or the traces of a whole file as wiggles, and
 * lines its window up with the 2D data analysis window. ActualizeImage sets the value range in
 * State, prepares the samples for the chosen view and passes them to PlotWiggleWindowTraces, which
 * draws into the picture of Image1. Views that read another file overwrite the shared profile
 * header, so they run under a guard that puts it back. DoAutoSize does the sizing and docking and
 * runs before each drawing, since it can change the picture's size. The colour of the dock box
 * records whether the window lies over the 2D window.
 */
#include "analysis/forms/WiggleWindowForm.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "threed/forms/FixedArray3D_Form.h"

namespace analysis {
namespace {

// The least height of the top panel; it grows to line the image up with the 2D window's.
constexpr int kPanelHeight = 100;
// The image height the window opens with.
constexpr int kImageHeight = 400;

// The position of a text is the view number that the handlers compare with the Wiggle constants,
// so the order must stay in step with them; the two lists below keep the same order for the views
// they share.
const QStringList kViews{QStringLiteral("current trace"), QStringLiteral("ampl.spectrum"),
                         QStringLiteral("phase spectr."), QStringLiteral("2. line")};
const QStringList kQuickViews{QStringLiteral("current trace"), QStringLiteral("ampl. spectrum"),
                              QStringLiteral("phase spectr.")};
const QStringList kCrossholeViews{QStringLiteral("current trace"), QStringLiteral("ampl. spectrum"),
                                  QStringLiteral("phase spectr."), QStringLiteral("2. line"),
                                  QStringLiteral("other channels")};

QCheckBox* CheckBox(QWidget* parent, const char* text, const char* hint) {
  auto* box = new QCheckBox(QString::fromLatin1(text), parent);
  if (hint != nullptr) box->setToolTip(QString::fromLatin1(hint));
  return box;
}

// The label of a file view: the upper-case file name without its folder, 20 characters at most.
std::string FileLabel(const std::string& path) { return shell::ExtractFileNameUpper(path).substr(0, 20); }

// The header and trace header of the profile being worked on, given back when the window has
// read another file.
class CurrentProfileKept {
 public:
  // Copies the whole header and trace header at construction, and the destructor writes them back
  // on each way out of the scope, early returns included. Create it before ReadHeaderQuietly, or
  // the foreign header is what gets kept.
  CurrentProfileKept() : header_(shell::FileHeader), trace_(shell::Traces.TraceHeader) {}
  ~CurrentProfileKept() {
    shell::FileHeader = header_;
    shell::Traces.TraceHeader = trace_;
  }
  // A second guard made by copying would write the same old state back once more at a later time,
  // over whatever had been read in between.
  CurrentProfileKept(const CurrentProfileKept&) = delete;
  CurrentProfileKept& operator=(const CurrentProfileKept&) = delete;

 private:
  shell::FileHeaderGlobals header_;
  shell::TTraceRecord trace_;
};

// Reads the header of the data file `dataFile` into the header globals, the display settings
// kept and no message shown; false when it could not be read.
bool ReadHeaderQuietly(const std::string& dataFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // This already changes the shared header, before anything is read, so even a call that returns
  // false leaves it altered. Both callers rely on a CurrentProfileKept that is alive around the
  // call.
  h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  const bool messages = h.ShowErrorMessages;
  h.ShowErrorMessages = false;
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  // The caller's message setting goes back before the result is tested, so a failed read does not
  // leave messages switched off.
  h.ShowErrorMessages = messages;
  return !h.HeaderReadError;
}

}  // namespace

TWiggleWindowForm::TWiggleWindowForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("act trace"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QFrame(this);
  auto* panel = new QHBoxLayout(Panel1);
  panel->setContentsMargins(4, 2, 4, 2);
  panel->setSpacing(6);
  panel->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  // Two columns: the views over the spectrum scale or the open button (never both shown), and
  // the read-out over the check boxes.
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  RadioGroup1 = new platform::RadioGroup(QString(), Panel1);
  RadioGroup1->SetColumns(2);
  RadioGroup1->SetItems(kViews);
  RadioGroup1->SetItemIndex(0);
  left->addWidget(RadioGroup1);
  auto* below = new QHBoxLayout;
  SpectrumScaleEditLabel = new QLabel(QStringLiteral("frequ.scale"), Panel1);
  SpectrumScaleEdit = new QSpinBox(Panel1);
  // 0 can be entered here, but the value is used as a divisor; ActualizeImage raises it to 1
  // before dividing.
  SpectrumScaleEdit->setRange(0, 1000);
  SpectrumScaleEdit->setValue(1);
  OpenSecondLine = new QPushButton(QStringLiteral("open"), Panel1);
  below->addWidget(SpectrumScaleEditLabel);
  below->addWidget(SpectrumScaleEdit);
  below->addWidget(OpenSecondLine);
  below->addStretch();
  left->addLayout(below);
  left->addStretch();
  panel->addLayout(left);

  auto* right = new QVBoxLayout;
  right->setSpacing(3);
  ListBox1 = new QListWidget(Panel1);
  ListBox1->addItems({QStringLiteral("x"), QStringLiteral("y")});
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int row = ListBox1->fontMetrics().height() + 2;
  ListBox1->setFixedSize(ListBox1->fontMetrics().horizontalAdvance(QStringLiteral("A: -0000000.0")) + 12,
                         2 * row + 2 * ListBox1->frameWidth() + 2);
  right->addWidget(ListBox1);
  auto* checks = new QGridLayout;
  checks->setVerticalSpacing(2);
  checks->setContentsMargins(0, 0, 0, 0);
  AutoSize = CheckBox(Panel1, "AutoSize",
                      "if activated the height of the wiggle image is automatically adapted to the image height of "
                      "the primary line");
  TraceNormalize = CheckBox(Panel1, "normalize", "the trace is normalized to its maximum value");
  SpinButton1 = new platform::UpDownButtons(Panel1);
  SpinButton1->setToolTip(QStringLiteral("increase or decrase the plotscale with deactivated option normalize"));
  ViewSecTrace = CheckBox(Panel1,
                          "sec.trace",
                          "if activated the corresponding trace from the secondary profile will be plotted in addition");
  AutoDock = CheckBox(Panel1, "dock", nullptr);
  // Without a filled background the Window colour that SetAutoDockColor puts into the palette
  // would not be painted behind the box.
  AutoDock->setAutoFillBackground(true);
  checks->addWidget(TraceNormalize, 0, 0);
  checks->addWidget(SpinButton1, 0, 1);
  checks->addWidget(ViewSecTrace, 1, 0);
  checks->addWidget(AutoSize, 0, 2);
  checks->addWidget(AutoDock, 1, 2);
  right->addLayout(checks);
  right->addStretch();
  panel->addLayout(right);
  layout->addWidget(Panel1);

  Image1 = new platform::ImageControl(this);
  // Without tracking, Qt delivers move events only while a mouse button is held, and the x/y
  // read-out would not follow the free mouse.
  Image1->setMouseTracking(true);
  Image1->installEventFilter(this);
  layout->addWidget(Image1, 1);

  SpectrumScaleEditLabel->hide();
  SpectrumScaleEdit->hide();
  OpenSecondLine->hide();
  connect(RadioGroup1, &platform::RadioGroup::Clicked, this, [this] { RadioGroup1Click(); });
  connect(OpenSecondLine, &QPushButton::clicked, this, [this] { OpenSecondLineClick(); });
  // QCheckBox emits clicked for the user's clicks but not for setChecked, so AutoDockClick can
  // tick this box without AutoSizeClick running in addition.
  connect(AutoSize, &QCheckBox::clicked, this, [this] { AutoSizeClick(); });
  connect(AutoDock, &QCheckBox::clicked, this, [this] { AutoDockClick(); });
  connect(TraceNormalize, &QCheckBox::clicked, this, [this] { TraceNormalizeClick(); });
  connect(SpinButton1, &platform::UpDownButtons::Clicked, this, [this](platform::UpDownButton button) {
    button == platform::UpDownButton::Up ? SpinButton1UpClick() : SpinButton1DownClick();
  });
  SetAutoDockColor(platform::clBtnFace);
  const int panelHeight = std::max(kPanelHeight, Panel1->sizeHint().height());
  Panel1->setFixedHeight(panelHeight);
  resize(Panel1->sizeHint().width(), panelHeight + kImageHeight);
}

bool TWiggleWindowForm::DockedOverDataAnalysis() const {
  return AutoDock->isChecked() && autoDockColor_ == platform::clAqua;
}

// The colour is state as well as display: clAqua means that DoAutoSize placed the window over the
// 2D window, clBtnFace that it did not. FormShow, FormClose and AutoDockClick decide by it whether
// the 2D window has to be reset.
void TWiggleWindowForm::SetAutoDockColor(platform::Color color) {
  autoDockColor_ = color;
  QPalette palette = AutoDock->palette();
  palette.setColor(QPalette::Window, QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)));
  AutoDock->setPalette(palette);
}

void TWiggleWindowForm::ResetDataAnalysis() {
  if (DataAnalysis != nullptr && DataAnalysis->isVisible()) DataAnalysis->Reset1Click(DataAnalysis->Reset1);
}

// --- Showing, sizing and docking ----------------------------------------------------------------

void TWiggleWindowForm::FormShow(QObject* Sender) {
  // Anything but the fixed-array window, a null sender included, counts as the 2D window. The flag
  // later selects the window pair in ActualizeImage and shuts off the "2. line" view.
  State.FromFixedArray = Sender != nullptr && Sender == threed::FixedArray3D_Form;
  AutoSize->setVisible(!State.FromFixedArray);
  const AnalysisSettingsState& settings = AnalysisSettings;
  if (settings.WiggleWindowWidth > 0 && settings.WiggleWindowHeight > 0) {
    const QSize room = platform::FormRoomOnScreen(*this);
    resize(std::min(settings.WiggleWindowWidth, room.width()), std::min(settings.WiggleWindowHeight, room.height()));
  }
  // The stored size first, so that the automatic size has the last word.
  if (AutoSize->isChecked()) {
    // The first pass finds out whether the window ends up over the 2D window. If so, the 2D window
    // is reset and a second pass places this one by the images as they then stand.
    DoAutoSize();
    if (autoDockColor_ == platform::clAqua) {
      ResetDataAnalysis();
      DoAutoSize();
    }
  }
  FormResize();
  OpenSecondLine->setVisible(RadioGroup1->ItemIndex() == WiggleSecondLine);
  const int chosen = RadioGroup1->ItemIndex();
  if (shell::Globals.Quick2DMode) {
    if (RadioGroup1->Items() != kQuickViews) RadioGroup1->SetItems(kQuickViews);
    // The quick list has no file views, so a choice left from a longer list could point past its
    // end; the view therefore starts at the current trace.
    RadioGroup1->SetItemIndex(WiggleCurrentTrace);
    ViewSecTrace->hide();
  } else if (shell::Globals.CrossholeMode) {
    if (RadioGroup1->Items() != kCrossholeViews) RadioGroup1->SetItems(kCrossholeViews);
    // Replacing the list may lose the choice, which is why it was read beforehand. An index within
    // the list is set again; anything else, such as -1 for no choice, becomes "other channels".
    RadioGroup1->SetItemIndex(chosen >= 0 && chosen <= WiggleOtherChannels ? chosen : WiggleOtherChannels);
  }
  State.ManualScale = shell::FileHeader.WiggleScale;
}

void TWiggleWindowForm::FormResize() {
  Image1->Picture().SetSize(Image1->width(), Image1->height());
  // The resized picture no longer holds the drawn file, so the key is dropped; otherwise the "2.
  // line" view would take the empty picture for an up-to-date one and skip drawing.
  shownFileView_.reset();
  Image1->update();
}

void TWiggleWindowForm::FormActivate() {
  if (AutoSize->isChecked()) DoAutoSize();
}

void TWiggleWindowForm::AutoSizeClick() { FormActivate(); }

void TWiggleWindowForm::FormClose() {
  // The size is stored before the test for the 2D window, so it is kept even when that window does
  // not exist.
  AnalysisSettings.WiggleWindowWidth = width();
  AnalysisSettings.WiggleWindowHeight = height();
  if (DataAnalysis == nullptr) return;
  DataAnalysis->WiggleWindow1->setChecked(false);
  if (DockedOverDataAnalysis()) ResetDataAnalysis();
}

void TWiggleWindowForm::DoAutoSize() {
  // Each pass starts from "not docked over" and sets clAqua again only in the branch that places
  // the window over the 2D window. A caller that needs the earlier state must read it before
  // calling.
  SetAutoDockColor(platform::clBtnFace);
  const int natural = std::max(kPanelHeight, Panel1->sizeHint().height());
  const TDataAnalysis* host = DataAnalysis;
  if (!AutoSize->isChecked() || host == nullptr || !host->isVisible()) {
    // setFixedHeight sets minimum and maximum alike, so the maximum tells the height now in force;
    // comparing first avoids a new layout on each drawing.
    if (Panel1->maximumHeight() != natural) Panel1->setFixedHeight(natural);
    return;
  }
  // The panel takes up what the 2D window's title bar, menu, tool bar and panels put above its
  // first image, so that the two images' tops line up when both windows' tops do.
  const QWidget* section = host->Images[1];
  // Both distances run from the top of the window's own frame, so they can be compared wherever
  // the windows stand. If the first image starts 180 pixels below its frame and this panel 30
  // below its own, the panel becomes 150 high, unless its natural height is larger.
  const int sectionTopInFrame = section->mapToGlobal(QPoint(0, 0)).y() - host->frameGeometry().top();
  const int panelTopInFrame = Panel1->mapToGlobal(QPoint(0, 0)).y() - frameGeometry().top();
  const int panelHeight = std::max(natural, sectionTopInFrame - panelTopInFrame);
  if (Panel1->maximumHeight() != panelHeight) Panel1->setFixedHeight(panelHeight);
  // Panel plus image height gives the client height: 150 and an image of 500 make 650, cut to the
  // room on the screen if that is less.
  const int clientHeight = std::min(panelHeight + section->height(), platform::FormRoomOnScreen(*this).height());
  if (height() != clientHeight) resize(width(), clientHeight);
  QPoint place(x(), host->frameGeometry().top());
  if (AutoDock->isChecked()) {
    const QRect area = host->screen() != nullptr ? host->screen()->availableGeometry() : QRect();
    // A window not yet shown has no frame to measure, so the usual frame allowance is added to its
    // client width.
    const int frameWidth = isVisible() ? frameGeometry().width()
                                       : width() + platform::WindowFrameAllowance().left() +
                                             platform::WindowFrameAllowance().right();
    // QRect::right() is the last pixel inside, hence the + 1 here and in the test. With a host
    // frame ending at pixel 1199 on a screen 1920 wide, a frame of 500 fits (1200 + 500 = 1700),
    // while one of 800 would reach 2000 and goes over the 2D window instead.
    const int besideLeft = host->frameGeometry().right() + 1;
    if (besideLeft + frameWidth <= area.right() + 1) {
      place.setX(besideLeft);
    } else {
      // Over the 2D window, right of its rightmost image and that image's scroll bar.
      const int32_t windows = plot::PlotGlobals.DataSlotCount;
      const QWidget* rightmost = windows >= 4 ? host->Images[4] : windows == 3 ? host->Images[3] : host->Images[1];
      // With one or two windows the second image may lie below the first; it counts as rightmost
      // only if it is visible and starts further right.
      if (windows <= 2 && host->Images[2]->isVisible() && host->Images[2]->x() > host->Images[1]->x()) {
        rightmost = host->Images[2];
      }
      place.setX(rightmost->mapToGlobal(QPoint(rightmost->width(), 0)).x() + host->VerScrollBars[1]->width() + 10);
      SetAutoDockColor(platform::clAqua);
    }
  }
  // With docking off only the top edge is aligned and x stays as it was. Moving only on a real
  // difference keeps the repeated calls from disturbing the window.
  if (pos() != place) move(place);
}

void TWiggleWindowForm::AutoDockClick() {
  // The colour must be read before the next line clears it: it tells whether the window was lying
  // over the 2D window, which then has to be reset, also when docking is being switched off.
  if (autoDockColor_ == platform::clAqua) ResetDataAnalysis();
  SetAutoDockColor(platform::clBtnFace);
  if (!AutoDock->isChecked()) return;
  // DoAutoSize returns early unless this box is ticked, so docking needs automatic sizing switched
  // on.
  AutoSize->setChecked(true);
  DoAutoSize();
  if (autoDockColor_ == platform::clAqua) {
    ResetDataAnalysis();
    // The 2D window's images have made room: the window follows their new right edge.
    DoAutoSize();
  }
}

// --- View choice, file and scale ----------------------------------------------------------------

void TWiggleWindowForm::RadioGroup1Click() {
  ViewSecTrace->setVisible(!shell::Globals.Quick2DMode);
  SpectrumScaleEdit->hide();
  SpectrumScaleEditLabel->hide();
  const int view = RadioGroup1->ItemIndex();
  // The fixed-array window has no second line to show; the choice jumps back to the current trace
  // and nothing is drawn here.
  if (view == WiggleSecondLine && State.FromFixedArray) {
    RadioGroup1->SetItemIndex(WiggleCurrentTrace);
    return;
  }
  OpenSecondLine->setVisible(view == WiggleSecondLine);
  if (view == WiggleAmplitudeSpectrum) {
    SpectrumScaleEdit->show();
    SpectrumScaleEditLabel->show();
    ViewSecTrace->hide();
  }
  // The panel takes its height for the controls the view shows, the picture the size the panel
  // leaves it, both now rather than at the next drawing (which would blank the picture again),
  // and the view chosen is drawn at once.
  Panel1->layout()->activate();
  DoAutoSize();
  layout()->activate();
  if (!State.FromFixedArray && DataAnalysis != nullptr) DataAnalysis->WiggleWindowRefollow();
}

void TWiggleWindowForm::OpenSecondLineClick() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "all data|*.??t";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled dialog leaves the earlier file name and picture as they are.
  if (chosen.empty()) return;
  OpenFileDialog1FileName = chosen.front();
  // In the "2. line" view the sample buffer passed here is not read; the traces come from the file
  // just named, over the value range that State still holds from the last ActualizeImage.
  PlotWiggleWindowTraces(shell::Traces.TraceBuffer, false, FileLabel(OpenFileDialog1FileName), 0, 1, true);
}

void TWiggleWindowForm::SpinButton1DownClick() {
  // Each step is a fifth of the present value, so down and up do not cancel out: 1.0 goes down to
  // 0.8 and up again to 0.96.
  State.ManualScale -= 0.2F * State.ManualScale;
  Redraw();
}

void TWiggleWindowForm::SpinButton1UpClick() {
  State.ManualScale += 0.2F * State.ManualScale;
  Redraw();
}

void TWiggleWindowForm::TraceNormalizeClick() {
  // The manual scale is for traces that are not normalized, so its buttons disappear while the box
  // is ticked.
  SpinButton1->setVisible(!TraceNormalize->isChecked());
  Redraw();
}

void TWiggleWindowForm::Redraw() {
  // PlotWiggleWindowTraces takes its samples by non-const reference. Drawing from a copy keeps
  // lastSamples_ as the trace stood before drawing, so repeated redraws start from the same
  // values. In the file views the samples are ignored and the file is read again.
  redrawn_ = lastSamples_;
  PlotWiggleWindowTraces(redrawn_, lastSpectrum_, "", 0, 1, true);
}

void TWiggleWindowForm::Image1MouseMove(int32_t X, int32_t Y) {
  const auto lines = WiggleReadOut(State, RadioGroup1->ItemIndex(), X, Y);
  // Without a read-out for this point the two rows keep their last texts.
  if (!lines) return;
  for (int i = 0; i < 2; ++i) ListBox1->item(i)->setText(QString::fromStdString((*lines)[static_cast<size_t>(i)]));
}

// --- Drawing --------------------------------------------------------------------------------------

void TWiggleWindowForm::ActualizeImage(float YStart, float YEnd, float CursorTime, int32_t ActWindow) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  int32_t other = 0;
  bool secondPossible = false;
  if (State.FromFixedArray) {
    // The fixed-array windows are numbered 10 and 11, the 2D pair 1 and 2; `other` is the partner
    // whose file supplies the second trace. Window 11 gives 10 and window 1 gives 2.
    other = ActWindow == 11 ? 10 : 11;
    secondPossible = true;
  } else {
    other = ActWindow == 2 ? 1 : 2;
    secondPossible = plot::PlotGlobals.ShowSecondLine;
  }
  switch (RadioGroup1->ItemIndex()) {
    case WiggleCurrentTrace:
      // Range, origin, increment and sample count must be in State before the plot call, which
      // draws no trace when the range is empty or the increment is not above 0.
      State.FirstValue = YStart;
      State.LastValue = YEnd;
      State.Origin = static_cast<float>(h.StartTime);
      State.Increment = h.TimeIncrement;
      State.SampleCount = h.NumberOfSamples;
      PlotWiggleWindowTraces(shell::Traces.TraceBuffer, false, "act.trace", CursorTime, ActWindow, true);
      if (secondPossible && ViewSecTrace->isChecked() && !h.DataFileNames[static_cast<size_t>(other)].empty()) {
        // This has to follow the first plot: that one clears the picture, the second trace is laid
        // over it without clearing.
        DrawSecondTrace(other, CursorTime);
      }
      break;
    case WiggleAmplitudeSpectrum:
    case WigglePhaseSpectrum: {
      const bool phase = RadioGroup1->ItemIndex() == WigglePhaseSpectrum;
      // When no spectrum can be formed the previous picture stays as it is.
      if (!TraceSpectrumInWindow(shell::Traces.TraceBuffer, spectrum_, phase, YStart, YEnd, State)) break;
      if (!phase) {
        if (SpectrumScaleEdit->value() < 1) SpectrumScaleEdit->setValue(1);
        // A larger scale shows a smaller part of the axis over the full picture: an end value of
        // 1000 with a scale of 4 becomes 250.
        State.LastValue /= static_cast<float>(SpectrumScaleEdit->value());
      }
      PlotWiggleWindowTraces(spectrum_, true, phase ? "phase spectrum" : "ampl. spectrum", CursorTime, ActWindow, true);
      break;
    }
    case WiggleSecondLine:
      State.FirstValue = YStart;
      State.LastValue = YEnd;
      // The line's traces do not follow the cursor: its picture stays while it shows the same.
      DoAutoSize();
      if (shownFileView_ && *shownFileView_ == FileViewKeyNow(ActWindow)) break;
      PlotWiggleWindowTraces(shell::Traces.TraceBuffer, false, FileLabel(OpenFileDialog1FileName), 0, ActWindow, true);
      break;
    case WiggleOtherChannels:
      State.FirstValue = YStart;
      State.LastValue = YEnd;
      OpenFileDialog1FileName = shell::Globals.ProjectDir + "/dummy.dat";
      PlotWiggleWindowTraces(shell::Traces.TraceBuffer, false, FileLabel(OpenFileDialog1FileName), CursorTime,
                             ActWindow, true);
      // The second file is drawn with `clear` false so that it joins the first in the same
      // picture.
      if (plot::PlotGlobals.DataSlotCount > 1 && plot::PlotGlobals.ShowSecondLine && ViewSecTrace->isChecked()) {
        OpenFileDialog1FileName = shell::Globals.ProjectDir + "/dummyda1.dat";
        PlotWiggleWindowTraces(shell::Traces.TraceBuffer, false, FileLabel(OpenFileDialog1FileName), CursorTime,
                               other, false);
      }
      break;
    default:
      break;
  }
}

void TWiggleWindowForm::DrawSecondTrace(int32_t otherWindow, float cursorTime) {
  // Lives until the end of the method, so the plot call at the bottom still sees the second file's
  // header and the profile's own comes back after it.
  const CurrentProfileKept kept;
  const std::string& dataFile = shell::FileHeader.DataFileNames[static_cast<size_t>(otherWindow)];
  fileTrace_.fill(0);
  if (!ReadHeaderQuietly(dataFile)) return;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFile)) return;
  const int32_t trace = CursorReadOut.ReadOutTraceNo;
  bool read = false;
  // The cursor's trace number belongs to the primary profile and may lie beyond the end of the
  // second one; then nothing is read or drawn. Trace numbers start at 1 and records at 0, so trace
  // 1 is record 0.
  if (trace >= 1 && trace <= shell::FileHeader.NumberOfTraces) {
    shell::SeekRecord64(file, trace - 1);
    read = shell::ReadTrace(file, fileTrace_, shell::FileHeader.NumberOfSamples);
  }
  file.Close();
  file.ClearIoResult();
  if (!read) return;
  // The second file may start at another time or be sampled differently, so its own values replace
  // the primary's before it is drawn. They are set after a successful read, so a failure leaves
  // State alone.
  State.Origin = static_cast<float>(shell::FileHeader.StartTime);
  State.Increment = shell::FileHeader.TimeIncrement;
  State.SampleCount = shell::FileHeader.NumberOfSamples;
  PlotWiggleWindowTraces(fileTrace_, false, "act.trace", cursorTime, otherWindow, false);
}

TWiggleWindowForm::FileViewKey TWiggleWindowForm::FileViewKeyNow(int32_t window) const {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The file stamp makes a file rewritten under the same name count as new. Normalizing and the
  // manual scale are not in the key because their handlers redraw at once through Redraw.
  return {OpenFileDialog1FileName, platform::FileStampOf(OpenFileDialog1FileName),
          State.FirstValue,        State.LastValue,
          Image1->Picture().Width(), Image1->Picture().Height(),
          window,                  g.AGCGain,
          g.EnergyDecay};
}

float TWiggleWindowForm::PlotWiggleWindowTraces(shell::SampleArray& samples, bool spectrum, const std::string& label,
                                                float cursorTime, int32_t window, bool clear) {
  // Sizing comes before the canvas is fetched, as it can give the picture a new size. The key is
  // dropped next and set again only after the "2. line" view has been drawn, so no other picture
  // can pass for it.
  DoAutoSize();
  shownFileView_.reset();
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  const int view = RadioGroup1->ItemIndex();
  DrawWiggleBackground(canvas, label, clear, view == WiggleCurrentTrace);
  float largest = 0;
  if (view == WiggleSecondLine || view == WiggleOtherChannels) {
    bool drawn = false;
    {
      // The inner block ends the guard right after the file traces, so the profile's header is
      // back before the key is stored and the cursor line drawn.
      const CurrentProfileKept kept;
      drawn = DrawFileTraces(canvas, window, clear, largest);
    }
    if (drawn && view == WiggleSecondLine) shownFileView_ = FileViewKeyNow(window);
    if (drawn && view == WiggleOtherChannels) DrawWiggleCursorLine(canvas, State, cursorTime);
  } else {
    if (clear) {
      // Only a drawing that clears is remembered. A second trace laid over it is not, so Redraw
      // repeats the primary trace or spectrum.
      lastSamples_ = samples;
      lastSpectrum_ = spectrum;
    }
    if (State.FirstValue < State.LastValue && State.Increment > 0) {
      // A single trace is one column, so it gets the width worked out for a column count of 1.
      State.ColumnWidth = WiggleColumnWidth(canvas.Width(), 1);
      const WiggleColumn column{.Column = 1,
                                .Spectrum = spectrum,
                                .Normalize = TraceNormalize->isChecked(),
                                .FileView = false,
                                .Clear = clear,
                                .Window = window};
      if (const std::optional<float> max = DrawWiggleColumn(canvas, samples, State, column)) {
        largest = *max;
        if (view == WiggleCurrentTrace) DrawWiggleCursorLine(canvas, State, cursorTime);
      }
    }
  }
  Image1->update();
  return largest;
}

bool TWiggleWindowForm::DrawFileTraces(platform::Canvas& canvas, int32_t window, bool clear, float& largest) {
  const std::string& dataFile = OpenFileDialog1FileName;
  // The header read here replaces the shared one and stays in place on return; the caller's guard
  // restores it.
  if (dataFile.empty() || !ReadHeaderQuietly(dataFile)) return false;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFile)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  State.ColumnCount = h.NumberOfTraces;
  State.Origin = static_cast<float>(h.StartTime);
  State.Increment = h.TimeIncrement;
  State.SampleCount = h.NumberOfSamples;
  const int32_t traces = State.ColumnCount;
  bool drawn = false;
  if (State.FirstValue < State.LastValue && State.Increment > 0 && traces > 0) {
    State.ColumnWidth = WiggleColumnWidth(canvas.Width(), traces);
    // With more traces than the picture can give a column each, the file is closed before the
    // message appears and the view falls back to the current trace, so the next drawing does not
    // fail the same way.
    if (State.ColumnWidth < 1) {
      file.Close();
      platform::ShowError("window too small for secondary file");
      RadioGroup1->SetItemIndex(WiggleCurrentTrace);
      return false;
    }
    drawn = true;
    for (int32_t j = 1; j <= traces && drawn; ++j) {
      // Traces are read one after another from the start of the file, without seeking. A read that
      // fails ends the loop with `drawn` unchanged, so columns already drawn stay; a column that
      // cannot be drawn turns the result to false.
      if (!shell::ReadTrace(file, fileTrace_, h.NumberOfSamples)) break;
      const WiggleColumn column{.Column = j,
                                .Spectrum = false,
                                .Normalize = TraceNormalize->isChecked(),
                                .FileView = true,
                                .Clear = clear,
                                .Window = window};
      const std::optional<float> max = DrawWiggleColumn(canvas, fileTrace_, State, column);
      drawn = max.has_value();
      if (max) largest = *max;
    }
  }
  file.Close();
  file.ClearIoResult();
  return drawn;
}

// --- Events ---------------------------------------------------------------------------------------

void TWiggleWindowForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for instance after restoring a minimised
  // window; they must not apply the stored size and view choice again.
  if (!event->spontaneous()) FormShow(DataAnalysis);
}

void TWiggleWindowForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

bool TWiggleWindowForm::event(QEvent* event) {
  // Returning to the window lines it up again, since the 2D window may have been moved or resized
  // in the meantime.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

bool TWiggleWindowForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1) {
    // The control already has its new size when the resize event arrives, so FormResize can take
    // it directly. The event is then passed on, so the control still handles it itself.
    if (event->type() == QEvent::Resize) FormResize();
    if (event->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      Image1MouseMove(p.x(), p.y());
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace analysis
