#include "gui/block_table_model.h"

#include "gui/block_inspector_texts.h"
#include "gui/qt_text.h"

#include "attacks/attack_texts.h"

#include <algorithm>
#include <climits>

namespace {

namespace texts = block_inspector_texts;

constexpr std::int64_t PageRows = 256;

QString hex(std::span<const std::uint8_t> bytes) { return qtText(attacks::hexBytes(bytes)); }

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

int BlockTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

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
    if (role == Qt::TextAlignmentRole && index.column() != Text && index.column() != Filler)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return cellText(row(index.row()), index.column());
}

QString BlockTableModel::cellText(const attacks::BlockRow& row, int column)
{
    const bool known = row.plainValue.has_value();
    switch (column) {
    case Index:
        return QString::number(row.index);
    case Offset:
        return QString::number(row.offset);
    case PlainBytes:
        return known ? hex(row.plainBytes) : QString();
    case Text:
        return known ? qtText(attacks::printableText(row.plainBytes)) : QString();
    case PlainValue:
        return known ? QString::number(*row.plainValue) : qtText(attacks::texts::NotInCodebook);
    case CipherValue:
        return QString::number(row.cipherValue);
    case CipherBytes:
        return hex(row.cipherBytes);
    case Filler:
        if (row.fillerIsPadding)
            return qtText(attacks::texts::Padding).arg(row.filler.size());
        if (!row.filler.empty())
            return qtText(attacks::texts::RandomFiller).arg(hex(row.filler));
        return {};
    default:
        return {};
    }
}

QVariant BlockTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static constexpr const char* headers[ColumnCount] = {
        texts::ColumnIndex,      texts::ColumnOffset,      texts::ColumnPlainBytes,  texts::ColumnText,
        texts::ColumnPlainValue, texts::ColumnCipherValue, texts::ColumnCipherBytes, texts::ColumnFiller,
    };
    return section >= 0 && section < ColumnCount ? qtText(headers[section]) : QVariant();
}
