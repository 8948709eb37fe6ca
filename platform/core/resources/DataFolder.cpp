/*
 * Works out the data folder anew on each call and joins relative names to it. A path given to
 * SetPath wins without being checked for the marker folder; otherwise the search begins at the
 * running executable's folder.
 */
#include "platform/core/resources/DataFolder.hpp"

#include <filesystem>
#include <system_error>

namespace {

// One of the data folders; it is enough to recognise where the data files lie.
constexpr const char* dataMarker = "help_img";

std::string& ChosenPath()
{
    // Built at first use, so it is ready even for a call made during static initialisation
    // elsewhere.
    static std::string path;
    return path;
}

std::filesystem::path ExecutableFolder()
{
    // With an error_code a failed read does not throw; the empty folder then makes Search skip to
    // the source tree.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

bool HoldsData(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder / dataMarker, error);
}

} // namespace

std::string DataFolder::Path()
{
    if (!ChosenPath().empty())
        return ChosenPath();
    return Search(ExecutableFolder().string());
}

std::string DataFolder::FilePath(const std::string& relative)
{
    return (std::filesystem::path(Path()) / relative).string();
}

void DataFolder::SetPath(const std::string& folder)
{
    ChosenPath() = folder;
}

std::string DataFolder::Search(const std::string& executableFolder)
{
    if (!executableFolder.empty()) {
        const std::filesystem::path beside(executableFolder);
        if (HoldsData(beside))
            return beside.string();
        // lexically_normal folds ".." as text: /opt/bin joined with ../share/zelkora becomes
        // /opt/share/zelkora.
        const std::filesystem::path installed = (beside / ZELKORA_INSTALLED_DATA).lexically_normal();
        if (HoldsData(installed))
            return installed.string();
    }
    return ZELKORA_SOURCE_RESOURCES;
}
