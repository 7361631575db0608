#include "files/signal_cleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace files {

namespace {

constexpr std::array CleanedSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> named{false}; // the path is complete and the handler may unlink it
    char path[PATH_MAX];
};

// Global because a signal handler reaches nothing else.
std::array<Slot, 16> g_slots;

extern "C" void removeAndRaiseAgain(int signal)
{
    const int savedErrno = errno;
    for (Slot& slot : g_slots)
        if (slot.named.load(std::memory_order_acquire))
            ::unlink(slot.path);
    // SA_RESETHAND has restored the default action: the signal ends the process once this handler returns.
    ::raise(signal);
    errno = savedErrno;
}

void installHandlers()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : CleanedSignals) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0
                || current.sa_handler != SIG_DFL)
                continue;
            struct sigaction action {};
            action.sa_handler = removeAndRaiseAgain;
            sigfillset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            ::sigaction(signal, &action, nullptr);
        }
    });
}

sigset_t cleanedSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : CleanedSignals)
        sigaddset(&set, signal);
    return set;
}

} // namespace

int removeOnSignal(const std::filesystem::path& path)
{
    installHandlers();
    const std::string& name = path.native();
    if (name.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < g_slots.size(); ++i) {
        bool expected = false;
        if (!g_slots[i].taken.compare_exchange_strong(expected, true))
            continue;
        std::memcpy(g_slots[i].path, name.c_str(), name.size() + 1);
        g_slots[i].named.store(true, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void forgetOnSignal(int slot) noexcept
{
    if (slot < 0)
        return;
    g_slots[static_cast<std::size_t>(slot)].named.store(false, std::memory_order_release);
    g_slots[static_cast<std::size_t>(slot)].taken.store(false, std::memory_order_release);
}

SignalsHeld::SignalsHeld()
{
    const sigset_t held = cleanedSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &held, &m_previous);
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

} // namespace files
