/*
 * Builds the about box from top to bottom and fills in its figures before it is shown. The
 * constructor lays out the header, the read-outs, the keyboard reference and the OK button, then
 * calls FormCreate to replace the placeholder texts. The program name depends on the edition flags
 * in Globals, and the version line is taken from the main window's memo. The figures are read once
 * for each box, so an open box does not follow later changes.
 */
#include "app/forms/AboutBox.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/FileSystem.h"
#include "shell/state/ShellState.h"
#include "shell/state/AboutBoxReadouts.h"
#include "app/forms/SonvexWin.h"

namespace shell {

namespace {

QLabel* AboutLabel(const char* text, QWidget* parent) { return new QLabel(QString::fromLatin1(text), parent); }

// The program the box tells of: the main program or one of its editions.
const char* AboutProgramName() {
  // This flag is tested first, so it wins if both edition flags are set.
  if (Globals.Quick2DMode) return "Sonvex2DQuick";
  if (Globals.Scan3DEditionMode) return "Sonvex 3D-GPR_Scan";
  return "Sonvex-Win";
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(AboutProgramName()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 2, 2);

  auto* header = new QHBoxLayout();
  ProgramIcon = new QLabel(this);
  const QIcon icon = QApplication::windowIcon();
  // Without an application icon the label stays empty but keeps its place in the header.
  if (!icon.isNull()) ProgramIcon->setPixmap(icon.pixmap(32, 32));
  Label1 = new QLabel(this);
  auto* contact = new QVBoxLayout();
  contact->addWidget(Label1);
  // These labels have no member of their own; the first string becomes the object name, by which
  // they can still be found.
  const std::pair<const char*, const char*> contactLines[] = {
      {"Label2", AboutProgramName()},
      {"Label8", "processing and interpretation"},
      {"Label9", "of ground-penetrating-radar"},
      {"Label10", "and seismic data"},
      {"Label17", "for Linux"}};
  for (const auto& [name, line] : contactLines) {
    QLabel* label = AboutLabel(line, this);
    label->setObjectName(QString::fromLatin1(name));
    contact->addWidget(label);
  }
  header->addWidget(ProgramIcon, 0, Qt::AlignTop);
  // The stretch of 1 gives the spare width to the text column, so the icon keeps its own size.
  header->addLayout(contact, 1);
  layout->addLayout(header);

  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  layout->addWidget(bevel);

  // The value label pointers have no initial value in the class. This call creates the labels, so
  // it has to come before FormCreate, which writes to them.
  layout->addLayout(BuildReadouts());
  BuildShortCuts();
  layout->addWidget(ShortCutsBox);

  ControlPanel = new QGroupBox(this);
  OKButton = new QPushButton(QStringLiteral("OK"), ControlPanel);
  // As the default button, OK also answers the Enter key.
  OKButton->setDefault(true);
  auto* panelLayout = new QHBoxLayout(ControlPanel);
  panelLayout->addStretch();
  panelLayout->addWidget(OKButton);
  layout->addWidget(ControlPanel);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

  FormCreate();
}

QGridLayout* TAboutBox::BuildReadouts() {
  auto* grid = new QGridLayout();
  // Each row pairs a caption with a reference to the label member it belongs to. The rows are
  // const, but the references still let the loop below store the new label in the member. A new
  // read-out needs a row here and a setText in FormCreate.
  const struct {
    const char* caption;
    QLabel*& value;
  } rows[] = {
      {"Physical Memory Available to Windows:", PhysMem},
      {"Memory in Use:", FreeRes},
      {"available memory:", AvailMem},
      {"total virtual memory", TotalVirt},
      {"available virtual memory", AvailVirt},
      {"free disk space (kbyte):", FreeDiskSpace},
      {"colors available", ColorsAvailable},
      {"total dynamic memory allocated: ", TotalMemoryAllocated},
  };
  int row = 0;
  for (const auto& r : rows) {
    // The zero is a placeholder; FormCreate overwrites it in all of the rows.
    r.value = AboutLabel("0", this);
    r.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(AboutLabel(r.caption, this), row, 0);
    grid->addWidget(r.value, row, 1);
    ++row;
  }
  return grid;
}

void TAboutBox::BuildShortCuts() {
  ShortCutsBox = new QGroupBox(this);
  // Passing the group box installs the layout on it, so the lines added below appear inside the
  // box.
  auto* shortCuts = new QVBoxLayout(ShortCutsBox);
  for (const char* line : {"F2 - opens the plotoptions menu", "F3 - dataanalysis - resets show second line and screen split",
                           "\"<\" and \">\" keys: the plotscale value can be changed ", "F4 - increases the pick code by 1",
                           "F5 - decreases the pick code by 1", "F6 - copy to clipboard", "F7 - save actual zoom settings",
                           "F8 - get actual zoom settings", "F11 - next line", "F12 - previous line"}) {
    shortCuts->addWidget(AboutLabel(line, ShortCutsBox));
  }
}

void TAboutBox::FormCreate() {
  // Free space of the file system that holds the project (the current folder without one).
  const std::string& projectDir = Globals.ProjectDir;
  FreeDiskSpace->setText(QString::fromStdString(KiloByteText(platform::FreeSpace(projectDir.empty() ? "." : projectDir))));

  QString version;
  // Takes the first line of the memo. Without a main window the version stays empty and Label1
  // shows a single blank; the form list of AddScan3DStartupForms, for one, holds no SonvexWin.
  if (SonvexWin != nullptr) version = SonvexWin->Memo1->toPlainText().section(QLatin1Char('\n'), 0, 0);

  // One reading serves the five memory labels below, so their figures belong to the same moment.
  const MemoryStatus memory = ReadMemoryStatus();
  PhysMem->setText(QString::fromStdString(KiloByteText(memory.TotalPhysical)));
  AvailMem->setText(QString::fromStdString(KiloByteText(memory.AvailablePhysical)));
  TotalVirt->setText(QString::fromStdString(KiloByteText(memory.TotalVirtual)));
  AvailVirt->setText(QString::fromStdString(KiloByteText(memory.AvailableVirtual)));
  FreeRes->setText(QString::fromStdString(MemoryLoadText(memory.MemoryLoad)));
  TotalMemoryAllocated->setText(QString::fromStdString(KiloByteText(AllocatedMemoryBytes())));
  // The depth comes from the shared Display state, which ReadDisplayCapabilities fills; the box
  // does not query the screen itself.
  ColorsAvailable->setText(QString::fromStdString(ColorsAvailableText(Display.DisplayBitsPerPixel)));
  Label1->setText(version + QLatin1Char(' '));
}

// Closing the dialog ends the exec call in ShowAboutBox.
void TAboutBox::OKButtonClick() { close(); }

void ShowAboutBox(QWidget* owner) {
  // The box lives on the stack, so it is destroyed on return and also leaves the owner's list of
  // children; the owner does not delete it again.
  TAboutBox box(owner);
  box.exec();
}

}  // namespace shell
