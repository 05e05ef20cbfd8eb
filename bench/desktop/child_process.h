// Starting, reading and ending the programs under measurement.
#pragma once

#include "child_home.h"

#include <string>
#include <sys/types.h>
#include <vector>

// Starts `command` (program first, looked up on PATH when it has no "/") with the home's
// environment, its home folder as the current directory and its output going to the home's log.
// Returns the child's pid.
pid_t startProgram(const std::vector<std::string>& command, const ChildHome& home);

// Asks the child to end (SIGTERM), and kills it when it has not ended after a few seconds.
void stopProgram(pid_t pid);

// False once the child has ended (it is then reaped).
bool isRunning(pid_t pid);

// The child's resident memory in kB (VmRSS), 0 when it cannot be read.
long residentKb(pid_t pid);

// How often the child's main thread was switched out, voluntarily or not, since it started:
// each time it slept and woke up again, or was preempted.
long mainThreadSwitches(pid_t pid);

// The last lines of a log file, for a message when a child misbehaves.
std::string tailOf(const std::string& path, int lines);
