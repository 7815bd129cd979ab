#pragma once
// The section routines of the settings file, each one pass over the keys of its sections in
// the order they stand in the file (see SettingsKeyPass). GlobalIniFile.cpp calls them in the
// reading and writing order of the sections.
namespace shell {

class SettingsKeyPass;

// "old files": the last four opened files.
void OldFilesSection(SettingsKeyPass& pass);
// From "data-analysis window" to "IntChoice window": window sizes and view choices.
void WindowSections(SettingsKeyPass& pass);
// "3D-cube display window", "pick save" and "fixed array window".
void LateWindowSections(SettingsKeyPass& pass);
// "web map": the tile address of each map service, "{key}" standing for the user's key (which
// stays in the key file).
void WebMapSection(SettingsKeyPass& pass);

void FontsSection(SettingsKeyPass& pass);
void LanguageSection(SettingsKeyPass& pass);
void AxisLabellingSection(SettingsKeyPass& pass);
void DirectoriesSection(SettingsKeyPass& pass);
void PlotOptionsSection(SettingsKeyPass& pass);

// The key "decimal separator" of "global settings" (the section must be set).
void DecimalSeparatorKey(SettingsKeyPass& pass);
// "global settings"; a writing pass puts "decimal separator" after "read exist.par-files",
// a reading pass leaves it out (it is read before every other number).
void GlobalSettingsSection(SettingsKeyPass& pass);

void ImportSection(SettingsKeyPass& pass);
void ExportSection(SettingsKeyPass& pass);
void AdConversionSection(SettingsKeyPass& pass);
void ModellingSection(SettingsKeyPass& pass);
void LayerShowSection(SettingsKeyPass& pass);

}  // namespace shell
