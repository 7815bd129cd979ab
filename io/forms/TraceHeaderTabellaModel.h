#pragma once
// The grid of the trace-header table window as a model over the table's numbers: rows are the
// table rows 1.. (model row r - 1), columns the table columns, texts made when a cell is shown.
// An edited cell goes to the window's edit handler.
#include <QAbstractTableModel>
#include <functional>

#include "io/headertables/TraceHeaderTable.h"

namespace io {

class TraceHeaderTabellaModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `setEditText` receives (column, row, text) of an edited cell (table numbering).
  TraceHeaderTabellaModel(headers::TraceHeaderTable& table,
                          std::function<void(int32_t, int32_t, const std::string&)> setEditText, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The table changed as a whole (loaded, columns added) or in some cells.
  void Refresh();
  void CellsChanged();

 private:
  headers::TraceHeaderTable& table_;
  std::function<void(int32_t, int32_t, const std::string&)> setEditText_;
};

}  // namespace io
