#pragma once

#include <string>
#include <vector>

// The commands of zrmtool. Each takes its own arguments and answers the exit
// status: 0 success, 1 failure (reported on standard error as
// "zrmtool: FILE: message"), 2 a usage error.
int RunInfo(const std::vector<std::string>& arguments);
int RunDump(const std::vector<std::string>& arguments);
int RunBuild(const std::vector<std::string>& arguments);
int RunValidate(const std::vector<std::string>& arguments);
int RunRender(const std::vector<std::string>& arguments);
int RunReach(const std::vector<std::string>& arguments);
// Levels under version control: diff and merge exit as diff(1) does, with 2
// on errors.
int RunDiff(const std::vector<std::string>& arguments);
int RunMerge(const std::vector<std::string>& arguments);
int RunGitSetup(const std::vector<std::string>& arguments);
int RunWalk(const std::vector<std::string>& arguments);

// Prints "zrmtool: FILE: message" on standard error, both made printable.
void ReportFailure(const std::string& file, const std::string& message);
// Flushes and closes standard output; a command whose output did not all
// reach it fails, with a message, whatever it answered.
int FinishStandardOutput(int status);
// Prints a usage error and the command's usage on standard error; answers 2.
int UsageError(const std::string& message, const char* usage);
// Whether the arguments ask for help.
bool WantsHelp(const std::vector<std::string>& arguments);
