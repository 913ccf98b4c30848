// A polymorphic class with nothing in it. Nothing in the add-in makes one; it is kept as the
// smallest base a new class of the library can derive from.
#pragma once

class BlankClass {
public:
    virtual ~BlankClass() = default;
};
