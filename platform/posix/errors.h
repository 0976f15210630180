// C library errors as Windows error codes (errors.cpp).
#pragma once

// Sets the last error to the Windows code that stands for a C library errno.
void posixSetErrno(int error);
