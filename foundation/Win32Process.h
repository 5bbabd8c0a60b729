#pragma once

#include <string>
#include <vector>

// The native peer that starts other programs (the document opener, the mail program's composer,
// the tools of the administrator panel): always with an argument vector, so no shell ever sees
// the arguments, and always by full path, so nothing runs from the current folder.

// The full path of a regular, executable file of that name in a folder of PATH, or empty. Empty
// entries of PATH are skipped (they would mean the current folder); a name with a "/" is taken as
// the path itself.
std::string findProgramOnPath(const std::string& name);
// Starts the program at the path and does not wait for it; its exit is collected in the
// background. 1 when it started.
int startProgram(const std::string& path, const std::vector<std::string>& arguments);
// Runs the program at the path and waits for it. 1 with its exit code (-1 when a signal ended
// it), 0 when it could not be started.
int runProgramAndWait(const std::string& path, const std::vector<std::string>& arguments, int& exitCode);
// The program (looked up as findProgramOnPath does) started as startProgram does, the first
// entry naming it and the rest its arguments. 1 when it started.
int spawnDetached(const std::vector<std::string>& arguments);
