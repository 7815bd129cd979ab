#pragma once
// The velocity analysis window's panel of synthetic seismograms: the run parameters of the
// layered-medium program, the view of the result and the start and cancel buttons. Hidden in
// the window until Tools "synthetic seismograms" shows it; the window's handlers do the run.
#include <QGroupBox>

#include "velocity/StratawaveOptions.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform {
class RadioGroup;
}  // namespace platform

namespace velocity {

class TSyntheticSeismogramsPanel : public QGroupBox {
 public:
  explicit TSyntheticSeismogramsPanel(QWidget* parent);

  platform::RadioGroup* Iss1;   // "calculate"
  platform::RadioGroup* iss2;   // "transm.conversion"
  platform::RadioGroup* iss3;   // "type"
  platform::RadioGroup* iss4;   // "ver./radial comp.", hidden: kept in the option file only
  platform::RadioGroup* iss5;   // "transv.(sh) comp.", hidden as iss4
  platform::RadioGroup* iss17;  // "source"
  platform::RadioGroup* iss18;  // "signal"
  platform::RadioGroup* Stratawave_ViewComponent;  // "view": which result is shown
  // Lengths in m, velocities in m/s, frequencies in Hz, times in ms.
  QLineEdit* stratawave_source_depth;
  QLineEdit* stratawave_receiver_depth;
  QLineEdit* stratawave_firstdist;
  QLineEdit* stratawave_lastdist;
  QLineEdit* stratawave_distincrement;
  QLineEdit* stratawave_distazimuth;
  QLineEdit* stratawave_minvelocity;
  QLineEdit* stratawave_leftvelocity;
  QLineEdit* stratawave_rightvelocity;
  QLineEdit* stratawave_maxvelocity;
  QSpinBox* stratawave_numbervelocities;
  QLineEdit* stratawave_minfrequency;
  QLineEdit* stratawave_leftfrequency;
  QLineEdit* stratawave_rightfrequency;
  QLineEdit* stratawave_maxfrequency;
  QLineEdit* stratawave_dt;
  QLineEdit* stratawave_SignalLength;
  QSpinBox* stratawave_samplenumber;
  QSpinBox* stratawave_noExtrema;
  QLineEdit* stratawave_filename;
  QLineEdit* Stratawave_Commentline;
  QCheckBox* stratawave_checkfiles;
  QCheckBox* Stratawave_TakeOverGeometry;
  QCheckBox* STRATAWAVE_KeepLoadedData;
  QPushButton* stratawave_start;
  QPushButton* stratawave_cancel;
  QPushButton* STRATAWAVEDefault;  // hidden, without a handler

  // The controls' values, the texts as they stand.
  StratawavePanelValues Values() const;
  void SetValues(const StratawavePanelValues& values);
};

}  // namespace velocity
