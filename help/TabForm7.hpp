#pragma once

#include "help/__TabForm7_Base.hpp"

// Help page 7; everything it shows comes from its template and its generated base.
class TabForm7 : public __TabForm7_Base {
public:
    TabForm7() = default;
    ~TabForm7() override = default;
};
