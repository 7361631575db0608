#pragma once

// What the lessons' windows share: an introduction and the public key's edits edR and edS, taken from the main window,
// along their top, the rest of their controls built from their own table, the work in the background with the bar
// "ProgressBar1", and the buttons "btnStop" and "btnClose".

#include "cipher/block_key.h"
#include "gui/key_edits_source.h"
#include "gui/ui_services.h"
#include "gui/widget_table.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <span>

class BackgroundWork;
class QLineEdit;
class QPlainTextEdit;

class LessonWindow : public QDialog {
    Q_OBJECT

public:
    ~LessonWindow() override;

    // Takes R and S from the main window again.
    void takeKeyEdits();
    // Runs the window's events until the work under way has ended.
    void waitForWork();

protected:
    struct Look {
        const char* objectName;
        const char* caption;
        const char* introduction;              // two lines at the top, above the key
        std::span<const ControlSpec> controls; // below the key, from y = 80
        QSize size;
    };

    // `reportName` names the memo that says "Прервано" when "Прервать" ends a work under way.
    LessonWindow(UiServices& services, KeyEditsSource keyEdits, const Look& look, const char* reportName,
                 QWidget* parent);

    UiServices& services() const { return m_services; }
    BackgroundWork& work() const { return *m_work; }
    QPlainTextEdit& report() const { return *m_report; }
    QLineEdit& editR() const { return *m_edR; }
    QLineEdit& editS() const { return *m_edS; }
    // R and S as every window reads a key; nothing once the user has been told why.
    std::optional<cipher::BlockKey> publicKey() const;

private:
    void stop();

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    QLineEdit* m_edR = nullptr;
    QLineEdit* m_edS = nullptr;
    QPlainTextEdit* m_report = nullptr;
    std::unique_ptr<BackgroundWork> m_work;
};
