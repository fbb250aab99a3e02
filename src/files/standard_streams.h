#pragma once

// Makes each of stdin, stdout and stderr that the program was started with
// closed into a stream that refuses every write and read (EBADF), so that
// no file the program opens later takes its number and receives what is
// printed there. Called once, first thing in the program.
void holdClosedStandardStreams();
