// The main window's file cipher: encrypt and decrypt whole files, and write and read the key file. The work is the
// core's; the window supplies the dialogs, the progress bar, the one processing of events after a dialog, and the
// paints while the work goes on.
//
// One command: the key from edR and edS (or edX), refused with its messages before any dialog opens; the open
// dialog, whose cancel ends the command; the file loaded and its blocks computed; the save dialog, which asks before
// it replaces a file; the file written. However the command ends once a file is loaded, the bar goes back to 0 and
// the buffers are released.

#include "gui/busy_cursor.h"
#include "gui/long_edit.h"
#include "gui/qt_text.h"
#include "gui/unit1.h"
#include "gui/unit1_texts.h"

#include "cipher/block_cipher.h"
#include "cipher/key_file.h"
#include "files/atomic_file_writer.h"
#include "files/text_fill.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

// Half the longest pause a window may take without painting, leaving time for the paint itself.
constexpr std::chrono::milliseconds PaintInterval{50};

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

} // namespace

void TForm1::btnSaveShifrClick()
{
    const BusyCursor busy;
    const std::optional<cipher::BlockKey> key = cipher::readEncryptKey(editBytes(*edR), editBytes(*edS));
    if (!key)
        return;
    OpenDialog1.title = qtText(unit1_texts::OpenPlainTitle);
    bool Cancelled = false;
    LoadPlainFile(Cancelled);
    if (Cancelled)
        return;
    const auto end = qScopeGuard([this]() { endFileCommand(); });
    EncryptBlocks(*key);
    if (const std::optional<std::filesystem::path> target = chooseTarget(unit1_texts::SaveCipherTitle))
        cipher::writeCipherFile(m_blocks, *target, cipher::clockSeededRandom(), paintedProgress());
}

void TForm1::btnDecodeClick()
{
    const BusyCursor busy;
    const std::optional<cipher::BlockKey> key = cipher::readDecryptKey(editBytes(*edR), editBytes(*edX));
    if (!key)
        return;
    OpenDialog1.title = qtText(unit1_texts::OpenCipherTitle);
    bool Cancelled = false;
    LoadCipherFile(Cancelled);
    if (Cancelled)
        return;
    const auto end = qScopeGuard([this]() { endFileCommand(); });
    DecryptBlocks(*key);
    if (const std::optional<std::filesystem::path> target = chooseTarget(unit1_texts::SaveDecryptedTitle))
        cipher::writeDecryptedFile(m_blocks, *target, paintedProgress());
}

// The save dialog; a chosen name that is the loaded file itself under any name is refused, and the dialog does not
// offer it (it offers the name last chosen in it, which may be the file now loaded: the cipher just written, say).
std::optional<std::filesystem::path> TForm1::chooseTarget(std::string_view title)
{
    SaveDialog1.title = qtText(title);
    std::error_code notFound;
    if (std::filesystem::equivalent(filePath(SaveDialog1.lastFileName), filePath(OpenDialog1.lastFileName), notFound))
        SaveDialog1.lastFileName.clear();
    const std::optional<QString> target = m_services.saveFileName(this, SaveDialog1);
    if (!target)
        return std::nullopt;
    m_services.processEvents();
    files::refuseOutputOverInput(filePath(OpenDialog1.lastFileName), filePath(*target));
    return filePath(*target);
}

void TForm1::endFileCommand()
{
    ProgressBar1->setValue(0);
    m_blocks.release();
}

// Each shown value, and whenever PaintInterval passes without one, the window paints: it stays painted through
// the loading, the blocks and the writing of a large file.
cipher::ProgressFn TForm1::paintedProgress()
{
    return {[this](std::int64_t position, std::int64_t maximum) {
                showProgress(*ProgressBar1, position, maximum);
                m_services.processPaintEvents();
            },
            PaintInterval};
}

void TForm1::LoadPlainFile(bool& Cancelled)
{
    const std::optional<QString> source = m_services.openFileName(this, OpenDialog1);
    Cancelled = !source;
    if (Cancelled)
        return;
    m_services.processEvents(); // the window repaints where the dialog was
    cipher::loadPlainFile(m_blocks, filePath(*source), paintedProgress());
}

void TForm1::LoadCipherFile(bool& Cancelled)
{
    const std::optional<QString> source = m_services.openFileName(this, OpenDialog1);
    Cancelled = !source;
    if (Cancelled)
        return;
    m_services.processEvents();
    cipher::loadCipherFile(m_blocks, filePath(*source), paintedProgress());
}

void TForm1::EncryptBlocks(const cipher::BlockKey& key) { cipher::encryptBlocks(m_blocks, key, paintedProgress()); }

void TForm1::DecryptBlocks(const cipher::BlockKey& key) { cipher::decryptBlocks(m_blocks, key, paintedProgress()); }

// The key file is chosen in a dialog of its own, never offered a cipher command's file; the dialog does not ask before
// replacing a file, so the command asks itself.
void TForm1::btnWriteClick()
{
    m_keyFileDialog.title = qtText(unit1_texts::WriteKeysTitle);
    const std::optional<QString> target = m_services.openFileName(this, m_keyFileDialog);
    if (!target) {
        message(qtText(unit1_texts::ChooseFile));
        return;
    }
    const QString question = qtText(files::fillIn(unit1_texts::ReplaceQuestion, coreText(*target)));
    if (QFileInfo::exists(*target) && !m_services.confirm(this, question))
        return;
    cipher::writeKeyFile(filePath(*target), keyEdits());
}

// A file the core refuses (unreadable, too large, fewer than three lines) changes no edit.
void TForm1::btnReadClick()
{
    m_keyFileDialog.title = qtText(unit1_texts::ReadKeysTitle);
    const std::optional<QString> source = m_services.openFileName(this, m_keyFileDialog);
    if (!source) {
        for (QLineEdit* edit : {edR, edS, edX})
            edit->clear();
        return;
    }
    setKeyEdits(cipher::readKeyFile(filePath(*source)));
}
