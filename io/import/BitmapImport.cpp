#include "io/import/BitmapImport.h"

#include <algorithm>

#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "platform/PictureFileReader.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

class BitmapReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    picture_ = platform::CurrentPictureFileReader().Read(path);
    column_ = 0;
    if (!picture_) return false;
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(std::min(picture_->Height(), MaxConvertedSamples));
    frame.InputSampleCount = picture_->Height();
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    StartTextTrace(frame, 1);
    const platform::Canvas& canvas = picture_->GetCanvas();
    const float scaling = shell::FileHeader.InputScaling;
    const int32_t rows = shell::FileHeader.NumberOfSamples;
    for (int32_t row = 0; row < rows; ++row) {
      const platform::Color color = canvas.Pixel(column_, row);
      const float grey = static_cast<float>(platform::RedOf(color) + platform::GreenOf(color) + platform::BlueOf(color)) / 3.0F;
      shell::Traces.TraceBuffer[static_cast<size_t>(row + 1)] = grey * scaling;
    }
    ++column_;
    return true;
  }

  bool AtEnd() const override { return !picture_ || column_ >= picture_->Width(); }
  void CloseInput() override { picture_.reset(); }

 private:
  std::unique_ptr<platform::Picture> picture_;
  int column_ = 0;  // the next column to read
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeBitmapReader() { return std::make_unique<BitmapReader>(); }

}  // namespace io
