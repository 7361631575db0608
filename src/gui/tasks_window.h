#pragma once

// "Задания для группы…": a variant for every student of a list, derived from the course word: a student's sheet as it
// will print, the folder with the sheets, the answer key and the cipher files, printing, and the marking of the
// answers a class hands in. The work is the core's (tasks/) and the painter's (gui/paint/task_sheets).

#include "gui/background_work.h"
#include "gui/ui_services.h"

#include "tasks/marking.h"
#include "tasks/task_folder.h"
#include "tasks/variant.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QTabWidget;

class TasksWindow : public QDialog {
    Q_OBJECT

public:
    explicit TasksWindow(UiServices& services, QWidget* parent = nullptr);
    ~TasksWindow() override;

    // The running work, for tests that wait for it.
    BackgroundWork& work() { return *m_work; }

private:
    // What the fields ask for.
    struct Request {
        std::string word;
        std::vector<std::string> students;
        tasks::Level level = tasks::Level::Tool;
        std::vector<tasks::Kind> kinds;
    };

    void btnOpenListClick();
    void btnPreviewClick();
    void btnMakeClick();
    void btnPrintClick();
    void btnCheckClick();
    void btnSaveMarksClick();
    void btnStopClick();

    void buildKindsAndLevel();
    void buildTabs();
    // The request of the fields; nothing once the user has been told what is missing.
    std::optional<Request> request();
    // The request and the file or folder the user then chose in the dialog; the status line is cleared.
    std::optional<std::pair<Request, QString>> requestFor(FileDialogState& dialog);
    std::optional<tasks::TaskSet> taskSet();
    void writeFolder(const QString& folder, const tasks::TaskSet& set, const tasks::FolderDocuments& documents);
    void showMarks(tasks::Marking marking);
    void listStudents();

    UiServices& m_services;
    FileDialogState m_folderDialog;
    FileDialogState m_listDialog;
    FileDialogState m_answersDialog;
    FileDialogState m_marksDialog;
    std::optional<tasks::Marking> m_marking;
    QLineEdit* edSeed = nullptr;
    QPlainTextEdit* memoStudents = nullptr;
    QRadioButton* rbHand = nullptr;
    QRadioButton* rbTool = nullptr;
    std::vector<std::pair<tasks::Kind, QCheckBox*>> m_kindBoxes;
    QComboBox* cbStudent = nullptr;
    QCheckBox* chkAnswers = nullptr;
    QLabel* labelPreview = nullptr;
    QLabel* labelStatus = nullptr;
    QTabWidget* tabs = nullptr;
    QTableWidget* tableMarks = nullptr;
    QPlainTextEdit* memoNotes = nullptr;
    // Last: destroyed, and waited for, before everything the work touches.
    std::unique_ptr<BackgroundWork> m_work;
};
