#include "gui/block_table_model.h"

#include "gui/qt_text.h"

#include <QColor>

#include <algorithm>
#include <climits>

namespace {

constexpr std::int64_t PageRows = 256;
// A pale yellow that black text and the selection's colour both stand out on.
constexpr QColor staysItselfColour(255, 236, 150);

} // namespace

BlockTableModel::BlockTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void BlockTableModel::setInspector(std::unique_ptr<attacks::BlockInspector> inspector)
{
    beginResetModel();
    m_inspector = std::move(inspector);
    m_pageFirst = -1;
    m_page.clear();
    endResetModel();
}

int BlockTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_inspector)
        return 0;
    // A view counts its rows in int: a file of more than 6 GiB shows its first 2^31 - 1 blocks.
    return static_cast<int>(std::min<std::int64_t>(m_inspector->blockCount(), INT_MAX));
}

int BlockTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(attacks::BlockColumnCount);
}

const attacks::BlockRow& BlockTableModel::row(int index) const
{
    if (m_pageFirst < 0 || index < m_pageFirst || index >= m_pageFirst + static_cast<std::int64_t>(m_page.size())) {
        m_pageFirst = index / PageRows * PageRows;
        m_page = m_inspector->rows(m_pageFirst, PageRows);
    }
    return m_page[static_cast<std::size_t>(index - m_pageFirst)];
}

QVariant BlockTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_inspector)
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (attacks::blockColumns()[column].numeric ? Qt::AlignRight : Qt::AlignLeft));
    if (role == Qt::BackgroundRole)
        return attacks::staysItself(row(index.row())) ? QVariant(staysItselfColour) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return qtText(attacks::cell(row(index.row()), static_cast<attacks::BlockColumn>(column)));
}

QVariant BlockTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= static_cast<int>(attacks::BlockColumnCount))
        return {};
    return qtText(attacks::blockColumns()[static_cast<std::size_t>(section)].title);
}
