#include "gui/ui_services.h"

#include "gui/busy_cursor.h"
#include "gui/file_dialog_texts.h"
#include "gui/qt_text.h"
#include "gui/russian_file_details.h"
#include "gui/unit1_texts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

std::optional<QString> runFileDialog(QWidget* parent, FileDialogState& state)
{
    const ArrowWhileBusy arrow;
    QFileDialog dialog(parent);
    showRussianFileDetails(dialog);
    if (!state.title.isEmpty())
        dialog.setWindowTitle(state.title);
    dialog.setDirectory(state.directory);
    const bool folder = state.kind == FileDialogState::Kind::Folder;
    dialog.setFileMode(folder ? QFileDialog::Directory : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ShowDirsOnly, folder);
    const bool save = state.kind == FileDialogState::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!state.nameFilters.isEmpty())
        dialog.setNameFilters(state.nameFilters);
    dialog.setDefaultSuffix(state.defaultSuffix);
    if (!state.lastFileName.isEmpty())
        dialog.selectFile(state.lastFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    state.lastFileName = dialog.selectedFiles().constFirst();
    state.directory = QFileInfo(state.lastFileName).absolutePath();
    return state.lastFileName;
}

} // namespace

FileDialogState FileDialogState::saveAs(const char* title, const char* filter, const char* suffix)
{
    FileDialogState dialog;
    dialog.kind = Kind::Save;
    dialog.title = qtText(title);
    dialog.nameFilters = QStringList{qtText(filter), qtText(file_dialog_texts::AllFilesFilter)};
    dialog.defaultSuffix = QString::fromLatin1(suffix);
    return dialog;
}

std::optional<QString> chooseSaveTarget(UiServices& services, QWidget* parent, FileDialogState& dialog)
{
    const std::optional<QString> chosen = services.saveFileName(parent, dialog);
    if (!chosen || dialog.defaultSuffix.isEmpty() || !QFileInfo(*chosen).suffix().isEmpty())
        return chosen;
    const QString named = *chosen + u'.' + dialog.defaultSuffix;
    dialog.lastFileName = named;
    if (QFileInfo::exists(named) && !services.confirm(parent, qtText(unit1_texts::ReplaceQuestion).arg(named)))
        return std::nullopt;
    return named;
}

void QtUiServices::message(QWidget* parent, const QString& text)
{
    const ArrowWhileBusy arrow;
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text);
}

void QtUiServices::errorReport(QWidget* parent, const QString& text)
{
    const ArrowWhileBusy arrow;
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
}

bool QtUiServices::confirm(QWidget* parent, const QString& question)
{
    const ArrowWhileBusy arrow;
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

std::optional<QString> QtUiServices::openFileName(QWidget* parent, FileDialogState& dialog)
{
    return runFileDialog(parent, dialog);
}

std::optional<QString> QtUiServices::saveFileName(QWidget* parent, FileDialogState& dialog)
{
    return runFileDialog(parent, dialog);
}

int QtUiServices::runModal(QDialog& dialog) { return dialog.exec(); }

// Every page is printed: a page of the sheets is a student's, and the windows print whole classes.
bool QtUiServices::choosePrinter(QWidget* parent, QPrinter& printer)
{
    const ArrowWhileBusy arrow;
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::processEvents() { QCoreApplication::processEvents(); }

// Input waits in the queue until the command has ended; exposures, resizes and repaints go through.
void QtUiServices::processPaintEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
