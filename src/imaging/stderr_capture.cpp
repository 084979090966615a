#include "imaging/stderr_capture.h"

#include <unistd.h>

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    m_pFile = std::tmpfile();
    if (!m_pFile)
        return;
    m_saved = dup(STDERR_FILENO);
    if (m_saved < 0 || dup2(fileno(m_pFile), STDERR_FILENO) < 0) {
        if (m_saved >= 0)
            close(m_saved);
        m_saved = -1;
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
}

StderrCapture::~StderrCapture()
{
    Finish();
}

std::vector<std::string> StderrCapture::Finish()
{
    std::vector<std::string> lines;
    if (!m_pFile)
        return lines;
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    m_saved = -1;
    std::rewind(m_pFile);
    std::string line;
    for (int c = std::fgetc(m_pFile); c != EOF; c = std::fgetc(m_pFile)) {
        if (c != '\n') {
            line += static_cast<char>(c);
        } else if (!line.empty()) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    std::fclose(m_pFile);
    m_pFile = nullptr;
    return lines;
}
