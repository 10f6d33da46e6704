#pragma once
// The program's end as one flag every blocking wait can watch: once it is raised (a close of the main
// window, SIGTERM), network exchanges on other threads stop at once instead of running out their time.

// Raises the flag; async-signal-safe, and raising it again does nothing.
void SignalProgramEnd();
bool IsProgramEnding();
// Whether the program is still starting (before its message loop runs). An end raised then cuts
// every wait short, also one that only begins after it: nothing of that start is wanted any more.
void SetProgramStarting(bool starting);
bool IsProgramStarting();
// A descriptor that turns readable when the flag is raised (for poll), or -1 when none could be made.
int ProgramEndFd();
