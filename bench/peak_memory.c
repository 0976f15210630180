/* Prints the peak resident memory, in KiB, of one run of a command. A small
 * static starter keeps its own memory, which the kernel counts into the
 * child's peak at exec, as low as it can be; the same starter measures the
 * baseline, so the difference is the program's own. */
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("usage: peak_memory COMMAND [ARG...]\n", stderr);
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1 /* O_WRONLY */, 0);
    pid_t child;
    if (posix_spawn(&child, argv[1], &actions, NULL, argv + 1, environ) != 0) return 1;
    int status;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) < 0) return 1;
    printf("%ld\n", usage.ru_maxrss);
    return 0;
}
