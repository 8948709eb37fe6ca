/*
 * Checks the order in which DataFolder looks for the program's data, using throw-away folder trees
 * under the temporary directory. The fixture builds a prefix with a bin folder, a test adds data
 * folders to it, and Found() runs the search as if the executable lay in bin. A folder counts as a
 * match when it holds a directory called help_img. The last two tests work on the process-wide
 * path instead, so a folder chosen there has to be cleared again before other tests rely on the
 * usual one.
 */
#include "platform/core/resources/DataFolder.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const std::string sourceResources = ZELKORA_SOURCE_DIR "/resources";

// A prefix of its own per test: bin/ for the executable and the folders the search looks at.
class DataFolderSearch : public testing::Test {
protected:
    DataFolderSearch()
        : prefix(fs::temp_directory_path() / ("zelkora-data-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::create_directories(prefix / "bin");
    }
    ~DataFolderSearch() override
    {
        // The error_code overload reports a failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(prefix, ignored);
    }

    void MakeDataFolder(const fs::path& folder) { fs::create_directories(prefix / folder / "help_img"); }
    std::string Found() const { return DataFolder::Search((prefix / "bin").string()); }

    const fs::path prefix;
};

TEST_F(DataFolderSearch, ExecutablesOwnFolderComesFirst)
{
    MakeDataFolder("bin");
    MakeDataFolder("share/zelkora");
    EXPECT_EQ(Found(), (prefix / "bin").string());
}

TEST_F(DataFolderSearch, InstalledDataFolderBesideTheExecutablesFolder)
{
    MakeDataFolder("share/zelkora");
    EXPECT_EQ(Found(), (prefix / "share/zelkora").string());
}

TEST_F(DataFolderSearch, MovedPrefixStillFindsItsData)
{
    MakeDataFolder("share/zelkora");
    const fs::path moved = prefix.string() + "-moved";
    fs::rename(prefix, moved);
    EXPECT_EQ(DataFolder::Search((moved / "bin").string()), (moved / "share/zelkora").string());
    // The destructor removes the tree under its first name, so it has to be moved back.
    fs::rename(moved, prefix);
}

TEST_F(DataFolderSearch, SourceTreeWhenNeitherHoldsTheData)
{
    EXPECT_EQ(Found(), sourceResources);
    // A file of that name is no data folder.
    fs::create_directories(prefix / "share/zelkora");
    std::ofstream(prefix / "share/zelkora/help_img") << "not a folder";
    std::ofstream(prefix / "bin/help_img") << "not a folder";
    EXPECT_EQ(Found(), sourceResources);
    EXPECT_EQ(DataFolder::Search(""), sourceResources) << "an executable of unknown folder";
}

} // namespace

TEST(DataFolder, FindsTheHelpPictureFromTheBuildTree)
{
    EXPECT_TRUE(fs::is_regular_file(DataFolder::FilePath("help_img/Prop1.BMP")))
        << DataFolder::FilePath("help_img/Prop1.BMP");
}

TEST(DataFolder, ChosenFolderTakesPrecedenceUntilCleared)
{
    const std::string usual = DataFolder::Path();
    DataFolder::SetPath("/nowhere/data");
    EXPECT_EQ(DataFolder::FilePath("help_img/Prop1.BMP"), "/nowhere/data/help_img/Prop1.BMP");
    DataFolder::SetPath("");
    EXPECT_EQ(DataFolder::Path(), usual);
}
