/*
 * Holds the parsed resources and finds them by name. Parse hands the text to a parser that, as a
 * friend, fills the private lists; lookups then scan the list of the wanted kind. Returned
 * pointers refer to elements of those lists and are valid only while this object keeps them
 * unchanged.
 */
#include "platform/core/resources/ResourceScript.hpp"

#include "platform/core/resources/ResourceScriptParser.hpp"

#include <algorithm>

namespace {

// Names are compared byte for byte, so case matters; null means no resource has the name.
template <typename Resource>
const Resource* FindByName(const std::vector<Resource>& resources, std::string_view name)
{
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [name](const Resource& resource) { return resource.name == name; });
    return found == resources.end() ? nullptr : &*found;
}

// Empty names come from RCDATA whose bytes stand in the script. A file used by both an icon and a
// bitmap is listed once, at the icon's place.
void AddOnce(std::vector<std::string>& files, const std::string& file)
{
    if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end()) {
        files.push_back(file);
    }
}

} // namespace

ResourceScript ResourceScript::Parse(std::string_view script, const std::string& source)
{
    return ResourceScriptParser(script, source).Parse();
}

const DialogTemplate* ResourceScript::FindDialog(std::string_view name) const
{
    return FindByName(_dialogs, name);
}

const MenuTemplate* ResourceScript::FindMenu(std::string_view name) const
{
    return FindByName(_menus, name);
}

const AcceleratorTable* ResourceScript::FindAccelerators(std::string_view name) const
{
    return FindByName(_acceleratorTables, name);
}

const ImageResource* ResourceScript::FindIcon(int id) const
{
    // The parser stores a numeric name as decimal digits, so the id is turned into the same form
    // to match.
    return FindIcon(std::to_string(id));
}

const ImageResource* ResourceScript::FindIcon(std::string_view name) const
{
    return FindByName(_icons, name);
}

const ImageResource* ResourceScript::FindBitmap(int id) const
{
    return FindBitmap(std::to_string(id));
}

const ImageResource* ResourceScript::FindBitmap(std::string_view name) const
{
    return FindByName(_bitmaps, name);
}

const RcDataResource* ResourceScript::FindRcData(std::string_view name) const
{
    return FindByName(_rcData, name);
}

std::vector<std::string> ResourceScript::NamedFiles() const
{
    std::vector<std::string> files;
    for (const ImageResource& icon : _icons) {
        AddOnce(files, icon.file);
    }
    for (const ImageResource& bitmap : _bitmaps) {
        AddOnce(files, bitmap.file);
    }
    for (const RcDataResource& data : _rcData) {
        AddOnce(files, data.file);
    }
    return files;
}
