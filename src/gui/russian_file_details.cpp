#include "gui/russian_file_details.h"

#include "gui/qt_text.h"

#include "wording/data_size.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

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
    if (files->isDir(source))
        return QIdentityProxyModel::data(index, role);
    if (index.column() == sizeColumn)
        return qtText(wording::dataSizeText(static_cast<std::uint64_t>(files->size(source))));
    return QLocale(QLocale::Russian, QLocale::Russia).toString(files->lastModified(source), QLocale::ShortFormat);
}

void showRussianFileDetails(QFileDialog& dialog) { dialog.setProxyModel(new RussianFileDetails(&dialog)); }
