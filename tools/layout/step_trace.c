/* Runs a command one instruction at a time and prints the address of every
 * instruction it executes, once each, in the order first executed: start-up
 * included, and the paths valgrind does not take (the vDSO's set-up among
 * them). Addresses outside the program's own image are left out. The
 * command's standard output goes to /dev/null.
 *   step_trace COMMAND [ARG...] > addresses */
#include <stdio.h>
#include <stdlib.h>
#include <sys/user.h>

#include "traced_run.h"

/* A non-PIE static program sits low in the address space. */
enum { imageLimit = 1 << 28 };

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("usage: step_trace COMMAND [ARG...]\n", stderr);
        return 2;
    }
    unsigned char* seen = calloc(imageLimit / 8, 1);
    pid_t child = startTracedRun(argv + 1);
    if (seen == NULL || child < 0) return 1;
    for (;;) { /* stopped: at the exec, then after each step */
        struct user_regs_struct regs;
        if (ptrace(PTRACE_GETREGS, child, NULL, &regs) == 0 && regs.rip < imageLimit) {
            unsigned long at = regs.rip;
            if (!(seen[at / 8] & (1u << (at % 8)))) {
                seen[at / 8] |= (unsigned char)(1u << (at % 8));
                printf("I %lx\n", at);
            }
        }
        int status;
        if (ptrace(PTRACE_SINGLESTEP, child, NULL, NULL) != 0) break;
        if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status)) break;
    }
    return 0;
}
