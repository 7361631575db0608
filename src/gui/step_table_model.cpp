#include "gui/step_table_model.h"

#include "gui/qt_text.h"

#include "longnum/range_error.h"

#include <QString>

void StepTableModel::setTable(std::unique_ptr<steps::StepTable> table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int StepTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table ? 0
                                        : longnum::checkedNarrow<int>(static_cast<std::int64_t>(m_table->rowCount()));
}

int StepTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table ? 0 : static_cast<int>(m_table->columns().size());
}

QVariant StepTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_table || !index.isValid())
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::DisplayRole)
        return qtText(m_table->cell(static_cast<std::size_t>(index.row()), column, steps::Digits::Grouped));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (m_table->columns()[column].numeric ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant StepTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_table || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::string_view title = m_table->columns()[static_cast<std::size_t>(section)].title;
    return qtText(title);
}
