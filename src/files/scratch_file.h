#pragma once

// A file without a name in the system's temporary folder, open for reading
// and writing, that the system deletes once its descriptor is closed: its
// descriptor (the caller closes it), or -1 when none can be made.
int openScratchFile();
