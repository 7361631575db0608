#include "gui/picture_window.h"

#include "gui/background_work.h"
#include "gui/file_dialog_texts.h"
#include "gui/handler_guard.h"
#include "gui/paint/picture_files.h"
#include "gui/picture_window_texts.h"
#include "gui/qt_text.h"
#include "gui/widget_table.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = picture_window_texts;

constexpr int clientWidth = 992;
constexpr int clientHeight = 584;
constexpr QSize paneSize(320, 240);

constexpr std::array topControls = introductionAndPublicKey("labelIntro", texts::Intro);

constexpr std::array controls{
    ControlSpec{"btnOpen", Kind::Button, 400, 44, 150, 28, texts::Open},
    ControlSpec{"btnExample", Kind::Button, 558, 44, 110, 28, texts::Example},
    ControlSpec{"btnEncrypt", Kind::Button, 676, 44, 120, 28, texts::Encrypt},
    ControlSpec{"btnStop", Kind::Button, 888, 44, 96, 28, practice_window_texts::Stop},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 8, 80, 976, 16, ""},
    ControlSpec{"labelOriginal", Kind::Label, 8, 104, 0, 0, texts::OriginalCaption},
    ControlSpec{"labelCipher", Kind::Label, 336, 104, 0, 0, texts::CipherCaption},
    ControlSpec{"labelRandom", Kind::Label, 664, 104, 0, 0, texts::RandomCaption},
    ControlSpec{"imageOriginal", Kind::Label, 8, 122, 320, 240, ""},
    ControlSpec{"imageCipher", Kind::Label, 336, 122, 320, 240, ""},
    ControlSpec{"imageRandom", Kind::Label, 664, 122, 320, 240, ""},
    ControlSpec{"btnSaveOriginal", Kind::Button, 8, 368, 150, 26, texts::SavePng},
    ControlSpec{"btnSaveCipher", Kind::Button, 336, 368, 150, 26, texts::SavePng},
    ControlSpec{"btnSaveRandom", Kind::Button, 664, 368, 150, 26, texts::SavePng},
    ControlSpec{"memoStats", Kind::Memo, 8, 402, 976, 144, "", nullptr, Font::Mono12},
    ControlSpec{"btnClose", Kind::Button, 892, 552, 92, 26, practice_window_texts::Close},
};

constexpr std::array runButtons{"btnOpen",         "btnExample",    "btnEncrypt",
                                "btnSaveOriginal", "btnSaveCipher", "btnSaveRandom"};

constexpr std::array paneNames{"imageOriginal", "imageCipher", "imageRandom"};
constexpr std::array suggestedNames{texts::OriginalName, texts::CipherName, texts::RandomName};

// keepGoing over one of two equal halves of the work.
attacks::KeepGoing half(const attacks::KeepGoing& keepGoing, int part)
{
    return [keepGoing, part](std::int64_t done, std::int64_t total) {
        return !keepGoing || keepGoing(part * total + done, 2 * total);
    };
}

void appendLines(QStringList& lines, const char* heading, const std::vector<std::string>& report)
{
    lines << qtText(heading);
    for (const std::string& line : report)
        lines << QStringLiteral("  ") + qtText(line);
}

} // namespace

PictureWindow::PictureWindow(UiServices& services, KeyEditsSource keyEdits, keys::RandomBits random, QWidget* parent)
    : PracticeWorkWindow(services, std::move(keyEdits), {"PictureLesson", texts::Caption, {clientWidth, clientHeight}},
                         {topControls, controls}, {runButtons, "memoStats"}, parent),
      m_random(std::move(random))
{
    memoStats = control<QPlainTextEdit>(*this, "memoStats");
    for (std::size_t pane = 0; pane < PaneCount; ++pane) {
        m_panes[pane] = control<QLabel>(*this, paneNames[pane]);
        m_panes[pane]->setFrameShape(QFrame::Box);
        m_panes[pane]->setAlignment(Qt::AlignCenter);
        m_saveDialogs[pane] = FileDialogState::saveAs(texts::SaveTitle, file_dialog_texts::PngFilter, "png");
        m_saveDialogs[pane].lastFileName = qtText(suggestedNames[pane]);
    }
    m_openDialog.title = qtText(texts::OpenTitle);
    connectClicks(*this, services,
                  {
                      {"btnOpen", [this] { btnOpenClick(); }},
                      {"btnExample", [this] { btnExampleClick(); }},
                      {"btnEncrypt", [this] { btnEncryptClick(); }},
                      {"btnSaveOriginal", [this] { save(Original); }},
                      {"btnSaveCipher", [this] { save(Cipher); }},
                      {"btnSaveRandom", [this] { save(RandomByte); }},
                  });
}

void PictureWindow::btnOpenClick()
{
    const std::optional<QString> name = services().openFileName(this, m_openDialog);
    if (!name)
        return;
    encrypt([path = filePath(*name)] {
        files::InputFile file(path);
        return paint::readImage(file);
    });
}

void PictureWindow::btnExampleClick()
{
    encrypt([example = paint::examplePicture()] { return example; });
}

// The picture shown again, or the example when there is none yet.
void PictureWindow::btnEncryptClick()
{
    if (m_images[Original].isNull()) {
        btnExampleClick();
        return;
    }
    encrypt([original = m_images[Original]] { return original; });
}

void PictureWindow::encrypt(std::function<QImage()> source)
{
    const std::optional<cipher::BlockKey> key = keys().publicKey();
    if (!key)
        return;
    work().start<std::optional<Lesson>>(
        [source = std::move(source), key = *key, random = m_random](const attacks::KeepGoing& keepGoing) {
            return runLesson(source, key, random, keepGoing);
        },
        [this](std::optional<Lesson>& lesson) {
            if (lesson)
                showLesson(*lesson);
        });
}

std::optional<PictureWindow::Lesson> PictureWindow::runLesson(const std::function<QImage()>& source,
                                                              const cipher::BlockKey& key,
                                                              const keys::RandomBits& random,
                                                              const attacks::KeepGoing& keepGoing)
{
    Lesson lesson;
    lesson.images[Original] = source();
    const lessons::RgbPicture picture = paint::rgbPicture(lesson.images[Original]);
    auto cipher = lessons::encryptPicture(picture, key, lessons::PictureBlocks::Pixels, random, half(keepGoing, 0));
    if (!cipher)
        return std::nullopt;
    auto randomised =
        lessons::encryptPicture(picture, key, lessons::PictureBlocks::RandomByte, random, half(keepGoing, 1));
    if (!randomised)
        return std::nullopt;
    lesson.images[Cipher] = paint::pictureImage(cipher->picture);
    lesson.images[RandomByte] = paint::pictureImage(randomised->picture);
    lesson.cipherReport = std::move(cipher->report);
    lesson.randomReport = std::move(randomised->report);
    return lesson;
}

// All three pictures have one size, so that fitting each into its pane gives them one scale; the pixels are
// enlarged as they are, not smoothed, so that every block keeps its colour.
void PictureWindow::showLesson(const Lesson& lesson)
{
    m_images = lesson.images;
    for (std::size_t pane = 0; pane < PaneCount; ++pane)
        m_panes[pane]->setPixmap(
            QPixmap::fromImage(m_images[pane].scaled(paneSize, Qt::KeepAspectRatio, Qt::FastTransformation)));
    QStringList lines{qtText(texts::PictureSize).arg(m_images[Original].width()).arg(m_images[Original].height())};
    appendLines(lines, texts::CipherHeading, lesson.cipherReport);
    appendLines(lines, texts::RandomHeading, lesson.randomReport);
    memoStats->setPlainText(lines.join(u'\n'));
}

void PictureWindow::save(Pane pane)
{
    if (m_images[pane].isNull()) {
        services().message(this, qtText(texts::NothingToSave));
        return;
    }
    const std::optional<QString> name = chooseSaveTarget(services(), this, m_saveDialogs[pane]);
    if (!name)
        return;
    work().start(
        [image = m_images[pane], path = filePath(*name)](const attacks::KeepGoing&) { paint::writePng(image, path); },
        [] {});
}
