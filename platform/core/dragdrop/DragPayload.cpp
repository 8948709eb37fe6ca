/*
 * Marks drag bytes with a random per-process token so that Decode accepts only what this process's
 * Encode produced.
 */
#include "platform/core/dragdrop/DragPayload.hpp"

#include <cstdio>
#include <random>

namespace {

constexpr char separator = '\n';

} // namespace

const std::string& DragPayload::Token()
{
    static const std::string token = [] {
        std::random_device source;
        char digits[33];
        // Four 8-digit hex words and the terminating null fill the 33 bytes.
        std::snprintf(digits, sizeof digits, "%08x%08x%08x%08x", source(), source(), source(), source());
        return std::string("zelkora:") + digits;
    }();
    return token;
}

std::string DragPayload::Encode(std::string_view text)
{
    return Token() + separator + std::string(text);
}

std::optional<std::string> DragPayload::Decode(std::string_view bytes)
{
    const std::string& token = Token();
    // The size test comes first, so the separator's index exists; an empty dragged text still
    // passes.
    if (bytes.size() <= token.size() || bytes.substr(0, token.size()) != token || bytes[token.size()] != separator)
        return std::nullopt;
    return std::string(bytes.substr(token.size() + 1));
}
