#pragma once

#include "platform/core/resources/AcceleratorTable.hpp"
#include "platform/core/resources/DialogTemplate.hpp"
#include "platform/core/resources/ImageResource.hpp"
#include "platform/core/resources/MenuTemplate.hpp"
#include "platform/core/resources/RcDataResource.hpp"

#include <string>
#include <string_view>
#include <vector>

// The resources of one script in the Windows resource-script notation (the subset the program
// uses: DIALOGEX with CONTROL lines, MENU, ACCELERATORS, ICON, BITMAP, RCDATA). Resource names
// are kept as text; a numeric name is kept as its decimal digits, so icon 0x6A is "106".
class ResourceScript {
public:
    // Throws ResourceScriptError, naming source and line, for anything it cannot read.
    static ResourceScript Parse(std::string_view script, const std::string& source = "resource script");

    const DialogTemplate* FindDialog(std::string_view name) const;
    const MenuTemplate* FindMenu(std::string_view name) const;
    const AcceleratorTable* FindAccelerators(std::string_view name) const;
    const ImageResource* FindIcon(int id) const;
    const ImageResource* FindIcon(std::string_view name) const;
    const ImageResource* FindBitmap(int id) const;
    const ImageResource* FindBitmap(std::string_view name) const;
    const RcDataResource* FindRcData(std::string_view name) const;

    const std::vector<DialogTemplate>& Dialogs() const { return _dialogs; }
    const std::vector<ImageResource>& Icons() const { return _icons; }
    const std::vector<RcDataResource>& RcData() const { return _rcData; }

    // Every file the script names, each once: those of the icons, then the bitmaps, then RCDATA.
    std::vector<std::string> NamedFiles() const;

private:
    friend class ResourceScriptParser;

    std::vector<DialogTemplate> _dialogs;
    std::vector<MenuTemplate> _menus;
    std::vector<AcceleratorTable> _acceleratorTables;
    std::vector<ImageResource> _icons;
    std::vector<ImageResource> _bitmaps;
    std::vector<RcDataResource> _rcData;
};
