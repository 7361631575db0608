#pragma once

// "Задания для группы…": a variant for every student of a list, derived from the course word: a student's sheet as it
// will print, the folder with the sheets, the answer key and the cipher files, printing, and the marking of the
// answers a class hands in. The work is the core's (tasks/) and the painter's (gui/paint/task_sheets).

#include "gui/practice_work_window.h"

#include "tasks/marking.h"
#include "tasks/task_folder.h"
#include "tasks/variant.h"

#include <filesystem>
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

class TasksWindow : public PracticeWorkWindow {
    Q_OBJECT

public:
    explicit TasksWindow(UiServices& services, QWidget* parent = nullptr);

private:
    // What the fields ask for.
    struct Request {
        std::string word;
        std::vector<std::string> students;
        tasks::Level level = tasks::Level::Tool;
        std::vector<tasks::Kind> kinds;
    };

    void btnOpenListClick();
    void btnMakeClick();
    void btnPrintClick();
    void btnCheckClick();
    void btnSaveMarksClick();

    void buildKindsAndLevel();
    void buildTabs();
    // The request of the fields; nothing when something is missing, which the user is told if tellWhy.
    std::optional<Request> request(bool tellWhy);
    // The request and the file or folder the user then chose in the dialog; the status line is cleared.
    std::optional<std::pair<Request, QString>> requestFor(FileDialogState& dialog);
    std::optional<tasks::TaskSet> taskSet(bool tellWhy);
    // The chosen student's sheet; without a word of what is missing, none.
    void preview(bool tellWhy);
    void writeFolder(const QString& folder, const tasks::TaskSet& set, const tasks::FolderDocuments& documents);
    void showMarks(tasks::Marking marking);
    void listStudents();

    FileDialogState m_folderDialog;
    FileDialogState m_listDialog;
    FileDialogState m_answersDialog;
    FileDialogState m_marksDialog;
    // The list file opened last: edited in the field or not, it stays the teacher's, which no folder may replace.
    std::vector<std::filesystem::path> m_listFiles;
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
};
