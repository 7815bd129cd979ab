#pragma once
// The camera image view beside the 2D window or the fixed-array window ("view image"): a
// photograph stretched to the window. A window's camera images choose the photographs in its
// open dialog, which keeps the choice for as long as the view exists, and show them through
// ShowImageFile while the cursor moves. Closing the view switches the camera images off.
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/CameraImages.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "platform/Prompter.h"

namespace platform {
class ImageControl;
class Picture;
}

namespace analysis {

class TViewImageForm : public QWidget {
  Q_OBJECT

 public:
  explicit TViewImageForm(QWidget* parent = nullptr);
  ~TViewImageForm() override;

  // Loads FileName and shows it stretched over the window under the caption "view image " + its
  // name. A file that cannot be opened or read as a picture gives "error during opening file " +
  // the name and Error true; the picture loaded before is kept (and shown again).
  void ShowImageFile(const std::string& FileName, bool& Error);

  // The stored size (where above 0), within the room of the screen.
  void FormShow();
  // A new picture of the window's size, with the photograph loaded last stretched into it again.
  void FormResize();
  // Keeps the size for the next opening and switches the camera images of the window that
  // opened the view off (Closed).
  void FormClose();
  // Closes the view; a hidden view, which gets no close event, is switched off the same way.
  void CloseView();

  // The size the window may take on its screen; by default (nullopt) the free area of its
  // screen less the window frame.
  void SetScreenSize(std::optional<QSize> size) { screenSize_ = size; }

  // The camera images of a window: the open dialog in the project folder (several photographs
  // for the trace-number way, one for the marker way, whose folder holds the markers'
  // photographs), then the view shown with the first numbered photograph, or with the camera
  // markers of the profile `markerFile` (its header the current one) listed. False, with the
  // view closed, when cancelled or no photograph can be shown.
  bool ChooseCameraImages(bool byTraceNumber, const std::string& markerFile);
  // The photograph nearest to `cursorTrace` shown, `trace` its trace; false when there is none,
  // it is shown already, or it cannot be shown (the view is then closed).
  bool ShowNearestCameraImage(bool byTraceNumber, int32_t cursorTrace, int32_t& trace);

  // What closing the view switches off in the window that opened it.
  std::function<void()> Closed;

  platform::ImageControl* Image1 = nullptr;
  // The open dialog: its request and the files last chosen in it; for the trace-number way the
  // chosen files with their trace numbers.
  platform::FileDialogRequest OpenFileDialog1;
  std::vector<std::string> ChosenFiles;
  NumberedCameraFiles NumberedFiles;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QSize ScreenRoom() const;
  // Image1's picture at the window's size, cleared and, given a photograph, with it stretched over.
  void DrawPicture(platform::Picture* photo);

  std::unique_ptr<platform::Picture> loaded_;  // the picture loaded last
  std::optional<QSize> screenSize_;
};

}  // namespace analysis
