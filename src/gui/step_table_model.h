#pragma once

#include "steps/step_table.h"

#include <QAbstractTableModel>

#include <memory>

// The rows of a step table for a view: cells are formatted when the view asks for them, so a table of
// thousands of rows opens at once.
class StepTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(std::unique_ptr<steps::StepTable> table);
    // Nothing before the first computation.
    const steps::StepTable* table() const { return m_table.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::unique_ptr<steps::StepTable> m_table;
};
