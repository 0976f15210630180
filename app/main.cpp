// DAYMARKS: the times of the Sun for one place and one day. The whole run
// is in run.cpp.
#include "app/run.h"

int main(int argc, char** argv) { return runDaymarks(argc, argv); }
