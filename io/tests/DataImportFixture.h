#pragma once
// Fixture of the data import dialog tests: shared state at its start-up values, a scripted
// prompter, and the dialog created as at start-up (offscreen), with helpers that act as the
// user does: a choice in a combo box runs its change handler, a click toggles a check box.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"

namespace io::testsupport {

class DataImportTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    platform::SetPrompter(&prompter_);
    shell::SetFileHeaderDefaults();
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.TimeDimension = "ns";
    window_ = std::make_unique<TDataImport>();
    window_->FormCreate();
  }
  void TearDown() override {
    window_.reset();
    platform::SetPrompter(nullptr);
    SharedStateTest::TearDown();
  }


 public:
  // The user chooses `text` in a combo box (or types it) and its change handler runs.
  void Choose(QComboBox* box, void (TDataImport::*handler)(), const std::string& text) {
    box->setCurrentText(QString::fromStdString(text));
    (window_.get()->*handler)();
  }
  void ChooseFormat(const std::string& format) { Choose(window_->InputFormatBox, &TDataImport::InputFormatBoxChange, format); }
  void ChooseSequence(const std::string& sequence) {
    Choose(window_->ConvSequBox, &TDataImport::ConvSequBoxChange, sequence);
  }
  void ChooseDataType(int index) {
    Choose(window_->DataTypeBox, &TDataImport::DataTypeBoxChange, window_->DataTypeBox->itemText(index).toStdString());
  }

  static std::string Text(const QLabel* label) { return label->text().toStdString(); }
  static std::string Text(const QCheckBox* box) { return box->text().toStdString(); }
  static std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
  static std::string Hint(const QWidget* control) { return control->toolTip().toStdString(); }
  // Shown as far as the dialog decides (the dialog itself need not be on screen).
  bool Shown(const QWidget* control) const { return control->isVisibleTo(window_.get()); }

  platform::ScriptedPrompter prompter_;
  std::unique_ptr<TDataImport> window_;
};

}  // namespace io::testsupport
