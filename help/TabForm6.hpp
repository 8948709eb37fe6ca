#pragma once

#include "help/__TabForm6_Base.hpp"

// Help page 6; everything it shows comes from its template and its generated base.
class TabForm6 : public __TabForm6_Base {
public:
    TabForm6() = default;
    ~TabForm6() override = default;
};
