#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Write(const fs::path &path, const std::string &text, std::string &error)
{
    return WriteFileAtomically(path.string(), text.data(), text.size(), error);
}

// A fresh folder of its own for each test, removed afterwards.
class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path()
            / ("kelmora_atomic_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    // Every name in the folder: a write leaves its target and nothing else.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        return names;
    }
    fs::path m_dir;
};

TEST_F(AtomicFileTest, ReplacesAnExistingFileKeepingItsPermissions)
{
    const fs::path target = m_dir / "puzzle.kmr";
    std::string error;
    ASSERT_TRUE(Write(target, "old contents, longer than the new", error)) << error;
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(Write(target, "new", error)) << error;
    EXPECT_EQ(ReadWhole(target), "new");
    EXPECT_EQ(fs::status(target).permissions(),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string> { "puzzle.kmr" });
}

// Root writes anywhere, so the write is tried by a child that gives up root first.
TEST_F(AtomicFileTest, AnUnwritableFolderIsAClearErrorAndKeepsTheOldFile)
{
    const fs::path target = m_dir / "puzzle.kmr";
    std::string error;
    ASSERT_TRUE(Write(target, "old", error)) << error;
    fs::permissions(m_dir,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
            | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::getuid() == 0 && ::setuid(65534) != 0)
            ::_exit(3);
        std::string childError;
        const bool written = Write(target, "new", childError);
        const ssize_t sent = ::write(pipeFds[1], childError.data(), childError.size());
        ::_exit(written ? 1 : (sent < 0 ? 4 : 0));
    }
    ::close(pipeFds[1]);
    std::string childError;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        childError.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 3: could not leave root";
    EXPECT_NE(childError.find("cannot write " + target.string()), std::string::npos) << childError;
    EXPECT_NE(childError.find("Permission denied"), std::string::npos) << childError;
    EXPECT_EQ(ReadWhole(target), "old");
    EXPECT_EQ(Names(), std::vector<std::string> { "puzzle.kmr" });
}

TEST_F(AtomicFileTest, AMissingFolderIsAClearError)
{
    const fs::path target = m_dir / "gone" / "puzzle.kmr";
    std::string error;
    EXPECT_FALSE(Write(target, "new", error));
    EXPECT_NE(error.find("cannot write " + target.string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(target));
}

// Two writers of one path at once, many times over: each round leaves one writer's whole file,
// never a mixture or a piece, and no temporary file.
TEST_F(AtomicFileTest, OfTwoWritersAtOnceOneWinsWhole)
{
    const fs::path target = m_dir / "puzzle.kmr";
    const std::string first(256 * 1024, 'a');
    const std::string second(192 * 1024, 'b');
    for (int round = 0; round < 20; ++round) {
        bool firstOk = false;
        bool secondOk = false;
        std::string firstError;
        std::string secondError;
        std::thread one([&] { firstOk = Write(target, first, firstError); });
        std::thread two([&] { secondOk = Write(target, second, secondError); });
        one.join();
        two.join();
        ASSERT_TRUE(firstOk) << firstError;
        ASSERT_TRUE(secondOk) << secondError;
        const std::string contents = ReadWhole(target);
        ASSERT_TRUE(contents == first || contents == second)
            << "round " << round << ": " << contents.size() << " bytes";
        ASSERT_EQ(Names(), std::vector<std::string> { "puzzle.kmr" });
    }
}

} // namespace
