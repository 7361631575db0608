// The key edits as a triple: the key file's commands and the practice windows read and fill them together.

#include "gui/qt_text.h"
#include "gui/unit1.h"

#include <QGroupBox>
#include <QLineEdit>

cipher::KeyTexts TForm1::keyEdits() const
{
    return {coreText(edR->text()), coreText(edS->text()), coreText(edX->text())};
}

void TForm1::setKeyEdits(const cipher::KeyTexts& keys)
{
    edR->setText(qtText(keys.r));
    edS->setText(qtText(keys.s));
    edX->setText(qtText(keys.x));
}

QString TForm1::checkedNumberText() const { return edCislo->text(); }

QRect TForm1::keyEditsArea() const { return QRect(GroupBox2->mapToGlobal(QPoint(0, 0)), GroupBox2->size()); }
