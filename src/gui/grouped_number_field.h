#pragma once

// A read-only field that shows a number in groups with blanks (the power dialog's result, the equation dialog's X).
// Every copy from it, by its context menu, Ctrl+C or select all and copy, puts the digits without the blanks on the
// clipboard, so that the value can be pasted into an edit that takes digits only; the field keeps showing the groups.
// A text that is not such a number (the not-coprime text) is copied as it is.

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

class GroupedNumberField : public QObject {
    Q_OBJECT

public:
    explicit GroupedNumberField(QLineEdit* edit);
    explicit GroupedNumberField(QLabel* label);

    // The field's context menu: "Копировать без пробелов", then Qt's own items, then the added ones. The caller
    // owns it.
    QMenu* createContextMenu();
    // Appends an item of the dialog's own to the context menu, after Qt's items; the field does not own it.
    void addMenuAction(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit GroupedNumberField(QWidget* field);
    QString shownText() const;
    QString selectedText() const;
    void selectAll();
    void copySelection();
    void copyWhole();
    void showContextMenu(const QPoint& position);

    QWidget* m_field;
    QLineEdit* m_edit = nullptr;
    QLabel* m_label = nullptr;
    std::vector<QAction*> m_extraActions;
};

// The text with its blanks removed when it is a grouped number (digits and blanks only), else the text itself.
QString withoutGroupBlanks(const QString& text);
