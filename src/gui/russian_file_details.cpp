#include "gui/russian_file_details.h"

#include "gui/qt_text.h"

#include "wording/data_size.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

#include <algorithm>

namespace {

// The columns of Qt's file list.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;

} // namespace

QVariant RussianFileDetails::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != sizeColumn && index.column() != dateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == sizeColumn)
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : qtText(wording::dataSizeText(static_cast<std::uint64_t>(files->size(source))));
    return QLocale(QLocale::Russian, QLocale::Russia).toString(files->lastModified(source), QLocale::ShortFormat);
}

void showRussianFileDetails(QFileDialog& dialog)
{
    dialog.setProxyModel(new RussianFileDetails(&dialog));
    // Qt sizes the column for its own shorter words; "1023,99 МиБ" is the longest size shown.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const int widest = list->fontMetrics().horizontalAdvance(QStringLiteral("1023,99 МиБ"));
        list->header()->resizeSection(sizeColumn, std::max(list->header()->sectionSize(sizeColumn), widest + 16));
    }
}
