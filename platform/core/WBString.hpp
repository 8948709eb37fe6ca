#pragma once

#include <string>

// The text of a dispatch call: made for the call and freed after it (UTF-8).
class WBString {
public:
    WBString() = default;
    WBString(const char* text) : text(text) {}
    explicit WBString(std::string text) : text(std::move(text)) {}

    const std::string& GetText() const { return text; }
    bool operator==(const WBString&) const = default;

private:
    std::string text;
};
