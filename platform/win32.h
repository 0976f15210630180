// The one place that chooses the platform. On Windows the program talks to
// the real <windows.h>; elsewhere to our own stand-in, which declares exactly
// the Windows types, constants and functions that DAYMARKS calls.
#pragma once

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include "posix/winapi.h"
#endif
