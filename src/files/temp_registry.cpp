#include "files/temp_registry.h"

#include "files/wide_path.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr int slotCount = 16;
constexpr std::size_t pathRoom = 4096;

struct Slot {
    std::atomic<bool> taken {false}; // claimed by a RegisteredTemp
    std::atomic<bool> live {false}; // path is complete and to be removed
    std::array<char, pathRoom> path {};
};

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs lock-free flags");

// The sanctioned process-wide table: a signal handler has no other way to
// the paths.
std::array<Slot, slotCount> slots;

#ifdef _WIN32
// Windows sends no SIGTERM or SIGHUP: closing the console window, Ctrl+C,
// Ctrl+Break, logging off and shutting down call the console's handlers on
// a thread of their own. This one removes the paths and lets the next
// handler (the system's, which ends the process) go on.
BOOL WINAPI removeTempsOnClose(DWORD)
{
    for (Slot& slot : slots)
        if (slot.live.load())
            ::_wunlink(widePath(slot.path.data()).c_str());
    for (Slot& slot : slots)
        if (slot.live.load())
            ::_wrmdir(widePath(slot.path.data()).c_str());
    return FALSE;
}

void installHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] { ::SetConsoleCtrlHandler(removeTempsOnClose, TRUE); });
}
#else
extern "C" void removeTempsAndRaise(int signal)
{
    for (Slot& slot : slots)
        if (slot.live.load())
            ::unlink(slot.path.data());
    for (Slot& slot : slots)
        if (slot.live.load())
            ::rmdir(slot.path.data());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction old { };
            if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)
                continue; // ignored, or handled by someone else: left alone
            struct sigaction action { };
            action.sa_handler = removeTempsAndRaise;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, nullptr);
        }
    });
}
#endif

} // namespace

RegisteredTemp::RegisteredTemp(const std::string& path)
{
    if (path.size() >= pathRoom)
        return;
    installHandlers();
    for (int i = 0; i < slotCount; ++i) {
        bool expected = false;
        if (!slots[std::size_t(i)].taken.compare_exchange_strong(expected, true))
            continue;
        Slot& slot = slots[std::size_t(i)];
        std::memcpy(slot.path.data(), path.c_str(), path.size() + 1);
        slot.live.store(true);
        m_slot = i;
        return;
    }
}

RegisteredTemp::~RegisteredTemp()
{
    release();
}

void RegisteredTemp::release()
{
    if (m_slot < 0)
        return;
    Slot& slot = slots[std::size_t(m_slot)];
    slot.live.store(false);
    slot.taken.store(false);
    m_slot = -1;
}
