/*
 * Ignores SIGXFSZ where the platform defines it; elsewhere the call does nothing.
 */
#include "files/file_size_limit.h"

#include <csignal>

void reportFileSizeLimitAsError()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
