// A value split into whole units, minutes and seconds for printing.
#pragma once

struct SexagesimalParts {
    double whole;    // the magnitude, with its fraction (printers floor it)
    double minutes;  // (magnitude - floor(magnitude)) * 60, with its fraction
    double seconds;  // (minutes - floor(minutes)) * 60, with its fraction
    int negative;    // 1 when the value is below zero (not for -0)
};

// Splits the magnitude of `value`; nothing is rounded here. Returns 1.
int splitSexagesimal(double value, SexagesimalParts& parts);
