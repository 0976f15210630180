// DAYMARKS: the times of the Sun for one place and one day. The whole run
// is in run.cpp; the arguments reach it as UTF-8 on both systems.
#include "app/run.h"
#include "platform/argument_text.h"

int main(int argc, char** argv) {
    platformUtf8Arguments(argc, argv);
    return runDaymarks(argc, argv);
}
