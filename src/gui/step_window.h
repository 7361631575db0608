#pragma once

// What the two step-by-step windows share: their number fields, the table of steps with what it starts from
// above it and what it comes to below it, copying rows and saving the table.

#include "gui/ui_services.h"

#include "steps/step_table.h"

#include <QDialog>

#include <gmpxx.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QTableView;
class StepTableModel;

class StepWindow : public QDialog {
    Q_OBJECT

public:
    // Puts the texts into the fields, in their order, and computes.
    void showSteps(const QStringList& values);

protected:
    struct Field {
        const char* objectName;
        const char* label;
    };

    StepWindow(UiServices& services, QWidget* parent, const char* objectName, const char* caption,
               std::initializer_list<Field> fields);

    // The table for the fields' texts, or nothing once the user has been told why.
    virtual std::unique_ptr<steps::StepTable> buildTable() = 0;

    const QLineEdit& field(std::size_t index) const { return *m_fields.at(index); }
    // The field's number as the calculator dialogs read it; nothing after the reader's message.
    std::optional<mpz_class> readField(std::size_t index) const;
    // The closing message of every refused computation, after the message that says why.
    void fail();
    UiServices& services() const { return m_services; }

private:
    void compute();
    void copyRows() const;
    void save(FileDialogState& dialog, std::string (*write)(const steps::StepTable&));
    void showSummary();

    UiServices& m_services;
    std::vector<QLineEdit*> m_fields;
    StepTableModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QPlainTextEdit* m_inputs = nullptr;
    QPlainTextEdit* m_conclusion = nullptr;
    FileDialogState m_csvDialog;
    FileDialogState m_textDialog;
};
