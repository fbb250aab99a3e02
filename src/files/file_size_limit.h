#pragma once

// Makes a write past the process's file size limit (ulimit -f) fail with
// EFBIG, which the file layer reports as any write error and after which it
// removes its temporary file, in place of the SIGXFSZ that would end the
// process without a word. Called once at the start of the program.
void reportFileSizeLimitAsError();
