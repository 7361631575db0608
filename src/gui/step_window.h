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
#include <string>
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
        const char* name; // "M": its label is "M =", and its refusals begin "M: "
    };

    StepWindow(UiServices& services, QWidget* parent, const char* objectName, const char* caption,
               std::initializer_list<Field> fields);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The table for the fields' texts; a text that none can be built for throws steps::InputError.
    virtual std::unique_ptr<steps::StepTable> buildTable() = 0;

    const QLineEdit& field(std::size_t index) const { return *m_fields.at(index); }
    const char* fieldName(std::size_t index) const { return m_fieldNames.at(index); }
    // The field's number as the calculator dialogs read it; a refusal (steps::InputError) names the field.
    mpz_class readField(std::size_t index) const;

private:
    struct SaveFormat {
        FileDialogState dialog;
        std::string (*write)(const steps::StepTable&);
    };

    void compute();
    void copyRows() const;
    void save(SaveFormat& format);
    void showSummary();
    // Every column in view: the widest ones share what the narrow ones leave, and long numbers wrap in them.
    void fitColumns();

    UiServices& m_services;
    std::vector<QLineEdit*> m_fields;
    std::vector<const char*> m_fieldNames;
    StepTableModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QPlainTextEdit* m_inputs = nullptr;
    QPlainTextEdit* m_conclusion = nullptr;
    std::vector<int> m_contentWidths; // of the columns, their cells on one line each
    SaveFormat m_csv;
    SaveFormat m_text;
};
