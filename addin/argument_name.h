// The name of a converter or an argument, made once for the life of the program. Names are
// interned: the same text always gives the same name, so two names are equal exactly when
// they are the same object, and comparing them costs one pointer comparison.
#pragma once

#include <string>
#include <string_view>

class ArgumentName {
public:
    static ArgumentName intern(std::string_view text);

    const std::string& text() const { return *text_; }
    operator std::string_view() const { return *text_; }
    friend bool operator==(const ArgumentName&, const ArgumentName&) = default;

private:
    explicit ArgumentName(const std::string* text) : text_(text) {}
    const std::string* text_;
};
