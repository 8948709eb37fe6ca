#include "platform/core/resources/DataFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DataFolder, FindsTheHelpPictureFromTheBuildTree)
{
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder::FilePath("help_img/Prop1.BMP")))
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
