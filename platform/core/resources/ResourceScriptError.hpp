#pragma once

#include <stdexcept>
#include <string>

// A malformed resource script: the message names the script and the line.
class ResourceScriptError : public std::runtime_error {
public:
    ResourceScriptError(const std::string& source, int line, const std::string& message)
        : std::runtime_error(source + ":" + std::to_string(line) + ": " + message), _line(line)
    {
    }

    int GetLine() const { return _line; }

private:
    int _line;
};
