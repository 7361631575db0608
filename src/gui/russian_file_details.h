#pragma once

// The file dialogs' list in Russian whatever the locale: Qt's file list writes sizes and dates in the system locale's
// words ("1.50 KiB", "163 bytes", "3 Jan 2027"), which Qt's translations do not reach. This model, put between the
// dialog and its file list, writes them as the windows do ("1,50 КиБ", "163 байта", "03.01.2027 06:49").

#include <QIdentityProxyModel>

class QFileDialog;

class RussianFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

// Gives the dialog's file list the Russian details; the dialog owns the model.
void showRussianFileDetails(QFileDialog& dialog);
