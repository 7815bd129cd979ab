/*
 * Adapts the trace-header table to Qt's item views without keeping a copy of any cell. Reads go
 * straight to the table held by reference, so it must outlive the model, and typed text leaves
 * through a callback. Code that changes the table directly has to announce it afterwards:
 * CellsChanged for new values, Refresh when the number of rows or columns differs.
 */
#include "io/forms/TraceHeaderTabellaModel.h"

#include "platform/qt/Win1252.h"

namespace io {

TraceHeaderTabellaModel::TraceHeaderTabellaModel(headers::TraceHeaderTable& table,
                                                 std::function<void(int32_t, int32_t, const std::string&)> setEditText,
                                                 QObject* parent)
    : QAbstractTableModel(parent), table_(table), setEditText_(std::move(setEditText)) {}

int TraceHeaderTabellaModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.RowCount();
}

int TraceHeaderTabellaModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.ColumnCount();
}

QVariant TraceHeaderTabellaModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return platform::FromWin1252(table_.CellText(index.column(), index.row() + 1));
}

bool TraceHeaderTabellaModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  setEditText_(index.column(), index.row() + 1, platform::ToWin1252(value.toString()));
  // The handler returns no verdict, so the views are told to read back whatever the table now
  // holds.
  CellsChanged();
  return true;
}

QVariant TraceHeaderTabellaModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return QString::fromLatin1(headers::TableColumnTitle(section));
}

Qt::ItemFlags TraceHeaderTabellaModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Column 0 stays read-only. With 10 traces, model rows 0 to 9 can be edited.
  if (index.column() > 0 && index.row() < table_.TraceCount()) flags |= Qt::ItemIsEditable;
  return flags;
}

void TraceHeaderTabellaModel::Refresh() {
  beginResetModel();
  endResetModel();
}

void TraceHeaderTabellaModel::CellsChanged() {
  // An empty table has no last cell to name as the end of the range.
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace io
