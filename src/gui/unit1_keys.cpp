#include "gui/unit1.h"

#include "gui/key_wizard.h"

#include <QLineEdit>

void TForm1::showKeyWizard()
{
    if (!m_keyWizard) {
        const KeyWizardHost host{
            [this] { return edCislo->text(); },
            [this](const cipher::KeyTexts& keys) {
                edR->setText(QString::fromStdString(keys.r));
                edS->setText(QString::fromStdString(keys.s));
                edX->setText(QString::fromStdString(keys.x));
            }};
        m_keyWizard = new KeyWizard(m_services, host, keys::systemRandomBits(), this);
    }
    m_keyWizard->show();
    m_keyWizard->raise();
    m_keyWizard->activateWindow();
}
