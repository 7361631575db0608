// The window's start-up: the time from starting the program to the main window's first paint, against a plain Qt
// window (one label) started the same way in the same run. Every run is a process of its own (this program started
// again with --window or --plain), so the loading of the libraries, of Qt's plugins and of the fonts counts as it does
// for a user. Without a display the windows are painted offscreen. Usage: bench_startup [Google Benchmark flags].

#include "ratio_reporter.h"

#include "gui/startup.h"
#include "gui/ui_services.h"
#include "gui/unit1.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Ends the process once the widget's first paint has reached the screen; nothing after it is start-up.
class EndAtFirstPaint : public QObject {
public:
    explicit EndAtFirstPaint(QWidget& widget) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, []() { std::_Exit(0); });
        return false;
    }
};

int showWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    nameApplication(application);
    prepareWindows();
    QtUiServices services;
    AppWindows windows(services);
    const EndAtFirstPaint end(windows.Form1());
    return windows.run();
}

int showPlainWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(562, 345);
    auto* label = new QLabel(QStringLiteral("Простое окно Qt"), &window);
    label->move(8, 8);
    const EndAtFirstPaint end(window);
    window.show();
    return QApplication::exec();
}

void startAndWait(benchmark::State& state, const char* mode)
{
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe"), const_cast<char*>(mode), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the window");
            return;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the window did not start");
            return;
        }
    }
}

void window(benchmark::State& state) { startAndWait(state, "--window"); }
void plainWindow(benchmark::State& state) { startAndWait(state, "--plain"); }

BENCHMARK(window)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);
BENCHMARK(plainWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--window") == 0) {
        // The help text is read from the working folder, as the installed window finds it; no message box waits.
        if (::chdir(RSADESK_SOURCE_DIR) != 0)
            return 1;
        return showWindow(argc, argv);
    }
    if (argc == 2 && std::strcmp(argv[1], "--plain") == 0)
        return showPlainWindow(argc, argv);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The two kinds of run take turns, so that a machine busier at one moment slows both alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = static_cast<int>(arguments.size());
    return bench::runWithRatios(count, arguments.data(), [](const bench::RatioReporter& reporter) {
        bench::printGoal(reporter, "start-up to the first paint / a plain Qt window's",
                         "window/min_time:0.500/repeats:7/real_time", "plainWindow/min_time:0.500/repeats:7/real_time",
                         1.3);
    });
}
