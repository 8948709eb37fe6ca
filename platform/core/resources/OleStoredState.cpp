/*
 * Reads the stored text line by line, carrying the current section name from one line to the next.
 * Keys under State are kept as they come, while under Object only ProgID and Rect are used. A
 * malformed line or rectangle ends the parse at once with nullopt; a missing ProgID or rectangle
 * does so at the end.
 */
#include "platform/core/resources/OleStoredState.hpp"

#include "platform/core/text/TrimBlanks.hpp"

#include <charconv>

namespace {

std::optional<int> ReadInteger(std::string_view text)
{
    text = TrimBlanks(text);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12px" is refused as well as an empty part.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "x,y,width,height" with a width and height of 0 or more.
std::optional<DialogRect> ReadRect(std::string_view text)
{
    int parts[4];
    for (int k = 0; k < 4; ++k) {
        // The fourth part takes all that is left, so in "0,0,319,198,5" it is "198,5", which
        // ReadInteger refuses.
        std::size_t comma = k < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        std::optional<int> part = ReadInteger(text.substr(0, comma));
        if (!part)
            return std::nullopt;
        parts[k] = *part;
        text.remove_prefix(k < 3 ? comma + 1 : comma);
    }
    if (parts[2] < 0 || parts[3] < 0)
        return std::nullopt;
    return DialogRect{parts[0], parts[1], parts[2], parts[3]};
}

} // namespace

std::optional<OleStoredState> OleStoredState::Parse(std::string_view text)
{
    OleStoredState state;
    std::string section;
    bool hasRect = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = TrimBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        std::size_t equals = line.find('=');
        // This holds in sections that are otherwise ignored too: a line without '=' fails the
        // whole parse.
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::string key(TrimBlanks(line.substr(0, equals)));
        // Only the first '=' separates, so a value may contain more of them.
        std::string value(TrimBlanks(line.substr(equals + 1)));
        if (section == "State") {
            // A repeated key keeps its last value.
            state.settings[key] = value;
        } else if (section == "Object" && key == "ProgID") {
            state.progId = value;
        } else if (section == "Object" && key == "Rect") {
            std::optional<DialogRect> rect = ReadRect(value);
            if (!rect)
                return std::nullopt;
            state.rect = *rect;
            hasRect = true;
        }
    }
    if (state.progId.empty() || !hasRect)
        return std::nullopt;
    return state;
}

std::optional<std::string> OleStoredState::GetSetting(const std::string& key) const
{
    auto found = settings.find(key);
    if (found == settings.end())
        return std::nullopt;
    return found->second;
}
