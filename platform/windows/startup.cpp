// Start-up settings of the MinGW-w64 runtime. The command line is split into
// arguments as the Microsoft runtime does, but wildcards are not expanded:
// "/?" and "*" must reach the program as they were typed.
int _dowildcard = 0;
