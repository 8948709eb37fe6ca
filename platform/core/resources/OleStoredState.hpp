#pragma once

#include "platform/core/resources/DialogRect.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The stored state an embedded control is created from: the container's record of the object
// (the control's ProgID and its rectangle in the form, in dialog units) and the control's own
// saved settings. Its text form has two sections of "key=value" lines:
//
//   [Object]
//   ProgID=VCF1.VCF1Ctrl.1
//   Rect=0,0,319,198
//   [State]
//   NumberFormat=General
class OleStoredState {
public:
    // nullopt when the text lacks the ProgID or a well-formed rectangle.
    static std::optional<OleStoredState> Parse(std::string_view text);

    const std::string& GetProgId() const { return progId; }
    const DialogRect& GetRect() const { return rect; }
    // A setting of the control's own state; nullopt when it is not stored.
    std::optional<std::string> GetSetting(const std::string& key) const;

private:
    std::string progId;
    DialogRect rect;
    std::map<std::string, std::string> settings;
};
