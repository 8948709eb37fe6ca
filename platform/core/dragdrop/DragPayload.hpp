#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes a drag of this program carries: a token drawn once per process, then the dragged
// text. A drop whose bytes do not begin with this process's token came from elsewhere (another
// running copy of the program, another application) and is refused.
class DragPayload {
public:
    static std::string Encode(std::string_view text);
    // The dragged text, or nothing when the bytes are not this process's.
    static std::optional<std::string> Decode(std::string_view bytes);

private:
    static const std::string& Token();
};
