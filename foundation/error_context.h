// Where a computation stands: routine, variable, class of the value object, and a free message.
#pragma once

#include <string>

class ErrorContext {
public:
    ErrorContext() = default;
    ErrorContext(const std::string& routineName, const std::string& variable)
        : name_(routineName), variable_(variable) {}

    void setName(const std::string& text) { name_ = text; }
    void setVariable(const std::string& text) { variable_ = text; }
    void setClass(const std::string& text) { className_ = text; }
    void setMessage(const std::string& text) { message_ = text; }
    void setNameAndVariable(const std::string& routineName, const std::string& variable)
    {
        name_ = routineName;
        variable_ = variable;
    }

    std::string name() const { return name_; }
    std::string variable() const { return variable_; }
    std::string className() const { return className_; }
    std::string message() const { return message_; }

    // "Name: Variable v. Message: m. Class 'c'. ", each part only when its text is not empty.
    std::string describe() const;

private:
    std::string name_;
    std::string variable_;
    std::string className_;
    std::string message_;
};
