#pragma once
// The about box: the version line of the main window, memory, disk and display read-outs and
// the keyboard reference. The main windows' menus create it, show it modally and free it.
#include <QDialog>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace shell {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  QLabel* ProgramIcon;
  QLabel* Label1;  // version line
  QLabel* PhysMem;
  QLabel* FreeRes;
  QLabel* AvailMem;
  QLabel* TotalVirt;
  QLabel* AvailVirt;
  QLabel* FreeDiskSpace;
  QLabel* ColorsAvailable;
  QLabel* TotalMemoryAllocated;
  QGroupBox* ShortCutsBox;
  QGroupBox* ControlPanel;
  QPushButton* OKButton;

  // Fills the read-outs; run by the constructor.
  void FormCreate();
  void OKButtonClick();

 private:
  // The caption and value labels of the read-outs, two columns.
  QGridLayout* BuildReadouts();
  void BuildShortCuts();
};

// Creates the about box with `owner`, shows it modally and frees it.
void ShowAboutBox(QWidget* owner);

}  // namespace shell
