/* Prints the memory of one run of a command: its peak resident set (VmHWM)
 * and the anonymous part of what it holds as it ends (RssAnon: heap, stack
 * and written data, not the mapped program), both in KiB, and the page
 * faults it took. The command is traced and stopped as it exits, before the
 * kernel takes its memory back, and read from /proc then. Its standard
 * output goes to /dev/null.
 *   peak_memory COMMAND [ARG...] */
#include <fcntl.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/* Starts the command as a traced child, its standard output on /dev/null;
 * the child stops at its exec. Returns the child's id, or -1. */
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

static long field(const char* status, const char* name) {
    const char* at = strstr(status, name);
    long value = -1;
    if (at != NULL) sscanf(at + strlen(name), "%ld", &value);
    return value;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("usage: peak_memory COMMAND [ARG...]\n", stderr);
        return 2;
    }
    pid_t child = startTracedRun(argv + 1);
    if (child < 0) return 1;
    ptrace(PTRACE_SETOPTIONS, child, NULL, (void*)(long)PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, child, NULL, NULL);
    int status;
    char status_text[8192] = "";
    struct rusage usage = {0};
    for (;;) {
        if (wait4(child, &status, 0, &usage) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
        if (WIFSTOPPED(status) && (status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            char path[64];
            snprintf(path, sizeof path, "/proc/%d/status", (int)child);
            FILE* in = fopen(path, "r");
            if (in != NULL) {
                size_t got = fread(status_text, 1, sizeof status_text - 1, in);
                status_text[got] = '\0';
                fclose(in);
            }
        }
        int deliver = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP && WSTOPSIG(status) != SIGSTOP
                          ? WSTOPSIG(status) : 0;
        ptrace(PTRACE_CONT, child, NULL, (void*)(long)deliver);
    }
    printf("%ld %ld %ld\n", field(status_text, "VmHWM:"), field(status_text, "RssAnon:"),
           usage.ru_minflt + usage.ru_majflt);
    return 0;
}
