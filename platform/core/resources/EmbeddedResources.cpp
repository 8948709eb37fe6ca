/*
 * Serves resources from a table of built-in files whose first entry is the script. The script is
 * parsed once, on construction; a lookup by id or name then goes through the parsed script to a
 * file name, and from that to the bytes in the table. Returned spans copy nothing: they view the
 * table or the parsed script and must not outlive them.
 */
#include "platform/core/resources/EmbeddedResources.hpp"

#include <algorithm>

namespace {

std::span<const unsigned char> Bytes(const EmbeddedFile& file)
{
    return {file.data, file.size};
}

std::string_view ScriptOf(std::span<const EmbeddedFile> files)
{
    return files.empty() ? std::string_view()
                         : std::string_view(reinterpret_cast<const char*>(files[0].data), files[0].size);
}

} // namespace

EmbeddedResources::EmbeddedResources(std::span<const EmbeddedFile> files)
    : _files(files), _script(ResourceScript::Parse(ScriptOf(files), files.empty() ? "" : files[0].name))
{
}

std::string_view EmbeddedResources::ScriptText() const
{
    return ScriptOf(_files);
}

std::span<const unsigned char> EmbeddedResources::File(std::string_view path) const
{
    if (_files.empty()) {
        return {};
    }
    // Entry 0 is the script, which ScriptText gives out, so the search starts at entry 1.
    const auto named = _files.subspan(1);
    const auto found =
        std::find_if(named.begin(), named.end(), [path](const EmbeddedFile& file) { return path == file.name; });
    return found == named.end() ? std::span<const unsigned char>() : Bytes(*found);
}

std::span<const unsigned char> EmbeddedResources::Icon(int id) const
{
    return ImageFile(_script.FindIcon(id));
}

std::span<const unsigned char> EmbeddedResources::Bitmap(int id) const
{
    return ImageFile(_script.FindBitmap(id));
}

std::span<const unsigned char> EmbeddedResources::RcData(std::string_view name) const
{
    const RcDataResource* data = _script.FindRcData(name);
    if (!data) {
        return {};
    }
    // An empty file name marks bytes written in the script itself; that span views the vector held
    // by _script.
    return data->file.empty() ? std::span<const unsigned char>(data->bytes) : File(data->file);
}

std::span<const unsigned char> EmbeddedResources::ImageFile(const ImageResource* image) const
{
    return image ? File(image->file) : std::span<const unsigned char>();
}
