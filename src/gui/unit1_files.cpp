// The main window's file cipher: encrypt and decrypt whole files, and write and read the key file. The work is the
// core's; the window supplies the dialogs, the progress bar and the one processing of events after a dialog.

#include "gui/busy_cursor.h"
#include "gui/long_edit.h"
#include "gui/unit1.h"

#include "cipher/block_cipher.h"
#include "cipher/cipher_texts.h"
#include "cipher/file_io.h"
#include "cipher/key_file.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

namespace {

using BlockWriter = void (*)(const cipher::BlockBuffers& buffers, const cipher::OutputTarget& target,
                             const cipher::ProgressFn& progress);

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::filesystem::path filePath(const QString& name) { return QFile::encodeName(name).toStdString(); }

// The bar counts in int, so a larger range is scaled down; and a range of 0 to 0 would turn it into a busy
// indicator, so a loop of one step (maximum 0, already complete) shows a full bar of 0 to 1.
void showProgress(QProgressBar& bar, std::int64_t position, std::int64_t maximum)
{
    const std::int64_t scale = maximum / std::numeric_limits<int>::max() + 1;
    const int barMaximum = std::max(1, static_cast<int>(maximum / scale));
    const int value = maximum > 0 ? static_cast<int>(position / scale) : barMaximum;
    // Never let the range drop below the shown value: the bar would reset itself in between.
    if (barMaximum >= bar.value()) {
        bar.setMaximum(barMaximum);
        bar.setValue(value);
    } else {
        bar.setValue(value);
        bar.setMaximum(barMaximum);
    }
}

cipher::ProgressFn barProgress(QProgressBar* bar)
{
    return [bar](std::int64_t position, std::int64_t maximum) { showProgress(*bar, position, maximum); };
}

void writeCipher(const cipher::BlockBuffers& buffers, const cipher::OutputTarget& target,
                 const cipher::ProgressFn& progress)
{
    cipher::writeCipherFile(buffers, target, cipher::clockSeededRandom(), progress);
}

// Runs its action when the scope ends, also by an exception.
template <class Action>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Action action) : m_action(std::move(action)) {}
    ~AtScopeEnd() { m_action(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Action m_action;
};

} // namespace

struct TForm1::CipherCommand {
    cipher::KeyField exponentField;
    const QLineEdit* exponentEdit;
    std::string_view openTitle;
    void (TForm1::*load)(bool& Cancelled);
    void (TForm1::*blocks)(const cipher::BlockKey& key);
    std::string_view saveTitle;
    BlockWriter write;
};

void TForm1::btnSaveShifrClick()
{
    runCipherCommand({cipher::KeyField::S, edS, cipher::texts::OpenPlainTitle, &TForm1::LoadPlainFile,
                      &TForm1::EncryptBlocks, cipher::texts::SaveCipherTitle, writeCipher});
}

void TForm1::btnDecodeClick()
{
    runCipherCommand({cipher::KeyField::X, edX, cipher::texts::OpenCipherTitle, &TForm1::LoadCipherFile,
                      &TForm1::DecryptBlocks, cipher::texts::SaveDecryptedTitle, cipher::writeDecryptedFile});
}

// A key that cannot bring the blocks back is refused, with its messages, before any dialog opens. Once a file is
// loaded, the command ends with the bar at 0 and the buffers released, however it ends: a failure of the block
// loop or of the writing ends it before anything more is written.
void TForm1::runCipherCommand(const CipherCommand& command)
{
    const BusyCursor busy;
    const std::optional<cipher::BlockKey> key =
        cipher::readKey(editBytes(*edR), editBytes(*command.exponentEdit), command.exponentField);
    if (!key)
        return;
    OpenDialog1.title = text(command.openTitle);
    bool Cancelled = false;
    (this->*command.load)(Cancelled);
    if (Cancelled)
        return;
    const AtScopeEnd end([this]() {
        ProgressBar1->setValue(0);
        m_blocks.release();
    });
    (this->*command.blocks)(*key);

    SaveDialog1.title = text(command.saveTitle);
    const std::optional<QString> target = m_services.saveFileName(this, SaveDialog1);
    if (!target)
        return;
    m_services.processEvents();
    cipher::refuseOutputOverInput(filePath(OpenDialog1.lastFileName), filePath(*target));
    command.write(m_blocks, filePath(*target), barProgress(ProgressBar1));
}

void TForm1::LoadPlainFile(bool& Cancelled)
{
    const std::optional<QString> source = m_services.openFileName(this, OpenDialog1);
    Cancelled = !source;
    if (Cancelled)
        return;
    m_services.processEvents(); // the window repaints where the dialog was
    cipher::loadPlainFile(m_blocks, filePath(*source), barProgress(ProgressBar1));
}

void TForm1::LoadCipherFile(bool& Cancelled)
{
    const std::optional<QString> source = m_services.openFileName(this, OpenDialog1);
    Cancelled = !source;
    if (Cancelled)
        return;
    m_services.processEvents();
    cipher::loadCipherFile(m_blocks, filePath(*source), barProgress(ProgressBar1));
}

void TForm1::EncryptBlocks(const cipher::BlockKey& key)
{
    cipher::encryptBlocks(m_blocks, key, barProgress(ProgressBar1));
}

void TForm1::DecryptBlocks(const cipher::BlockKey& key)
{
    cipher::decryptBlocks(m_blocks, key, barProgress(ProgressBar1));
}

// The key file is chosen in OpenDialog1, which does not ask before replacing a file, so the command asks itself.
void TForm1::btnWriteClick()
{
    const std::optional<QString> target = m_services.openFileName(this, OpenDialog1);
    if (!target) {
        message(text(cipher::texts::ChooseFile));
        return;
    }
    const QString question = text(cipher::texts::fillIn(cipher::texts::ReplaceQuestion, target->toStdString()));
    if (QFileInfo::exists(*target) && !m_services.confirm(this, question))
        return;
    cipher::writeKeyFile(filePath(*target),
                         {edR->text().toStdString(), edS->text().toStdString(), edX->text().toStdString()});
}

// A file the core refuses (unreadable, too large, fewer than three lines) changes no edit.
void TForm1::btnReadClick()
{
    const std::optional<QString> source = m_services.openFileName(this, OpenDialog1);
    if (!source) {
        for (QLineEdit* edit : {edR, edS, edX})
            edit->clear();
        return;
    }
    const cipher::KeyTexts keys = cipher::readKeyFile(filePath(*source));
    edR->setText(text(keys.r));
    edS->setText(text(keys.s));
    edX->setText(text(keys.x));
}
