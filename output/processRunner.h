#pragma once

#include <string>
#include <vector>

// Starting helper programs (the mail program's composer) with an argument vector: no shell
// ever sees the arguments.

// The full path of a program found on PATH, or empty.
std::string findProgramOnPath(const std::string& name);
// Runs the program and waits for it. 1 with its exit code, 0 when it could not be started.
int runProgramAndWait(const std::string& path, const std::vector<std::string>& arguments, int& exitCode);
// Starts the program and does not wait for it (it is reaped when it ends). 1 when it started.
int startProgram(const std::string& path, const std::vector<std::string>& arguments);
