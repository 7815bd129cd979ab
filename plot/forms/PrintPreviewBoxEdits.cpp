// Editing the selected comment box of the print preview: its controls stored into the page
// record and filled from it, the up/down arrows, the fonts of its lines, its frame and fill
// colours and its picture.
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "platform/PictureFileReader.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotState.h"
#include "plot/forms/PrintPreviewForm.h"
#include "plot/forms/PrintPreviewNumbers.h"
#include "shell/state/ShellState.h"

namespace plot {

// Boxes are numbered from 1, so 0 stands for no usable selection and callers return on it before
// indexing the page arrays. The upper bound is the array limit, not the page's current BoxCount.
int32_t TPrintPreviewForm::SelectedBox() const {
  const int32_t box = BoxNumberEdit->value();
  return box >= 1 && box <= MaxCommentBoxes ? box : 0;
}

// Copies the controls into the record of the selected box; ShowBoxControls does the reverse. The
// step size for the arrows belongs to no box and is therefore read even when none is selected.
void TPrintPreviewForm::StoreBoxControls() {
  const int32_t box = SelectedBox();
  ReadPreviewNumber(ChangeSizeEdit, changeSize_);
  if (box == 0) return;
  TPrintPageComments& page = PageCommentPages.PageComments;
  // Each number starts from the stored value, so the record keeps it when the read sets nothing.
  float value = page.BoxX[box];
  ReadPreviewNumber(XposEdit, value);
  page.BoxX[box] = value;
  value = page.BoxY[box];
  ReadPreviewNumber(YposEdit, value);
  page.BoxY[box] = value;
  value = page.BoxWidth[box];
  ReadPreviewNumber(WidthEdit, value);
  page.BoxWidth[box] = value;
  value = page.BoxHeight[box];
  ReadPreviewNumber(HeightEdit, value);
  page.BoxHeight[box] = value;
  page.FrameWidth[box] = BoxFrameStyle->value();
  page.TextAngle[box] = DegreeEdit->value();
  page.Transparent[box] = BoxTransparentBox->isChecked() ? 1 : 0;
  page.HasPicture[box] = BoxPCXFileBox->isChecked() ? 1 : 0;
  TBoxTextRecord& text = page.BoxTexts[box];
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    text.Lines[j].Assign(platform::ToWin1252(TextEdits[j]->text()));
    value = text.LineX[j];
    ReadPreviewNumber(XPosEdits[j], value);
    text.LineX[j] = value;
    value = text.LineY[j];
    ReadPreviewNumber(YPosEdits[j], value);
    text.LineY[j] = value;
  }
  // The last text line doubles as the picture's file name, so it cannot be typed into while the
  // box has a picture.
  TextEdits[BoxTextLineCount]->setReadOnly(page.HasPicture[box] != 0);
}

void TPrintPreviewForm::ShowBoxControls() {
  const int32_t box = SelectedBox();
  if (box == 0) return;
  const TPrintPageComments& page = PageCommentPages.PageComments;
  // Filling the controls sets off their change handlers. While this is false BoxControlChange
  // returns at once; otherwise the first setText could store controls that still show the previous
  // box into the newly selected one.
  controlsReady_ = false;
  XposEdit->setText(PreviewNumberText(page.BoxX[box]));
  YposEdit->setText(PreviewNumberText(page.BoxY[box]));
  WidthEdit->setText(PreviewNumberText(page.BoxWidth[box]));
  HeightEdit->setText(PreviewNumberText(page.BoxHeight[box]));
  BoxFrameStyle->setValue(page.FrameWidth[box]);
  DegreeEdit->setValue(page.TextAngle[box]);
  BoxTransparentBox->setChecked(page.Transparent[box] != 0);
  BoxPCXFileBox->setChecked(page.HasPicture[box] != 0);  // without its click handler
  ShowBoxColors();
  const TBoxTextRecord& text = page.BoxTexts[box];
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    TextEdits[j]->setText(platform::FromWin1252(text.Lines[j].View()));
    XPosEdits[j]->setText(PreviewNumberText(text.LineX[j]));
    YPosEdits[j]->setText(PreviewNumberText(text.LineY[j]));
  }
  TextEdits[BoxTextLineCount]->setReadOnly(page.HasPicture[box] != 0);
  controlsReady_ = true;
}

// Takes up edits by the user only; changes made by ShowBoxControls are ignored through
// controlsReady_.
void TPrintPreviewForm::BoxControlChange() {
  if (!controlsReady_ || SelectedBox() == 0) return;
  StoreBoxControls();
  DrawPreview(false, false);
}

void TPrintPreviewForm::BoxNumberEditChange() {
  const int32_t count = PageCommentPages.PageComments.BoxCount;
  // A number beyond the last box is pulled back. With three boxes, entering 5 sets 3, and the
  // nested run of this handler does the showing and drawing.
  if (BoxNumberEdit->value() > count) {
    BoxNumberEdit->setValue(count);  // runs this handler again
    return;
  }
  ShowBoxControls();
  DrawPreview(false, true);
}

// Shared by the arrows of all text lines: the sender is looked up in both arrays to find the line
// and the coordinate. With a step of 0.5, the down arrow takes a LineX of 2 to 1.5. The record is
// changed first and the edits are refilled from it.
void TPrintPreviewForm::XPosUpDown1Click(const platform::UpDownButtons* sender, platform::UpDownButton button) {
  const int32_t box = SelectedBox();
  if (box == 0) return;
  const float step = button == platform::UpDownButton::Up ? changeSize_ : -changeSize_;
  TBoxTextRecord& text = PageCommentPages.PageComments.BoxTexts[box];
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    if (sender == XPosUpDowns[j]) text.LineX[j] = text.LineX[j] + step;
    if (sender == YPosUpDowns[j]) text.LineY[j] = text.LineY[j] + step;
  }
  ShowBoxControls();
  DrawPreview(false, true);
}

// The same stepping as XPosUpDown1Click, for the position and size of the box itself.
void TPrintPreviewForm::XPosUpDownClick(const platform::UpDownButtons* sender, platform::UpDownButton button) {
  const int32_t box = SelectedBox();
  if (box == 0) return;
  const float step = button == platform::UpDownButton::Up ? changeSize_ : -changeSize_;
  TPrintPageComments& page = PageCommentPages.PageComments;
  if (sender == XPosUpDown) page.BoxX[box] = page.BoxX[box] + step;
  if (sender == YPosUpDown) page.BoxY[box] = page.BoxY[box] + step;
  if (sender == WidthUpDown) page.BoxWidth[box] = page.BoxWidth[box] + step;
  if (sender == HeightUpDown) page.BoxHeight[box] = page.BoxHeight[box] + step;
  ShowBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::TextFont1Click(int32_t line) {
  const int32_t box = SelectedBox();
  if (box == 0 || line < 1 || line > BoxTextLineCount) return;
  // A reference into the stored fonts, so the accepted choice changes the line's font in place;
  // cancelling leaves it untouched.
  platform::Font& font = PageCommentPages.BoxFonts[box][line];
  FontDialog1->setCurrentFont(platform::ToQFont(font));
  if (FontDialog1->exec() != QDialog::Accepted) return;
  // The dialog chooses name, size and style; the line keeps its colour.
  platform::CopyQFontInto(FontDialog1->selectedFont(), font);
  // The page record has its own form of the line's font and must be brought into step with
  // BoxFonts.
  SetBoxLineFont(PageCommentPages.PageComments, box, line, font);
  DrawPreview(false, true);
}

// On cancel this returns false and leaves chosen as the caller set it.
bool TPrintPreviewForm::ChooseColor(platform::Color initial, platform::Color& chosen) {
  ColorDialog1->setCurrentColor(platform::ToQColor(initial));
  if (ColorDialog1->exec() != QDialog::Accepted) return false;
  chosen = platform::FromQColor(ColorDialog1->selectedColor());
  return true;
}

void TPrintPreviewForm::BoxFrameColorClick() {
  const int32_t box = SelectedBox();
  if (box == 0) return;
  TPrintPageComments& page = PageCommentPages.PageComments;
  platform::Color color = platform::clBlack;
  if (!ChooseColor(static_cast<platform::Color>(static_cast<int32_t>(page.FrameColor[box])), color)) return;
  // Edits still in the controls go into the record before the new colour, and only after the
  // colour dialog was accepted.
  StoreBoxControls();
  page.FrameColor[box] = static_cast<int32_t>(color);
  ShowBoxColors();
  DrawPreview(false, true);
}

// Works like BoxFrameColorClick, but for the fill colour.
void TPrintPreviewForm::BoxFillColorClick() {
  const int32_t box = SelectedBox();
  if (box == 0) return;
  TPrintPageComments& page = PageCommentPages.PageComments;
  platform::Color color = platform::clWhite;
  if (!ChooseColor(static_cast<platform::Color>(static_cast<int32_t>(page.FillColor[box])), color)) return;
  StoreBoxControls();
  page.FillColor[box] = static_cast<int32_t>(color);
  ShowBoxColors();
  DrawPreview(false, true);
}

void TPrintPreviewForm::ShowBoxColors() {
  const int32_t box = SelectedBox();
  const TPrintPageComments& page = PageCommentPages.PageComments;
  // Without a selected box the buttons show black and white, and the page arrays are not read at
  // index 0.
  const platform::Color frame =
      box == 0 ? platform::clBlack : static_cast<platform::Color>(static_cast<int32_t>(page.FrameColor[box]));
  const platform::Color fill =
      box == 0 ? platform::clWhite : static_cast<platform::Color>(static_cast<int32_t>(page.FillColor[box]));
  QPalette framePalette = BoxFrameColor->palette();
  // The frame colour appears as the button's text colour, the fill colour as the other button's
  // background.
  framePalette.setColor(QPalette::ButtonText, platform::ToQColor(frame));
  BoxFrameColor->setPalette(framePalette);
  QPalette fillPalette = BoxFillColor->palette();
  fillPalette.setColor(QPalette::Button, platform::ToQColor(fill));
  fillPalette.setColor(QPalette::Window, platform::ToQColor(fill));
  BoxFillColor->setPalette(fillPalette);
}

// Ticking asks for a picture file and puts its name into the last text line; unticking empties
// that line. With no box selected, or no file chosen, the tick is taken back and nothing is
// stored.
void TPrintPreviewForm::BoxPCXFileBoxClick() {
  const int32_t box = SelectedBox();
  if (box == 0) {
    BoxPCXFileBox->setChecked(false);
    return;
  }
  QLineEdit* nameEdit = TextEdits[BoxTextLineCount];
  if (BoxPCXFileBox->isChecked()) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir;
    request.filter = platform::PictureFileFilter(platform::CurrentPictureFileReader());
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (chosen.empty()) {
      // No picture chosen: the box stays as it was.
      BoxPCXFileBox->setChecked(false);
      return;
    }
    // Setting the name sends no change signal, so the record is stored and the preview drawn once,
    // at the end, with tick and name together.
    const QSignalBlocker quiet(nameEdit);
    nameEdit->setText(platform::FromWin1252(chosen.front()));
  } else {
    const QSignalBlocker quiet(nameEdit);
    nameEdit->clear();
  }
  // This stores the picture mark and the name, and also switches the name line between read-only
  // and editable.
  StoreBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::DropUnreadablePictures(const std::vector<int32_t>& boxes) {
  TPrintPageComments& page = PageCommentPages.PageComments;
  // The boxes lose their pictures before the user is told, so that a redraw while a message
  // is open does not tell again.
  for (const int32_t box : boxes) {
    page.HasPicture[box] = 0;
    // The last line held the picture's file name, which would otherwise remain as ordinary text.
    page.BoxTexts[box].Lines[BoxTextLineCount].Assign("");
  }
  // The controls need refilling only when the selected box is among those changed; a later
  // StoreBoxControls would otherwise write the old tick and name back.
  if (std::find(boxes.begin(), boxes.end(), SelectedBox()) != boxes.end()) ShowBoxControls();
  // One message appears for each box that lost its picture.
  for (std::size_t k = 0; k < boxes.size(); ++k) platform::ShowError("picture could not be loaded - please check format");
}

}  // namespace plot
