/*
 * Fills a table of four callbacks, so that the 3D scan window can open windows of the shell by
 * calling through it.
 */
#include "app/forms/Scan3DWindowHooks.h"

#include <QListWidget>

#include "analysis/forms/ShowImageForm.h"
#include "app/forms/AboutBox.h"
#include "app/forms/ListBoxForm.h"
#include "app/forms/ModalWindow.h"
#include "app/forms/ProjectDirectory.h"
#include "signal/ProcessingState.h"
#include "threed/forms/Snv3DScanForm.h"

namespace shell {

namespace {

QListWidget* ShowScanListBoxWindow() {
  // An existing window is reused and not freed here; clear() below then drops its old entries, so
  // the caller gets an empty list to fill.
  if (ListBoxForm == nullptr) ListBoxForm = new TListBoxForm(threed::Snv3DScanForm);
  ListBoxForm->show();
  ListBoxForm->ListBox1->setVisible(true);
  ListBoxForm->ListBox1->clear();
  return ListBoxForm->ListBox1;
}

void ShowScanImageModally(const std::string& caption) {
  // Returns without showing a window when either is missing. The section is handed over first,
  // because the modal call returns only after closing.
  if (analysis::ShowImageForm == nullptr || !processing::ImageWindowHandOver.ShowSection) return;
  processing::ImageWindowHandOver.ShowSection(caption, true);
  ShowWindowModally(analysis::ShowImageForm);
}

}  // namespace

void InstallScan3DWindowHooks() {
  threed::ScanWindowDialogs = {.ShowProjectDirectory = [](QWidget* owner) { ShowProjectDirectoryDialog(owner); },
                               .ShowAboutBox = [](QWidget* owner) { ShowAboutBox(owner); },
                               .ShowListBoxWindow = &ShowScanListBoxWindow,
                               .ShowImageModally = &ShowScanImageModally};
}

}  // namespace shell
