// The web map window's controls, their layout and the events that reach its handlers.
#include "maps/forms/GPSMapForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "maps/forms/MapSpinEdit.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/qt/TrackBar.h"
#include "shell/numeric/Utm.h"

namespace maps {

namespace {

// The map's area in the form's design, pixels.
constexpr int kMapDesignWidth = 900;
// Both sizes serve as the map widget's minimum; its column takes the stretch of the layout, so the
// map grows with the window but never goes below them.
constexpr int kMapDesignHeight = 420;
// Width of the column of read-outs and files beside the map.
constexpr int kSideWidth = 210;

// The box becomes a child of `parent`, so Qt deletes it together with its parent and the form can
// hold a plain pointer. A new QCheckBox starts unticked, so an option that must begin ticked has
// to be set after this call.
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// With `toggle` the button keeps a pressed state that isChecked() reports, as showotherlinesClick
// needs to tell switching on from switching off; without it a click is a plain command.
QToolButton* NewButton(QWidget* parent, const char* name, const char* caption, bool toggle = false) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setCheckable(toggle);
  return button;
}

// The three numbers are easily swapped: lower limit, upper limit, then start value. For instance,
// 10, 1000, 500 starts at 500 within 10..1000.
MapSpinEdit* NewSpinEdit(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* edit = new MapSpinEdit(minimum, maximum, value, parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QLineEdit* NewReadOut(QWidget* parent, const char* name, int characters) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  // The width is estimated from the digit 0 in the current font plus 12 pixels for frame and
  // margins: 13 characters give 13 zero widths + 12. It is a minimum only, so the layout may make
  // the field wider.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 12);
  return edit;
}

// A row of controls, each caption text becoming a label before the control that follows it.
QHBoxLayout* Row(std::initializer_list<QWidget*> controls) {
  // The row is made without a parent, so the caller has to add it to another layout, which then
  // owns it. The controls already have their parents; the row only places them, in list order.
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  for (QWidget* control : controls) row->addWidget(control);
  return row;
}

QLabel* Caption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

// The palette's text colour is the only place where a line colour is kept: LineColorOf reads it
// back through here for each line drawn, so restyling a colour button's text also changes its
// lines.
platform::Color ButtonColor(const QToolButton& button) {
  const QColor color = button.palette().color(QPalette::ButtonText);
  return platform::RgbColor(color.red(), color.green(), color.blue());
}

void SetButtonColor(QToolButton& button, platform::Color color) {
  QPalette palette = button.palette();
  // Without a colour group, setColor sets the active, inactive and disabled colours alike.
  // ButtonColor therefore reads the same colour back whether or not the window has the focus or
  // the button is enabled.
  palette.setColor(QPalette::ButtonText,
                   QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)));
  button.setPalette(palette);
}

// The order of the three steps matters. Arranging and connecting use the control pointers, which
// have no value before CreateControls, and connecting last keeps the start values set there, such
// as the map service and the zoom, from running handlers on a half-built form.
TGPSMapForm::TGPSMapForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("GPSMapForm"));
  CreateControls();
  ArrangeControls();
  ConnectHandlers();
}

TGPSMapForm::~TGPSMapForm() {
  // The shared pointer is cleared only if it refers to this form, so destroying another instance
  // leaves the registered one reachable.
  if (GPSMapForm == this) GPSMapForm = nullptr;
}

void TGPSMapForm::CreateControls() {
  TMSFNCMaps1 = new platform::TileMapWidget(this);
  TMSFNCMaps1->setObjectName(QStringLiteral("TMSFNCMaps1"));
  TMSFNCMaps1->SetService(platform::MapService::OpenLayers);
  // Only a start value: ResetPosition replaces both the default and the centre coordinate once it
  // has a valid centre.
  TMSFNCMaps1->SetDefaultCoordinate({1.0, 1.0});
  TMSFNCMaps1->SetZoomLevel(15.0);
  TMSFNCMaps1->setMinimumSize(kMapDesignWidth, kMapDesignHeight);
  // The picture takes the map's place while the map is hidden.
  QSizePolicy keepPlace = TMSFNCMaps1->sizePolicy();
  // A hidden widget normally gives up its room in the layout; the rows around the map would then
  // move as soon as the picture replaced it.
  keepPlace.setRetainSizeWhenHidden(true);
  TMSFNCMaps1->setSizePolicy(keepPlace);
  Image1 = new platform::ImageControl(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Without tracking, Qt reports mouse moves only while a button is held down, and eventFilter
  // could not follow the pointer over the picture.
  Image1->setMouseTracking(true);
  Image1->hide();
  Image1Work = new platform::ImageControl(this);
  Image1Work->setObjectName(QStringLiteral("Image1Work"));
  Image1Work->hide();

  SpeedButton4 = NewButton(this, "SpeedButton4", "center");
  SpeedButton4->setToolTip(QStringLiteral("resets the center position of the map"));
  SpeedButton7 = NewButton(this, "SpeedButton7", "copy");
  SpeedButton7->setToolTip(QStringLiteral("copy screen to file"));
  CircleWidth = NewSpinEdit(this, "CircleWidth", 0, 100, 2);
  ShowLinePosition = NewCheckBox(this, "ShowLinePosition", "show line pos.");
  UseBitmapImage = NewCheckBox(this, "UseBitmapImage", "use bitmap");
  // Disabling stops only the user's clicks; code can still change the tick, and the toggled
  // handler then runs as usual.
  UseBitmapImage->setEnabled(false);
  LineWidth = NewSpinEdit(this, "LineWidth", 0, 100, 2);
  ViewCenter = NewCheckBox(this, "ViewCenter", "view center");
  // The start value 500 has to match the initial MaxPolyPoints in the header, because the edit is
  // copied into that member only when it changes.
  MaxPolyPointsEdit = NewSpinEdit(this, "MaxPolyPointsEdit", 10, 1000, 500);
  LineColor = NewButton(this, "LineColor", "color");
  SetButtonColor(*LineColor, platform::clBlue);

  // The line options are children of this panel, so showing or hiding the panel switches them as a
  // group.
  ProfileLinePanel2 = new QWidget(this);
  ProfileLinePanel2->setObjectName(QStringLiteral("ProfileLinePanel2"));
  ShowShotPositions = NewCheckBox(ProfileLinePanel2, "ShowShotPositions", "show shot pos.");
  UseLayerShowColors = NewCheckBox(ProfileLinePanel2, "UseLayerShowColors", "use layershow col.");
  ShowFileNames = NewCheckBox(ProfileLinePanel2, "ShowFileNames", "show filenames");
  ShowFileNamesOnlyStart = NewCheckBox(ProfileLinePanel2, "ShowFileNamesOnlyStart", "only start");
  LineColorAdditional = NewButton(ProfileLinePanel2, "LineColorAdditional", "color");
  SetButtonColor(*LineColorAdditional, platform::clRed);
  ShowOtherLines = NewButton(ProfileLinePanel2, "ShowOtherLines", "show other lines", true);

  InputListBox = new QListWidget(this);
  InputListBox->setObjectName(QStringLiteral("InputListBox"));
  InputListBox->setFixedWidth(kSideWidth);
  LatitudeCoordinate = new platform::RadioGroup(QStringLiteral("latitude"), this);
  LatitudeCoordinate->setObjectName(QStringLiteral("LatitudeCoordinate"));
  LatitudeCoordinate->SetItems({QStringLiteral("x-coord"), QStringLiteral("y-coord")});
  LatitudeCoordinate->SetColumns(2);
  LatitudeCoordinate->SetItemIndex(0);
  KMLUtmToDegreeConversion = NewCheckBox(this, "KMLUtmToDegreeConversion", "UtmToDegree");
  KMLUtmToDegreeZoneCombo = new QComboBox(this);
  KMLUtmToDegreeZoneCombo->setObjectName(QStringLiteral("KMLUtmToDegreeZoneCombo"));
  KMLUtmToDegreeZoneCombo->setEditable(true);
  for (const std::string& zone : shell::UtmZoneNames()) KMLUtmToDegreeZoneCombo->addItem(QString::fromStdString(zone));
  // This has to come after the items: the first item added to an empty combo box becomes current
  // and would fill the edit field. Until a zone is picked or typed, currentText(), which the
  // coordinate conversion reads, is this word.
  KMLUtmToDegreeZoneCombo->setEditText(QStringLiteral("zone"));

  PicksGroupBox = new QGroupBox(QStringLiteral("picks"), this);
  PicksGroupBox->setObjectName(QStringLiteral("PicksGroupBox"));
  // An explicit hide outlasts showing the form: Qt shows only those children that were not hidden
  // themselves. The group thus takes no room until it is shown by its own call.
  PicksGroupBox->hide();
  ShowPick = NewButton(PicksGroupBox, "ShowPick", "show", true);
  PickWidth = NewSpinEdit(PicksGroupBox, "PickWidth", 0, 100, 2);
  MaxPickNumber = NewSpinEdit(PicksGroupBox, "MaxPickNumber", 100, 1000, 500);
  PickColorsDepth = NewCheckBox(PicksGroupBox, "PickColorsDepth", "use depths f.colours");
  ProfileLinePanel4 = new QWidget(this);
  ProfileLinePanel4->setObjectName(QStringLiteral("ProfileLinePanel4"));
  ProfileLinePanel4->hide();
  ProfileLinePanel5 = new QWidget(this);
  ProfileLinePanel5->setObjectName(QStringLiteral("ProfileLinePanel5"));
  ProfileLinePanel5->hide();
  CreateSliceControls();

  ELatitude = NewReadOut(this, "ELatitude", 13);
  ELongitude = NewReadOut(this, "ELongitude", 13);
  MinMaxLatitude = NewReadOut(this, "MinMaxLatitude", 25);
  MinMaxLongitude = NewReadOut(this, "MinMaxLongitude", 25);
  cbMapService = new QComboBox(this);
  cbMapService->setObjectName(QStringLiteral("cbMapService"));
  // The services are added in the order of their enum values, so an item's index is the value of
  // its MapService. Sorting the list or inserting an entry would break that, including the
  // selection of OpenLayers below.
  for (int32_t s = 0; s < platform::MapServiceCount; ++s) {
    cbMapService->addItem(QString::fromLatin1(platform::MapServiceName(static_cast<platform::MapService>(s))));
  }
  cbMapService->setCurrentIndex(static_cast<int>(platform::MapService::OpenLayers));
  TrbZoom = new platform::TrackBar(this);
  TrbZoom->setObjectName(QStringLiteral("TrbZoom"));
  TrbZoom->setRange(1, 22);
  // A click beside the slider's handle moves it by one zoom level instead of the Qt default of
  // ten.
  TrbZoom->setPageStep(1);
  TrbZoom->setValue(11);
  TrbZoom->setFixedWidth(150);
  // The text repeats the slider's start value by hand, since no handler is connected yet to write
  // it; change both together.
  Label4 = new QLabel(QStringLiteral("11"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  // Room for three digits keeps the row from shifting when the level goes from 9 to 10.
  Label4->setMinimumWidth(Label4->fontMetrics().horizontalAdvance(QStringLiteral("000")));
  ColorDialog1 = new QColorDialog(this);
  ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
}

void TGPSMapForm::ArrangeControls() {
  auto* lines = new QHBoxLayout(ProfileLinePanel2);
  lines->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control :
       std::initializer_list<QWidget*>{ShowShotPositions, UseLayerShowColors, ShowFileNames, ShowFileNamesOnlyStart,
                                       LineColorAdditional, ShowOtherLines}) {
    lines->addWidget(control);
  }
  auto* picks = new QHBoxLayout(PicksGroupBox);
  picks->setContentsMargins(4, 2, 4, 2);
  for (QWidget* control :
       std::initializer_list<QWidget*>{ShowPick, Caption(PicksGroupBox, "width:"), PickWidth,
                                       Caption(PicksGroupBox, "max picks:"), MaxPickNumber, PickColorsDepth}) {
    picks->addWidget(control);
  }
  ArrangeSliceControls();

  // Left: where the coordinates are, the read-outs, the zoom and the drawn files; right: the
  // options above the map.
  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(6, 6, 6, 6);
  auto* side = new QVBoxLayout;
  side->addWidget(LatitudeCoordinate);
  side->addLayout(Row({KMLUtmToDegreeConversion, KMLUtmToDegreeZoneCombo}));
  // Each pair deduces to a const char* and a QLineEdit*; the braced list compiles only while all
  // entries have that same type.
  for (auto [caption, edit] :
       {std::pair{"Latitude :", ELatitude}, std::pair{"Longitude:", ELongitude},
        std::pair{"top./bott lat.:", MinMaxLatitude}, std::pair{"left/right long.:", MinMaxLongitude}}) {
    side->addWidget(Caption(this, caption));
    side->addWidget(edit);
  }
  side->addWidget(Caption(this, "Zoom level:"));
  side->addLayout(Row({TrbZoom, Label4}));
  // The file list alone has a stretch factor in this column, so it takes the height that the other
  // controls leave.
  side->addWidget(InputListBox, 1);
  root->addLayout(side);

  auto* main = new QVBoxLayout;
  QHBoxLayout* first = Row({SpeedButton4, SpeedButton7, Caption(this, "circle:"), CircleWidth, ShowLinePosition,
                            UseBitmapImage, Caption(this, "width:"), LineWidth, ViewCenter, Caption(this, "max.points"),
                            MaxPolyPointsEdit, LineColor, Caption(this, "map service"), cbMapService});
  // The stretch at the end takes the spare width, so the controls stay together at the left.
  first->addStretch(1);
  QHBoxLayout* second = Row({ProfileLinePanel2, PicksGroupBox});
  second->addStretch(1);
  // The slice options of the 3D and fixed-array displays under the picks.
  QHBoxLayout* slices = Row({ProfileLinePanel4, ProfileLinePanel5});
  slices->addStretch(1);
  main->addLayout(first);
  main->addLayout(second);
  main->addLayout(slices);
  // The picture is laid over the map's place by CopyGMapToImage.
  main->addWidget(TMSFNCMaps1, 1);
  root->addLayout(main, 1);
  resize(sizeHint());
}

// The choice of signal matters: toggled also fires when code changes a tick, clicked only on the
// user's action. So code can set "show other lines" without opening the file dialog, while setting
// ShowPick from code does run its handler. "width:", "circle:" and "only start" get no handler
// here; their values are read at the next drawing.
void TGPSMapForm::ConnectHandlers() {
  TMSFNCMaps1->OnCaptureScreenShot = [this](const platform::Picture& picture) {
    TMSFNCMaps1CaptureScreenShot(picture);
  };
  TMSFNCMaps1->OnGetBounds = [this](const platform::MapBounds& bounds) { TMSFNCMaps1GetBounds(bounds); };
  TMSFNCMaps1->OnGetZoomLevel = [this](double level) { TMSFNCMaps1GetZoomLevel(level); };
  TMSFNCMaps1->OnZoomChanged = [this] { TMSFNCMaps1ZoomChanged(); };
  TMSFNCMaps1->OnMapMouseMove = [this](platform::MapCoordinate point) { TMSFNCMaps1MapMouseMove(point); };
  // The picture's mouse events are taken in the form's eventFilter, which has to recognise Image1
  // as their source.
  Image1->installEventFilter(this);
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
  connect(ShowLinePosition, &QCheckBox::toggled, this, [this] { ShowLinePositionClick(); });
  connect(ViewCenter, &QCheckBox::toggled, this, [this] { ShowLinePositionClick(); });
  connect(UseBitmapImage, &QCheckBox::toggled, this, [this] { UseBitmapImageClick(); });
  // Only the limit is stored; the lines change at the next replot. ReplotAllLines may itself
  // assign a new MaxPolyPoints for the number of listed files without touching the edit, so the
  // two can differ.
  MaxPolyPointsEdit->OnChange = [this] { MaxPolyPoints = MaxPolyPointsEdit->value(); };
  PickWidth->OnChange = [this] { PickWidthChange(); };
  connect(LineColor, &QToolButton::clicked, this, [this] { LineColorClick(); });
  connect(LineColorAdditional, &QToolButton::clicked, this, [this] { LineColorAdditionalClick(); });
  // ReplotAllLines clears the map's lines and markers before it draws, so unticking an option
  // removes what ticking it had added.
  connect(ShowShotPositions, &QCheckBox::toggled, this, [this] { ReplotAllLines(); });
  connect(ShowFileNames, &QCheckBox::toggled, this, [this] { ReplotAllLines(); });
  connect(UseLayerShowColors, &QCheckBox::toggled, this, [this] {
    // The bitmap state is left first, so that the lines are then drawn again as objects of the
    // live map and not as pixels on the picture.
    SetUseBitmap(false);
    ReplotAllLines();
  });
  connect(ShowOtherLines, &QToolButton::clicked, this, [this] { showotherlinesClick(); });
  connect(LatitudeCoordinate, &platform::RadioGroup::Clicked, this, [this] { LatitudeCoordinateClick(); });
  connect(KMLUtmToDegreeConversion, &QCheckBox::toggled, this, [this] { KMLUtmToDegreeConversionClick(); });
  // A new zone only moves the focus and converts nothing by itself; the text is read when points
  // are next converted.
  connect(KMLUtmToDegreeZoneCombo, &QComboBox::currentTextChanged, this,
          [this] { KMLUtmToDegreeConversion->setFocus(); });
  connect(ShowPick, &QToolButton::toggled, this, [this] { ShowPickClick(); });
  connect(cbMapService, &QComboBox::currentIndexChanged, this, [this] { cbMapServiceChange(); });
  connect(TrbZoom, &QSlider::valueChanged, this, [this] { TrbZoomChange(); });
  ConnectSliceHandlers();
}

void TGPSMapForm::closeEvent(QCloseEvent* event) {
  // This runs while the window is still visible, as Qt hides it only after the event was accepted.
  // The constructor does not ask for deletion on close, so the form and its settings remain for
  // the next showing.
  FormClose();
  QWidget::closeEvent(event);
}

void TGPSMapForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // 27 is the character code of Esc. The key arrives here only if the focused control did not
    // use it itself; other keys go on to QWidget.
    FormKeyPress(27);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TGPSMapForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Resizes before the window is shown, such as the one that ends ArrangeControls, are left out;
  // FormResize runs only for a window on the screen.
  if (isVisible()) FormResize();
}

bool TGPSMapForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseMove) {
    // The position is relative to Image1, so it is a pixel of the control and not of the form;
    // toPoint rounds it, 10.6 becoming 11.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    Image1MouseMove(at.x(), at.y());
  } else if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
    Image1MouseDown();
    // A press of any mouse button ends here and does not reach Image1, whereas a move is also
    // passed on to it through the base class call below.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace maps
