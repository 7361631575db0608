#pragma once

// "Картинка через шифр…": a picture (opened, or the built-in example), its pixels encrypted block by block with the
// public key, and the same with a random byte in every block, side by side at the same scale. The work is the core's
// (lessons/picture_cipher.h) and runs off the window's thread.

#include "gui/practice_work_window.h"
#include "keys/prime_pair.h"
#include "lessons/picture_cipher.h"

#include <QImage>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;

class PictureWindow : public PracticeWorkWindow {
    Q_OBJECT

public:
    // `random` gives the random bytes of the third picture.
    PictureWindow(UiServices& services, KeyEditsSource keyEdits, keys::RandomBits random, QWidget* parent = nullptr);

private:
    enum Pane { Original, Cipher, RandomByte, PaneCount };

    // What the work hands back: the three pictures and the two reports.
    struct Lesson {
        std::array<QImage, PaneCount> images;
        std::vector<std::string> cipherReport;
        std::vector<std::string> randomReport;
    };

    void btnOpenClick();
    void btnExampleClick();
    void btnEncryptClick();
    void save(Pane pane);

    // Encrypts the picture `source` gives (it runs off the window's thread).
    void encrypt(std::function<QImage()> source);
    static std::optional<Lesson> runLesson(const std::function<QImage()>& source, const cipher::BlockKey& key,
                                           const keys::RandomBits& random, const attacks::KeepGoing& keepGoing);
    void showLesson(const Lesson& lesson);

    keys::RandomBits m_random;
    FileDialogState m_openDialog;
    std::array<FileDialogState, PaneCount> m_saveDialogs;
    std::array<QImage, PaneCount> m_images;
    std::array<QLabel*, PaneCount> m_panes{};
    QPlainTextEdit* memoStats = nullptr;
};
