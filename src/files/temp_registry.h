#pragma once

#include <string>

// The temporary files and folders of this process that a signal must not
// leave behind. SIGTERM, SIGHUP and SIGINT remove every registered path
// (files first, then folders) and then end the process as the signal would
// have. The registry is the one process-wide table of the program: a
// signal handler can reach nothing else. Its operations are safe to call
// while a signal arrives; the handler uses only async-signal-safe calls.
// On Windows the console's close, Ctrl+C, Ctrl+Break, log-off and shutdown
// events remove them in the same way before the process ends.
class RegisteredTemp {
public:
    // Registers path, installing the handlers on first use (a signal that
    // is ignored stays ignored). A path longer than the registry's room, or
    // a registry full with 16 paths, is not registered: the start-up sweep
    // of dead leftovers then finds it.
    explicit RegisteredTemp(const std::string& path);
    RegisteredTemp(const RegisteredTemp&) = delete;
    RegisteredTemp& operator=(const RegisteredTemp&) = delete;
    // Forgets the path (whether or not it still exists).
    ~RegisteredTemp();

    // Forgets the path now, as the destructor would: a file renamed into
    // place is no longer temporary.
    void release();

private:
    int m_slot = -1;
};
