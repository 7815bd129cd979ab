/*
 * Runs a movie recording as a small state machine kept in four checkable buttons: MPEGRecord down
 * means a recording is on, MPEGPlay down means arriving pictures are added. Hosts sit in the
 * shared table MovieHosts, one slot for a kind; the recorder asks them for slides through
 * TakeSlide and receives the pictures in RecordSlide. The first picture after Record opens actMpg_
 * at its size, later ones go through AddSlide, and movieFile_ takes the output. The order is
 * Begin, Open, slides, Close, Finish; Abandon stands in for the last two when no movie was opened.
 */
#include "analysis/forms/CreateMPEGFile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/forms/BitmapToolsQt.h"
#include "shell/state/ShellState.h"
#include "threed/forms/ThreeDFormsState.h"

namespace analysis {
namespace {

// The copy tolerance of the P-pictures' macroblocks.
constexpr int32_t kMovieTolerance = 2000;

QToolButton* ToggleButton(QWidget* parent, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(true);
  return button;
}

// A movie name names a file in the project folder, never a path.
bool IsPlainFileName(const std::string& name) {
  // A ".." is refused anywhere in the name, not just as a folder step: "line7" passes, "sub/line7"
  // and "a..b" do not.
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// `picture` as 32-bit pixels on whole macroblocks, the added rows and columns white.
QImage OnWholeMacroblocks(const QImage& picture) {
  const int width = MovieSideOf(picture.width());
  const int height = MovieSideOf(picture.height());
  // RGB32 gives the 32 bits a pixel that AddSlide states in its MpegBitmap, so the conversion is
  // needed even when the size already fits.
  QImage slide = picture.convertToFormat(QImage::Format_RGB32);
  if (width == slide.width() && height == slide.height()) return slide;
  QImage enlarged(width, height, QImage::Format_RGB32);
  enlarged.fill(Qt::white);
  // The painter is a temporary and ends with this statement; a painter still active on the image
  // when it is returned would keep it in use.
  QPainter(&enlarged).drawImage(0, 0, slide);
  return enlarged;
}

// Unregisters its host when its owner goes.
class MovieHostRegistration : public QObject {
 public:
  MovieHostRegistration(QObject& owner, MovieHostKind kind) : QObject(&owner), kind_(kind) {}
  ~MovieHostRegistration() override { MovieHostOf(kind_) = {}; }

 private:
  MovieHostKind kind_;
};

}  // namespace

void RegisterMovieHost(QObject& owner, MovieHostKind kind, MovieHost host) {
  MovieHostOf(kind) = std::move(host);
  // Not a leak: the registration is a child of `owner`, whose destruction deletes it and so
  // empties the slot, which keeps the host's functions from being called after the owner is gone.
  // A second registration of the same kind replaces the first host.
  new MovieHostRegistration(owner, kind);
}

TCreateMPEGFile::TCreateMPEGFile(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("CreateMPEGFile"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(4, 4, 4, 4);
  rows->setSpacing(4);

  auto* buttons = new QHBoxLayout;
  MPEGRecord = ToggleButton(this, "record", "if activated the recording of the MPEG-file is started");
  MPEGPlay = ToggleButton(this, "play", "if activated each new slide will be added to the MPEG-movie");
  MPEGPause = ToggleButton(this, "pause", "if activated the recording is interrupted");
  MPEGStop = ToggleButton(this, "stop", "stops the recording and closes the MPEG-file");
  for (QToolButton* button : {MPEGRecord, MPEGPlay, MPEGPause, MPEGStop}) buttons->addWidget(button);
  buttons->addStretch();
  rows->addLayout(buttons);

  auto* name = new QHBoxLayout;
  MPEGFileNameLabel = new QLabel(QStringLiteral("filename: "), this);
  MPEGFileNameEdit = new QLineEdit(this);
  MPEGFileNameEdit->setToolTip(QStringLiteral("enter the filename of the MPEG-file without extension"));
  name->addWidget(MPEGFileNameLabel);
  name->addWidget(MPEGFileNameEdit, 1);
  rows->addLayout(name);

  MPEGFrequency = new platform::RadioGroup(QStringLiteral("frequency"), this);
  MPEGFrequency->SetItems({"24 Hz", "12 Hz", "8 Hz", "4 Hz", "2 Hz", "1 Hz"});
  MPEGFrequency->SetColumns(2);
  MPEGFrequency->SetItemIndex(2);
  MPEGFrequency->setToolTip(QStringLiteral("enter the frequency for the movie"));
  rows->addWidget(MPEGFrequency);

  auto* quality = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("quality"), this);
  tbQuant = new QSlider(Qt::Horizontal, this);
  tbQuant->setRange(0, 7);
  tbQuant->setTickPosition(QSlider::TicksBelow);
  tbQuant->setTickInterval(1);
  tbQuant->setPageStep(1);
  tbQuant->setValue(1);
  tbQuant->setToolTip(QStringLiteral("allows to either increase the quality or to increase the compression "));
  Label2 = new QLabel(QStringLiteral("compr."), this);
  quality->addWidget(Label1);
  quality->addWidget(tbQuant, 1);
  quality->addWidget(Label2);
  rows->addLayout(quality);

  auto* slide = new QHBoxLayout;
  MPEGActSlideLabel = new QLabel(QStringLiteral("act slide: "), this);
  MPEGActSlide = new QSpinBox(this);
  // A spin box stops at 99 by default and setValue clamps to the range. AddSlide uses this value
  // as its slide counter, so the range has to be wide open.
  MPEGActSlide->setRange(0, INT_MAX);
  MPEGActSlide->setReadOnly(true);
  MPEGActSlide->setButtonSymbols(QAbstractSpinBox::NoButtons);
  slide->addWidget(MPEGActSlideLabel);
  slide->addWidget(MPEGActSlide, 1);
  rows->addLayout(slide);

  MJPEGOnly = new QCheckBox(QStringLiteral("MJPEG"), this);
  MJPEGOnly->setToolTip(QStringLiteral(
      "if deactivated an additonal encoding is used resulting in about 50 % higher compression"));
  MJPEGOnly->setChecked(true);
  MPEGTotalScreen = new QCheckBox(QStringLiteral("total screen"), this);
  MPEGGpsMap = new QCheckBox(QStringLiteral("use GPS map"), this);
  MPEGGpsMap->hide();
  for (QCheckBox* box : {MJPEGOnly, MPEGTotalScreen, MPEGGpsMap}) rows->addWidget(box);

  SetButtonsIdle();
  // The handlers hang on clicked, not toggled: setChecked does not emit clicked, so SetButtonsIdle
  // and the handlers can move the buttons without setting each other off.
  connect(MPEGRecord, &QToolButton::clicked, this, [this] { MPEGRecordClick(); });
  connect(MPEGPlay, &QToolButton::clicked, this, [this] {
    if (MPEGPlay->isChecked()) {
      MPEGPause->setChecked(false);
      MPEGStop->setChecked(false);
    }
    MPEGPlayClick();
  });
  connect(MPEGPause, &QToolButton::clicked, this, [this] { MPEGPauseClick(); });
  connect(MPEGStop, &QToolButton::clicked, this, [this] { MPEGStopClick(); });
  adjustSize();
}

TCreateMPEGFile::~TCreateMPEGFile() {
  // A recording that is still running when the program ends keeps its slides.
  if (actMpg_ != nullptr && actMpg_->IsOpen()) {
    actMpg_->Close();
    movieFile_.Finish();
  }
  // A newer recorder may already have taken the global pointer; it is cleared only while it still
  // names this window.
  if (CreateMPEGFile == this) CreateMPEGFile = nullptr;
}

void TCreateMPEGFile::SetButtonsIdle() {
  for (QToolButton* button : {MPEGRecord, MPEGPlay, MPEGPause, MPEGStop}) button->setChecked(false);
  // Record stays enabled because it is the way into a recording; the other three are enabled by
  // MPEGRecordClick once the file has been created.
  for (QToolButton* button : {MPEGPlay, MPEGPause, MPEGStop}) button->setEnabled(false);
}

void TCreateMPEGFile::MPEGRecordClick() {
  if (!MPEGRecord->isChecked()) {
    MPEGStopClick();
    return;
  }
  const std::string name = platform::ToWin1252(MPEGFileNameEdit->text());
  if (name.empty()) {
    MPEGRecord->setChecked(false);
    return;
  }
  if (!IsPlainFileName(name)) {
    MPEGRecord->setChecked(false);
    platform::ShowError("the filename must not contain a folder: " + name);
    return;
  }
  // Until Begin has succeeded each failure just releases the button again: nothing has been opened
  // yet, so MPEGStopClick with its closing of the window is not needed.
  const std::string error = movieFile_.Begin(platform::JoinPath(shell::Globals.ProjectDir, name + ".mpg"));
  if (!error.empty()) {
    MPEGRecord->setChecked(false);
    platform::ShowError(error);
    return;
  }
  for (QToolButton* button : {MPEGPlay, MPEGPause, MPEGStop}) button->setEnabled(true);
  actMpg_ = std::make_unique<TMpeg>();
  // The first slide comes from the host that opened the recorder: its first picture opens the
  // movie, the second is the first slide.
  for (MovieHost& host : MovieHosts) {
    if (!host.ItemChecked || !host.ItemChecked()) continue;
    host.TakeSlide();
    // With Play still up, the picture handed over by TakeSlide makes RecordSlide open the movie.
    // If that fails the recording is stopped, which releases Record, and this button is the sign
    // of it here.
    if (!MPEGRecord->isChecked()) return;  // the movie could not be opened
    MPEGPlay->setChecked(true);
    host.TakeSlide();
    return;
  }
}

void TCreateMPEGFile::MPEGStopClick() {
  std::string message;
  if (actMpg_ != nullptr && actMpg_->IsOpen()) {
    actMpg_->Close();
    message = movieFile_.Finish();
  } else {
    movieFile_.Abandon();
  }
  MPEGActSlide->setValue(0);
  // The buttons must be up before close(): closeEvent calls MPEGStopClick while Record is down,
  // and would enter it a second time.
  SetButtonsIdle();
  for (MovieHost& host : MovieHosts) {
    if (host.UncheckItem) host.UncheckItem();
  }
  close();
  // The message waits until the recording state is reset and the window closed, so the error box
  // does not stand over a half-ended recording.
  if (!message.empty()) platform::ShowError(message);
}

void TCreateMPEGFile::MPEGPlayClick() {
  if (!MPEGRecord->isChecked()) MPEGPlay->setChecked(false);
}

void TCreateMPEGFile::MPEGPauseClick() {
  // Releasing Pause does not resume the recording. Play has to be pressed for that, and its click
  // handler releases Pause.
  if (!MPEGPause->isChecked()) return;
  MPEGPlay->setChecked(false);
  MPEGStop->setChecked(false);
}

void TCreateMPEGFile::FormActivate() {
  bool totalScreen = false;
  for (const MovieHost& host : MovieHosts) {
    totalScreen = totalScreen || (host.CanRecordTotalScreen && host.ItemChecked && host.ItemChecked());
  }
  // Disabling the box does not uncheck it, so RecordSlide asks for CanRecordTotalScreen again
  // before it captures the screen.
  MPEGTotalScreen->setEnabled(totalScreen);
  // The 3D window keeps its xyz-cuts view when it is activated again after the recorder.
  threed::Analysis3D.ActiveWindowCode = 44;
}

void TCreateMPEGFile::FormShow(MovieHostKind host) {
  MPEGGpsMap->setVisible(MovieHostOf(host).ShowsGpsMapOption);
  adjustSize();
}

void TCreateMPEGFile::RecordSlide(QImage picture, MovieHostKind host) {
  if (!MPEGRecord->isChecked() || actMpg_ == nullptr) return;
  if (MPEGTotalScreen->isChecked() && MovieHostOf(host).CanRecordTotalScreen) plot::CaptureScreenToBitmap(picture);
  const QImage slide = OnWholeMacroblocks(picture);
  if (MPEGPlay->isChecked()) {
    if (!AddSlide(slide)) StopThroughHost(host);
    return;
  }
  // The movie is open but Play is up, so the picture is dropped. Opening again here would start a
  // new movie in the middle of the recording.
  if (actMpg_->IsOpen()) return;  // paused
  // The movie is opened at the 24 Hz base whatever the frequency group says; the chosen frequency
  // enters in AddSlide, through Keep after each slide. Size and quantisation are fixed here for
  // the whole movie, so moving the slider later has no effect on it.
  const std::string error = actMpg_->Open(slide.width(), slide.height(), MovieQuantization(tbQuant->value()),
                                          kMovieTolerance, TBaseFrequency::bf24hz, movieFile_.Sink());
  if (!error.empty()) {
    platform::ShowError(error);
    StopThroughHost(host);
    return;
  }
  movieFile_.SlideEnded(*actMpg_);
}

bool TCreateMPEGFile::AddSlide(const QImage& slide) {
  const MpegBitmap bitmap{slide.width(), slide.height(), 32, slide.constBits(), slide.bytesPerLine()};
  const int32_t count = MPEGActSlide->value();
  bool error = false;
  // The condition groups as (count % 10 == 0 || MJPEG) ? I : P. The counter starts at 0, so
  // without "MJPEG" slides 0, 10 and 20 are I-pictures and those between are P-pictures. The first
  // has to be an I-picture, since a P-picture is coded from an earlier one.
  const std::string text = count % 10 == 0 || MJPEGOnly->isChecked() ? actMpg_->AddIImage(bitmap, error)
                                                                     : actMpg_->AddPImage(bitmap, error);
  if (!text.empty()) platform::ShowError(text);
  if (!text.empty() || error) return false;
  // The counter moves on only after the writer has accepted the slide, which keeps the rhythm of
  // ten in step with the movie.
  MPEGActSlide->setValue(count + 1);
  actMpg_->Keep(MovieKeepCount(MPEGFrequency->ItemIndex()));
  movieFile_.SlideEnded(*actMpg_);
  return !movieFile_.Failed();
}

void TCreateMPEGFile::StopThroughHost(MovieHostKind host) {
  const MovieHost& h = MovieHostOf(host);
  // A host may bring its own way of stopping; without one the recorder stops itself.
  if (h.StopRecording) {
    h.StopRecording();
  } else {
    MPEGStopClick();
  }
}

void TCreateMPEGFile::closeEvent(QCloseEvent* event) {
  if (MPEGRecord->isChecked()) MPEGStopClick();
  for (MovieHost& host : MovieHosts) {
    if (host.UncheckItem) host.UncheckItem();
  }
  QWidget::closeEvent(event);
}

void TCreateMPEGFile::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt sends ActivationChange for losing the activation as well; isActiveWindow keeps just the
  // gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

}  // namespace analysis
