#pragma once

#include "platform/core/resources/EmbeddedFile.hpp"
#include "platform/core/resources/ResourceScript.hpp"

#include <span>
#include <string_view>

// The resource script and the files it names, as built into the executable: templates, menus
// and accelerator tables by name, icons and bitmaps by id, RCDATA by name.
class EmbeddedResources {
public:
    // files[0] is the script; the others are the files it names. Throws ResourceScriptError
    // when the script cannot be read (the build has read it already, so this does not happen
    // for the program's own resources).
    explicit EmbeddedResources(std::span<const EmbeddedFile> files);

    // The program's resources (resources/zelkora.rc). Defined by the generated source of the
    // platform_resources library: link that library to use it.
    static const EmbeddedResources& Program();

    const ResourceScript& Script() const { return _script; }
    std::string_view ScriptText() const;

    const DialogTemplate* FindDialog(std::string_view name) const { return _script.FindDialog(name); }
    const MenuTemplate* FindMenu(std::string_view name) const { return _script.FindMenu(name); }
    const AcceleratorTable* FindAccelerators(std::string_view name) const { return _script.FindAccelerators(name); }

    // The bytes of a file, an icon's or a bitmap's image file, or an RCDATA resource (its file
    // or the bytes written in the script); empty when there is no such resource.
    std::span<const unsigned char> File(std::string_view path) const;
    std::span<const unsigned char> Icon(int id) const;
    std::span<const unsigned char> Bitmap(int id) const;
    std::span<const unsigned char> RcData(std::string_view name) const;

private:
    std::span<const unsigned char> ImageFile(const ImageResource* image) const;

    std::span<const EmbeddedFile> _files;
    ResourceScript _script;
};
