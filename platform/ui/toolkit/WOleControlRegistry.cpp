#include "platform/ui/toolkit/WOleControlRegistry.hpp"

#include <string>
#include <vector>

namespace {

struct InstalledControl {
    std::string progId;
    WOleControlRegistry::Factory factory;
};

// Made on first use, so that a control installing itself from another file's initialiser finds it.
std::vector<InstalledControl>& Installed()
{
    static std::vector<InstalledControl> installed;
    return installed;
}

} // namespace

bool WOleControlRegistry::Install(std::string_view progId, Factory factory)
{
    Installed().push_back({std::string(progId), factory});
    return true;
}

WOleControlRegistry::Factory WOleControlRegistry::Find(std::string_view progId)
{
    for (const InstalledControl& control : Installed())
        if (control.progId == progId)
            return control.factory;
    return nullptr;
}
