// The window's start-up: the time from starting the program to the main window's first paint, against a plain Qt
// window (one label) started the same way in the same run. Every run is a process of its own: the main window is
// bench_startup_window (the program's start-up, linked as the program is), the plain window bench_startup_plain
// (linked with Qt Widgets alone), both beside this program. So the loading of the libraries, of Qt's plugins and of the
// fonts counts as it does for a user. Without a display the windows are painted offscreen.
// Usage: bench_startup [Google Benchmark flags].

#include "ratio_reporter.h"

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::string besideThisProgram(const char* name)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

void startAndWait(benchmark::State& state, const char* program)
{
    std::string path = besideThisProgram(program);
    std::vector<char*> argv{path.data(), nullptr};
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

void window(benchmark::State& state) { startAndWait(state, "bench_startup_window"); }
void plainWindow(benchmark::State& state) { startAndWait(state, "bench_startup_plain"); }

BENCHMARK(window)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);
BENCHMARK(plainWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);

} // namespace

int main(int argc, char** argv)
{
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
