#include "platform/ui/toolkit/WOleControlRegistry.hpp"

#include "platform/ui/sheet/SheetGrid.hpp"

namespace {

struct InstalledControl {
    std::string_view progId;
    WOleControlRegistry::Factory factory;
};

constexpr InstalledControl installed[] = {
    {"VCF1.VCF1Ctrl.1", &SheetGrid::Create},
};

} // namespace

WOleControlRegistry::Factory WOleControlRegistry::Find(std::string_view progId)
{
    for (const InstalledControl& control : installed)
        if (control.progId == progId)
            return control.factory;
    return nullptr;
}
