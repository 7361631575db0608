#pragma once

// A scripted stand-in for everything modal: it records every text the user would have seen and answers from
// queues the test fills in.

#include "gui/ui_services.h"

#include <QDialog>
#include <QRect>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class FakeUiServices final : public UiServices {
public:
    enum class Kind { Message, Error, Question };
    struct Shown {
        Kind kind;
        QString text;
        bool operator==(const Shown&) const = default;
    };
    struct FileDialogShowing {
        FileDialogState::Kind kind;
        QString title;
        QString offeredFileName;
        QStringList nameFilters;
    };

    void message(QWidget* parent, const QString& text) override;
    void errorReport(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& question) override;
    std::optional<QString> openFileName(QWidget* parent, FileDialogState& dialog) override;
    std::optional<QString> saveFileName(QWidget* parent, FileDialogState& dialog) override;
    int runModal(QDialog& dialog) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void processEvents() override;
    // Really paints (with no input to process offscreen) and counts the calls.
    void processPaintEvents() override;

    // Texts of one kind, in the order shown.
    QStringList texts(Kind kind) const;
    QStringList messages() const { return texts(Kind::Message); }
    QStringList errors() const { return texts(Kind::Error); }
    void clearLog()
    {
        shown.clear();
        messageParentGeometries.clear();
    }

    std::vector<Shown> shown;
    // Where each message's parent window was when the message was shown (an empty rectangle: no parent).
    std::vector<QRect> messageParentGeometries;
    // Called as each text is shown, while its box would be open.
    std::function<void(const Shown&)> onShown;

    std::deque<bool> confirmAnswers;                // an empty queue answers no
    std::deque<std::optional<QString>> fileAnswers; // an empty queue cancels
    std::vector<FileDialogShowing> fileDialogs;

    // Runs on the dialog in place of the user while it is "shown"; its result is the modal result.
    // With none queued the dialog closes at once with result 0. realModal: dialog.exec() instead.
    std::deque<std::function<int(QDialog&)>> modalActions;
    bool realModal = false;
    QStringList modalDialogs; // object names, in the order shown

    // Each print dialog takes the next answer, which may set the printer up (a PDF file, say); none queued cancels.
    std::deque<std::function<bool(QPrinter&)>> printerAnswers;
    int printDialogs = 0;

    // Each call of processEvents takes the next action, if any: this is where a test clicks during a loop.
    std::deque<std::function<void()>> eventActions;
    int processEventsCalls = 0;
    int processPaintEventsCalls = 0;

private:
    void record(Kind kind, const QString& text);
    std::optional<QString> fileDialog(FileDialogState& dialog);
};
