#pragma once

// What the two calculator dialogs share as windows: centred on the screen at every showing, and closed only by
// their exit button or the close box (they have no cancel button, so Escape does nothing).

#include <QDialog>

class CalculatorDialog : public QDialog {
    Q_OBJECT

public:
    CalculatorDialog(QWidget* parent, Qt::WindowFlags flags);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
