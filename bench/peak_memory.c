/* Prints the memory of one run of a command, in KiB: its peak resident set
 * (VmHWM) and the anonymous part of what it holds as it ends (RssAnon:
 * heap, stack and written data, not the mapped program). The command is
 * traced and stopped as it exits, before the kernel takes its memory back,
 * and read from /proc then. Its standard output goes to /dev/null.
 *   peak_memory COMMAND [ARG...] */
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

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
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1);
        ptrace(PTRACE_TRACEME, 0, NULL, NULL);
        raise(SIGSTOP);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status;
    waitpid(child, &status, 0);  /* stopped before exec */
    ptrace(PTRACE_SETOPTIONS, child, NULL, (void*)(long)(PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC));
    ptrace(PTRACE_CONT, child, NULL, NULL);
    char status_text[8192] = "";
    for (;;) {
        if (waitpid(child, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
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
    printf("%ld %ld\n", field(status_text, "VmHWM:"), field(status_text, "RssAnon:"));
    return 0;
}
