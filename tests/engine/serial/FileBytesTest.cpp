// Small files read whole within a limit, and written so that the real name only ever holds
// a complete file: a failure at any step leaves the old file as it was and no temporary.
#include "engine/serial/FileBytes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>

#include "tests/engine/store/TempFolder.h"

namespace engine::serial {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(size_t count, std::uint8_t fill = 0x5a) {
    return std::vector<std::uint8_t>(count, fill);
}

void Put(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileBytesTest : public testing::Test {
  protected:
    test::TempFolder folder;
    const fs::path file = folder.Path() / "Save.dat";
    const fs::path temporary = folder.Path() / "Save.dat.tmp";
    std::string error;
};

TEST_F(FileBytesTest, ReadsAFileUpToTheLimitAndNoLargerOne) {
    Put(file, Bytes(64));
    const auto read = ReadFileBytes(file, 64, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Bytes(64));

    EXPECT_FALSE(ReadFileBytes(file, 63, error));
    EXPECT_NE(error.find("larger than the 63 bytes"), std::string::npos) << error;
}

TEST_F(FileBytesTest, RefusesWhatIsNoRegularFileWithTheReason) {
    EXPECT_FALSE(ReadFileBytes(file, 64, error));
    EXPECT_NE(error.find("cannot open " + file.string()), std::string::npos) << error;

    fs::create_directory(file);
    EXPECT_FALSE(ReadFileBytes(file, 64, error));
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
}

TEST_F(FileBytesTest, WritesTheFileAndReplacesALeftoverTemporary) {
    Put(temporary, Bytes(500, 0x11));  // a longer half file from an interrupted write
    ASSERT_TRUE(WriteFileAtomically(file, temporary, Bytes(10), error)) << error;
    EXPECT_EQ(Contents(file), Bytes(10));
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(FileBytesTest, AFailedRenameLeavesTheOldFileAndNoTemporary) {
    fs::create_directories(file / "occupied");  // the rename cannot replace a full folder
    EXPECT_FALSE(WriteFileAtomically(file, temporary, Bytes(10), error));
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(file / "occupied"));
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(FileBytesTest, ADiskFullMidWriteLeavesTheOldFileWhole) {
    Put(file, Bytes(8, 0x22));
    // The file-size limit makes the disk "full" after 100 bytes of the 4096 being written.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit full = previous;
    full.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool written = WriteFileAtomically(file, temporary, Bytes(4096), error);
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write " + temporary.string()), std::string::npos) << error;
    EXPECT_EQ(Contents(file), Bytes(8, 0x22));
    EXPECT_FALSE(fs::exists(temporary));
}

}  // namespace
}  // namespace engine::serial
