#include "fake_ui_services.h"

#include <QCoreApplication>
#include <QWidget>

void FakeUiServices::record(Kind kind, const QString& text)
{
    shown.push_back({kind, text});
    if (onShown)
        onShown(shown.back());
}

void FakeUiServices::message(QWidget* parent, const QString& text)
{
    messageParentGeometries.push_back(parent ? parent->window()->geometry() : QRect());
    record(Kind::Message, text);
}

void FakeUiServices::errorReport(QWidget*, const QString& text) { record(Kind::Error, text); }

bool FakeUiServices::confirm(QWidget*, const QString& question)
{
    record(Kind::Question, question);
    if (confirmAnswers.empty())
        return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeUiServices::fileDialog(FileDialogState& dialog)
{
    fileDialogs.push_back({dialog.kind, dialog.title, dialog.lastFileName, dialog.nameFilters});
    if (fileAnswers.empty())
        return std::nullopt;
    std::optional<QString> answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (answer)
        dialog.lastFileName = *answer;
    return answer;
}

std::optional<QString> FakeUiServices::openFileName(QWidget*, FileDialogState& dialog) { return fileDialog(dialog); }

std::optional<QString> FakeUiServices::saveFileName(QWidget*, FileDialogState& dialog) { return fileDialog(dialog); }

int FakeUiServices::runModal(QDialog& dialog)
{
    modalDialogs.append(dialog.objectName());
    if (realModal)
        return dialog.exec();
    if (modalActions.empty())
        return 0;
    const auto action = std::move(modalActions.front());
    modalActions.pop_front();
    return action(dialog);
}

bool FakeUiServices::choosePrinter(QWidget*, QPrinter& printer)
{
    ++printDialogs;
    if (printerAnswers.empty())
        return false;
    const auto answer = std::move(printerAnswers.front());
    printerAnswers.pop_front();
    return answer(printer);
}

void FakeUiServices::processEvents()
{
    ++processEventsCalls;
    if (eventActions.empty())
        return;
    const auto action = std::move(eventActions.front());
    eventActions.pop_front();
    action();
}

void FakeUiServices::processPaintEvents()
{
    ++processPaintEventsCalls;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QStringList FakeUiServices::texts(Kind kind) const
{
    QStringList result;
    for (const Shown& entry : shown)
        if (entry.kind == kind)
            result.append(entry.text);
    return result;
}
