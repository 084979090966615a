// What libraries write to the standard error stream themselves, caught while an object of this
// class lives: libpng, for one, prints its errors there unless its caller says otherwise.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class StderrCapture
{
public:
    // Sends file descriptor 2 to a temporary file; nothing is caught when that cannot be had.
    StderrCapture();
    // Puts the stream back.
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // Puts the stream back and returns the lines written meanwhile, without their line ends.
    std::vector<std::string> Finish();

private:
    std::FILE *m_pFile = nullptr;
    int m_saved = -1;
};
