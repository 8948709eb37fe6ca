#pragma once

#include "help/__TabForm2_Base.hpp"

// Help page 2; everything it shows comes from its template and its generated base.
class TabForm2 : public __TabForm2_Base {
public:
    TabForm2() = default;
    ~TabForm2() override = default;
};
