// Captures the bytes a test writes to a descriptor (standard output or
// standard error) through the platform, so they can be compared exactly.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

template <typename Body>
std::string captureDescriptor(int fd, Body body) {
    std::FILE* file = std::tmpfile();
    const int saved = dup(fd);
    dup2(fileno(file), fd);
    body();
    dup2(saved, fd);
    close(saved);
    std::string bytes;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
    std::fclose(file);
    return bytes;
}
