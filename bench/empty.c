/* The baseline of the whole-process benchmarks: a program that does nothing. */
int main(void) { return 0; }
