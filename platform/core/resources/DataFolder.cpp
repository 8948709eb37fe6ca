#include "platform/core/resources/DataFolder.hpp"

#include <filesystem>
#include <system_error>

namespace {

// The installed data folders beside the executable; one is enough to recognise the layout.
constexpr const char* installedMarker = "help_img";

std::string& ChosenPath()
{
    static std::string path;
    return path;
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

} // namespace

std::string DataFolder::Path()
{
    if (!ChosenPath().empty())
        return ChosenPath();
    const std::filesystem::path beside = ExecutableFolder();
    std::error_code error;
    if (!beside.empty() && std::filesystem::is_directory(beside / installedMarker, error))
        return beside.string();
    return ZELKORA_SOURCE_RESOURCES;
}

std::string DataFolder::FilePath(const std::string& relative)
{
    return (std::filesystem::path(Path()) / relative).string();
}

void DataFolder::SetPath(const std::string& folder)
{
    ChosenPath() = folder;
}
