// Placeholder until the add-in shell's registration table lands; same interface.
#pragma once

#include <string>

struct RegistrationRow {
    int number;
    std::string procedure;
    std::string typeText;
    std::string functionText;
    std::string argumentText;
    std::string macroType;
    std::string category;
};

bool addRegistrationRow(const RegistrationRow& row);
