#pragma once

// The rows of a BlockInspector as a table, its cells and titles as the core words them: each row is read from the
// file when the view first shows it, a page of rows at a time, so a file of any size opens at once.

#include "attacks/block_inspector.h"

#include <QAbstractTableModel>

#include <memory>

class BlockTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit BlockTableModel(QObject* parent = nullptr);

    // Shows the blocks of another file; none: an empty table.
    void setInspector(std::unique_ptr<attacks::BlockInspector> inspector);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The cell as display text, and as a tooltip, so that a cell its column cuts short can be read whole; the row of
    // a block that the cipher leaves as it is has a background of its own.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const attacks::BlockRow& row(int index) const;

    std::unique_ptr<attacks::BlockInspector> m_inspector;
    mutable std::int64_t m_pageFirst = -1;
    mutable std::vector<attacks::BlockRow> m_page;
};
