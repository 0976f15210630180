/* Starts a command as a traced child, its standard output on /dev/null:
 * the child stops at its exec, for the caller to set options and go on.
 * Shared by the development-time tracers (bench/peak_memory.c,
 * tools/layout/step_trace.c). Returns the child's id, or -1. */
#ifndef DAYMARKS_TOOLS_TRACED_RUN_H
#define DAYMARKS_TOOLS_TRACED_RUN_H

#include <fcntl.h>
#include <stddef.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

static pid_t startTracedRun(char** argv) {
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1);
        ptrace(PTRACE_TRACEME, 0, NULL, NULL);
        execv(argv[0], argv);
        _exit(127);
    }
    if (child > 0) {
        int status;
        if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status)) return -1;
    }
    return child;
}

#endif
