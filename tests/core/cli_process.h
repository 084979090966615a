// The tests of kelmora-cli run it as a separate process, each test in a temporary folder of
// its own that also catches what the process writes.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct CliResult
{
    int exitCode = -1; // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

inline std::string FileText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class CliProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/kelmora-cli-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = name;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Path(const std::string &name) const { return (m_dir / name).string(); }

    // Runs kelmora-cli with `args` behind `environment` (variable settings for the shell, or
    // nothing). The arguments are paths and words made by the tests, quoted for the shell.
    CliResult RunCli(
        const std::vector<std::string> &args, const std::string &environment = "") const
    {
        std::string command = environment + " '" + m_program + "'";
        for (const std::string &arg : args)
            command += " '" + arg + "'";
        command += " >'" + Path("stdout") + "' 2>'" + Path("stderr") + "'";
        const int status = std::system(command.c_str());
        CliResult result;
        if (status != -1 && WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        result.out = FileText(m_dir / "stdout");
        result.err = FileText(m_dir / "stderr");
        return result;
    }

    std::filesystem::path m_dir;
    std::string m_program = KELMORA_CLI; // what RunCli starts
};
