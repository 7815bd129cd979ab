/*
 * Prepares a project folder, writes a small line into it and opens the trace header dialog on that
 * line, so that derived tests can press its update button and check the outcome. A writer stores
 * the data path in path_, which Open, Headers and SetProfileAxes then use, so a line has to be
 * written first. Results show in two ways: Headers reads the trace headers back from disk, while
 * Recorder supplies update routines that add text to calls_ and leave files alone. The project
 * directory, file header and dialog are program globals shared by these steps.
 */
#pragma once
// Fixture of the trace header dialog tests: a project with ASCII and ROHDATA folders, a small
// line in ROHDATA as the primary profile, the dialog shown as the 2D window's menu item shows it,
// and update routines that record their calls.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io::testsupport {

using headerimport::GpsColumnKind;
using headerimport::GpsLogKind;

class TraceHeaderFormTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the project directory set below is the one in force
    // during the test.
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(folder_ / "ASCII");
    platform::CreateFolder(folder_ / "ROHDATA");
  }
  void TearDown() override {
    // The dialog lives in a global pointer, so the end of the test body does not destroy it; it
    // has to go before the base class tears down its own part.
    delete TraceHeaderForm;
    ScanTest::TearDown();
  }

  // ROHDATA/LINE.DAT with `traces` traces of 2 samples: receiver at (10 t, 5), shot at
  // (10 t + 1, 5), midpoint between, Distance t, TimeCollect 45319.5 + t, ensemble 3, marker
  // on traces 2 and 4.
  std::string WriteLine(int32_t traces) {
    path_ = WriteProfile("ROHDATA/LINE.DAT", {.traces = traces, .samples = 2},
                         [](int32_t t, shell::TTraceRecord& h, auto& s) {
                           // Trace 3, for example, gets its receiver at (30, 5), its shot at (31,
                           // 5), its midpoint at (30.5, 5) and the time 45322.5.
                           h.RecX = 10.0 * t, h.RecY = 5, h.ShotX = 10.0 * t + 1, h.ShotY = 5;
                           h.CMPX = 10.0 * t + 0.5, h.CMPY = 5;
                           h.Distance = t, h.TimeCollect = 45319.5 + t, h.EnsembleNumber = 3;
                           h.Marker = t == 2 || t == 4 ? 1 : 0;
                           s[1] = static_cast<float>(t);
                         });
    shell::FileHeader.DataFileNames[1] = path_;
    return path_;
  }

  // The dialog as the 2D window's menu item shows it.
  TTraceHeaderForm& Open(QObject* sender = nullptr) {
    // Needs path_ from an earlier write. The reference returned below is to the global dialog and
    // ends with the delete in TearDown.
    ShowTraceHeaderDialog(path_, nullptr, sender);
    return *TraceHeaderForm;
  }

  // Loads the file header first, because its trace count bounds the scan, then copies the shared
  // trace buffer for each trace visited. The list is zero-based, so trace t is at index t - 1. The
  // global file header is replaced on the way.
  std::vector<shell::TTraceHeader> Headers() {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(path_);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    std::vector<shell::TTraceHeader> headers;
    shell::ForEachTrace(path_, shell::FileHeader.NumberOfTraces,
                        [&](int32_t) { headers.push_back(shell::Traces.TraceHeader); });
    return headers;
  }

  // Reads the stored header before changing the two axes, so that its other fields are written
  // back as they were. The output name is set to the input name to update the same file.
  // ASSERT_TRUE leaves just this helper on failure; the calling test goes on.
  void SetProfileAxes(const char* direction, const char* constant) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(path_);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    shell::FileHeader.ProfileDirection = direction;
    shell::FileHeader.ProfileConstant = constant;
    shell::FileHeader.OutputHeaderFileName = shell::FileHeader.HeaderFileName;
    ASSERT_TRUE(shell::WriteFileHeader(false));
  }

  // Routines that record their calls, one line each.
  headers::TraceHeaderUpdateRoutines Recorder() {
    // Joins calls with "; ", as in "geometry write=1 tie=0; geometry by distance". The routines
    // hold copies of this lambda and through it the fixture pointer, so they must not be called
    // after the fixture is gone.
    const auto note = [this](const std::string& line) { calls_ += (calls_.empty() ? "" : "; ") + line; };
    const auto b = [](bool on) { return std::to_string(on ? 1 : 0); };
    headers::TraceHeaderUpdateRoutines r;
    // The bool reference is left unnamed in these routines and so is never written: the caller's
    // flag keeps the value it had.
    r.GeometryFile = [=](bool&, const std::string&, const std::string&, bool write, bool tie) {
      note("geometry write=" + b(write) + " tie=" + b(tie));
    };
    r.GeometryFileInterpolated = [=](bool&, const std::string&, const std::string&) { note("geometry by distance"); };
    r.GpsCoordinateFile = [=](bool&, const std::string&, const std::string&, bool write, bool tie, bool plain,
                              GpsColumnKind kind, int32_t lat, int32_t delay) {
      // Enumerations are noted as their numbers, so expected texts depend on the order of the
      // enumerators.
      note("coordinates write=" + b(write) + " tie=" + b(tie) + " kind=" + std::to_string(static_cast<int>(kind)) +
           " plain=" + b(plain) + " lat=" + std::to_string(lat) + " delay=" + std::to_string(delay));
    };
    r.GpsFile = [=](bool&, const std::string&, const std::string&, bool write, bool tie, bool plain, bool blank,
                    GpsLogKind kind, int32_t lat, int32_t delay) {
      note("log write=" + b(write) + " tie=" + b(tie) + " kind=" + std::to_string(static_cast<int>(kind)) +
           " plain=" + b(plain) + " blank=" + b(blank) + " lat=" + std::to_string(lat) +
           " delay=" + std::to_string(delay));
    };
    r.TraceTimesFile = [=](bool&, const std::string&, const std::string&, int32_t skip, int32_t traceColumn,
                           int32_t timeColumn, int32_t format, int32_t channel, int32_t channelColumn, bool plusOne) {
      note("times skip=" + std::to_string(skip) + " trace=" + std::to_string(traceColumn) +
           " time=" + std::to_string(timeColumn) + " format=" + std::to_string(format) +
           " channel=" + std::to_string(channel) + " column=" + std::to_string(channelColumn) + " plus=" + b(plusOne));
    };
    r.GpsTimes = [=](bool&, const std::string&, const std::string&, bool tie, const headerimport::GpsTimesSettings& s) {
      note("gps times tie=" + b(tie) + " format=" + std::to_string(static_cast<int>(s.TimesFormat)) +
           " plain=" + b(s.NoDegreeConversion) + " linear=" + b(s.Match.LinearOnly) + " lat=" +
           std::to_string(s.LatitudeInY));
    };
    r.RamacBorehole = [=](bool&, const std::string&, const std::string&, bool deviations, float tx, float rx) {
      std::ostringstream line;
      // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
      line << "borehole dev=" << deviations << " tx=" << tx << " rx=" << rx;
      note(line.str());
    };
    r.Topography = [=](bool&, const std::string&, const std::string&, bool shot, bool receiver, bool useX, bool xz,
                       bool along) {
      // The five flags stand without separators in parameter order: shot, receiver and xz alone
      // give "topography 11010".
      note("topography " + b(shot) + b(receiver) + b(useX) + b(xz) + b(along));
    };
    r.Named = [=](const std::string&, const std::string& type, bool&, const headerimport::HeaderUpdateParameters& p) {
      std::ostringstream line;
      line << "named " << type << " " << p.P1 << " " << p.P2 << " " << p.P3 << " " << p.P4;
      note(line.str());
    };
    r.Interpolate = [=](const std::string&, bool byMarker, bool zero, bool equal, bool&, int32_t mode) {
      note("interpolate " + b(byMarker) + b(zero) + b(equal) + " " + std::to_string(mode));
    };
    r.TransferMarkers = [=](const std::string&, const std::string& second, bool&) {
      // Just the file name is noted, which keeps the expected text independent of the project
      // folder.
      note("transfer " + platform::FileNameOfPath(second));
    };
    return r;
  }

  // Runs the update `type` with the parameters 5, 1, 2 shown in the edits.
  void RunType(TTraceHeaderForm& form, const std::string& type) {
    // The parameters go into the dialog state before the refresh, which brings them into the
    // edits.
    TraceHeaderDialog.P1 = 5, TraceHeaderDialog.P2 = 1, TraceHeaderDialog.P3 = 2;
    form.RefreshTraceHeaderView();
    form.TypeEdit->setEditText(QString::fromStdString(type));
    // Cleared right before the click, so that calls_ holds what the button caused and nothing from
    // the set-up.
    calls_.clear();
    form.ActualizeButtonClick();
  }

  // The option controls of the "Update" group that are shown.
  static std::set<std::string> ShownOptions(const TTraceHeaderForm& form) {
    std::set<std::string> shown;
    for (QWidget* option :
         {static_cast<QWidget*>(form.CirclePanel), static_cast<QWidget*>(form.UTMPanel),
          static_cast<QWidget*>(form.UTMLatitudeCoordinate), static_cast<QWidget*>(form.NationalConversionBox),
          static_cast<QWidget*>(form.CalculateDistanciesPanel), static_cast<QWidget*>(form.Interpolation0DataPanel),
          static_cast<QWidget*>(form.AsciiInterpolUseDistancies), static_cast<QWidget*>(form.TopographyPanel),
          static_cast<QWidget*>(form.GPSTraceDelayBox), static_cast<QWidget*>(form.NoDegreeConversion),
          static_cast<QWidget*>(form.ConsiderBlankGPSLines), static_cast<QWidget*>(form.GPSTimesPanel),
          static_cast<QWidget*>(form.CorrectOffsetPanel)}) {
      // isVisibleTo asks whether the option would show if the group were shown, so the answer does
      // not depend on the window really being on screen.
      if (option->isVisibleTo(form.Actualize)) shown.insert(option->objectName().toStdString());
    }
    return shown;
  }

  // Data file of the current line; empty until a line is written.
  std::string path_;
  std::string calls_;
};

}  // namespace io::testsupport
