#include "gui/qt_text.h"
#include "gui/unit1.h"

#include "gui/block_inspector_window.h"
#include "gui/key_wizard.h"
#include "gui/weak_rsa_window.h"

#include <QLineEdit>

namespace {

void bringForward(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

// A window shown again takes the key edits anew, unless it is already open with texts the user may have changed.
template <class Window, class Make>
void showKeyWindow(QPointer<Window>& window, Make make)
{
    if (!window)
        window = make();
    else if (!window->isVisible())
        window->takeKeyEdits();
    bringForward(*window);
}

} // namespace

void TForm1::showKeyWizard()
{
    if (!m_keyWizard) {
        const KeyWizardHost host{[this] { return edCislo->text(); },
                                 [this](const cipher::KeyTexts& keys) {
                                     edR->setText(qtText(keys.r));
                                     edS->setText(qtText(keys.s));
                                     edX->setText(qtText(keys.x));
                                 }};
        m_keyWizard = new KeyWizard(m_services, host, keys::systemRandomBits(), this);
    }
    bringForward(*m_keyWizard);
}

cipher::KeyTexts TForm1::keyEdits() const
{
    return {coreText(edR->text()), coreText(edS->text()), coreText(edX->text())};
}

void TForm1::showWeakRsa()
{
    showKeyWindow(m_weakRsa, [this] {
        return new WeakRsaWindow(
            m_services, [this] { return keyEdits(); }, this);
    });
}

void TForm1::showBlockInspector()
{
    showKeyWindow(m_blockInspector, [this] {
        return new BlockInspectorWindow(
            m_services, [this] { return keyEdits(); }, this);
    });
}
