#pragma once

// Qt's painter needs an application object for its fonts and image plug-ins. The windows have theirs; a command of
// the command line that writes a PDF page or a picture makes one for its run with this scope, on the offscreen
// platform, so that it runs without a display.

#include <filesystem>
#include <memory>

class QGuiApplication;

namespace paint {

// Qt's PDF writer embeds a document's fonts in the order of a hash table, which Qt seeds anew in every process; with
// the seed fixed, the same sheets give the same bytes run after run. Call it before Qt makes its first hash table.
void fixHashOrder();

class GuiApplicationScope {
public:
    // Makes an offscreen QGuiApplication when the process has no application object yet; otherwise does nothing.
    // Where XDG_RUNTIME_DIR is not set (cron, su, containers), Qt would pick a runtime folder itself and say so in
    // English on the standard error: the scope gives it a private one, which goes with the scope.
    GuiApplicationScope();
    ~GuiApplicationScope();
    GuiApplicationScope(const GuiApplicationScope&) = delete;
    GuiApplicationScope& operator=(const GuiApplicationScope&) = delete;

private:
    // QGuiApplication keeps references to its argument count and vector for its whole life.
    int m_argc = 3;
    char m_program[12] = "rsadesk-cli";
    char m_platformFlag[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_program, m_platformFlag, m_platform, nullptr};
    std::filesystem::path m_runtimeFolder; // the scope's own; empty when XDG_RUNTIME_DIR was set
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace paint
