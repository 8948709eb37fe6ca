/*
 * Checks that resources built into the program match the files they were made from. The tests read
 * the source files from disk at run time and compare them byte for byte with what
 * EmbeddedResources hands out, first for the small sample script and then for the program's own.
 * Lookups by kind, by name and by file path are covered, along with the results for missing
 * resources and for a script that does not parse.
 */
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/core/resources/ResourceScriptError.hpp"
#include "tests/platform/SampleResources.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Binary mode keeps line ends as they are. A path that cannot be opened gives an empty vector.
std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A span has no equality operator, so the bytes are copied into a vector that can be compared and
// printed.
std::vector<unsigned char> Copy(std::span<const unsigned char> bytes)
{
    return {bytes.begin(), bytes.end()};
}

const std::string sampleFolder = std::string(ZELKORA_SOURCE_DIR) + "/tests/platform/data/";

TEST(EmbeddedResources, HoldsTheScriptAndItsTemplates)
{
    const EmbeddedResources& resources = SampleResources();
    const std::vector<unsigned char> script = FileBytes(sampleFolder + "sample.rc");
    EXPECT_EQ(std::string(resources.ScriptText()), std::string(script.begin(), script.end()));
    ASSERT_NE(resources.FindDialog("ID_Sample"), nullptr);
    EXPECT_EQ(resources.FindDialog("ID_Sample")->controls.at(0).text, "OK");
    ASSERT_NE(resources.FindMenu("ID_Sample_menu"), nullptr);
    // The menu and the accelerator table share one name; each kind is looked up on its own.
    ASSERT_NE(resources.FindAccelerators("ID_Sample_menu"), nullptr);
    EXPECT_EQ(resources.FindDialog("ID_Missing"), nullptr);
}

TEST(EmbeddedResources, ImagesAndDataAreTheFilesBytes)
{
    const EmbeddedResources& resources = SampleResources();
    EXPECT_EQ(Copy(resources.Icon(100)), FileBytes(sampleFolder + "images/icon.bin"));
    EXPECT_EQ(Copy(resources.Bitmap(101)), FileBytes(sampleFolder + "images/bitmap.bin"));
    EXPECT_EQ(Copy(resources.RcData("ID_Sample::State")), FileBytes(sampleFolder + "images/state.bin"));
    EXPECT_EQ(Copy(resources.File("images/icon.bin")), FileBytes(sampleFolder + "images/icon.bin"));
    EXPECT_EQ(Copy(resources.RcData("ID_Inline")),
              (std::vector<unsigned char>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
}

TEST(EmbeddedResources, MissingResourcesGiveNoBytes)
{
    const EmbeddedResources& resources = SampleResources();
    EXPECT_TRUE(resources.Icon(101).empty()); // 101 is a bitmap
    EXPECT_TRUE(resources.Bitmap(100).empty());
    EXPECT_TRUE(resources.RcData("ID_Nothing").empty());
    EXPECT_TRUE(resources.File("sample.rc").empty()); // the script is not one of its own files
}

TEST(EmbeddedResources, ABadScriptIsReported)
{
    static const unsigned char bad[] = "X DIALOGEX 1 BEGIN END";
    // One byte less than the array, because the literal's closing null is not part of the script.
    // Parsing happens in the constructor, which throws at the missing comma after the 1.
    const EmbeddedFile files[] = {{"bad.rc", bad, sizeof bad - 1}};
    EXPECT_THROW(EmbeddedResources{files}, ResourceScriptError);
    EXPECT_TRUE(EmbeddedResources(std::span<const EmbeddedFile>()).Script().Dialogs().empty());
}

TEST(EmbeddedResources, TheProgramsScriptIsEmbeddedWithEveryFileItNames)
{
    const EmbeddedResources& program = EmbeddedResources::Program();
    const std::vector<unsigned char> script = FileBytes(std::string(ZELKORA_SOURCE_DIR) + "/resources/zelkora.rc");
    EXPECT_EQ(std::string(program.ScriptText()), std::string(script.begin(), script.end()));
    // Walking the names in the script itself means that a newly added image or data file is
    // checked without touching this test.
    for (const std::string& file : program.Script().NamedFiles()) {
        EXPECT_EQ(Copy(program.File(file)), FileBytes(std::string(ZELKORA_SOURCE_DIR) + "/resources/" + file)) << file;
    }
}

} // namespace
