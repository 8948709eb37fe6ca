#pragma once

// The root of every platform object: event sources, handler targets and forms.
class WObject {
public:
    WObject() = default;
    WObject(const WObject&) = delete;
    WObject& operator=(const WObject&) = delete;
    virtual ~WObject() = default;
};
