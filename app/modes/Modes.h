#pragma once
#include "app/Options.h"

// The riftguard program's modes, one runner each; each returns the exit
// code. main picks one; the windowed game is main's own, as it alone knows
// the window backend.
namespace riftguard {

// --help
int RunHelp();
// --validate: checks the shipped content.
int RunValidate(const Options& options);
// --balance: the stage, level and seed matrix, in child processes of `argv0`.
int RunBalanceMatrix(const Options& options, const char* argv0);
// --headless --auto: the automatic player plays one stage as fast as it can.
int RunHeadlessBattle(const Options& options);
// --replay: a recording played back headless, from its own save.
int RunReplay(Options options);
// --headless --input: a script's events drive a headless run.
int RunInputScript(Options options);
// --headless: the game without a window, for --frames or until a quit signal.
int RunHeadlessGame(Options options);

// The windowed game is a program of its own beside this one, so that the
// window's and the sound's libraries (some eighty of them) stay out of every
// headless run's start-up. It is started in this process's place with the
// same arguments; returns only when it cannot be.
inline constexpr const char* kWindowProgramName = "riftguard-window";
int RunWindowProgram(char** argv);

}  // namespace riftguard
