// The library's one container: up to N values of T in a fixed array inside the object, at
// positions 1 to the current length, with a row width for ranges read row by row and a name
// that every failure reports. Every element access is tested against the length, so a wrong
// position fails with outofrange instead of reaching memory it does not own.
// Operations on whole ranges (scans, trims, conforming lengths) live in range_utils.
#pragma once

#include <climits>
#include <string>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/util.h"

template <class T, int N>
class Range {
public:
    static constexpr int capacity = N;

    Range() : Range(std::string("Unspecified")) {}
    explicit Range(const std::string& name)
    {
        try {
            context_.setClass("Range");
            context_.setVariable(name);
        } catch (...) {
            throw errlibconstructorerror(context_);
        }
    }
    // A copy starts with an empty context: it is nobody's argument yet.
    Range(const Range& other) { *this = other; }
    // Copies the elements in use, the length, the flag and the row width; keeps its own name.
    Range& operator=(const Range& other)
    {
        if (this == &other) return *this;
        for (int position = 1; position <= other.length_; ++position) slots_[position] = other.get(position);
        length_ = other.length_;
        flag_ = other.flag_;
        columns_ = other.columns_;
        return *this;
    }
    ~Range() = default;

    int length() const { return length_; }
    bool flag() const { return flag_; }
    int columns() const { return columns_; }
    const ErrorContext& context() const { return context_; }

    T get(const int& position) const
    {
        checkPosition(position, "tried to access variable outside limits in routine 'get' (");
        return slots_[position];
    }
    void set(const int& position, const T& value)
    {
        checkPosition(position, "routine 'set' (");
        slots_[position] = value;
    }
    void swap(const int& i, const int& j)
    {
        const T atI = get(i);
        const T atJ = get(j);
        set(i, atJ);
        set(j, atI);
    }
    // The element at the column and row of a range held row by row.
    T getCell(const int& column, const int& row) const
    {
        const long long position = (static_cast<long long>(row) - 1) * columns_ + column;
        return get(position > INT_MAX ? INT_MAX : position < INT_MIN ? INT_MIN : static_cast<int>(position));
    }

    void setFlag() { flag_ = true; }
    void setName(const std::string& name) { context_.setVariable(name); }
    // Elements beyond a new, shorter length keep their values and come back when it grows again.
    void dimension(const int& n) { dimension(n, 1); }
    void dimension(const int& n, const int& columns)
    {
        if (n < 0 || n > N || columns < 0) refuseDimension(n, columns);
        length_ = n;
        columns_ = columns;
    }
    void clear() { dimension(0, 0); }

private:
    // The accesses and dimension run on every element, their failures almost never: the texts
    // are built apart, so that the tests stay small enough to inline.
    void checkPosition(const int& position, const char* lead) const
    {
        if (position > length_ || position < 1) refusePosition(position, lead);
    }
    [[noreturn]] void refusePosition(const int& position, const char* lead) const
    {
        if (position > length_) fail(lead + intToText(position) + ">" + intToText(length_) + ").");
        fail(lead + intToText(position) + "<1).");
    }
    [[noreturn]] void refuseDimension(const int& n, const int& columns) const
    {
        if (n < 0) fail("Range length negative in routine 'dimension' (" + intToText(n) + "<0).");
        if (n > N) fail("Range length beyond limits in routine 'dimension' (" + intToText(n) + ">" + intToText(N) + ").");
        fail("Range row width negative in routine 'dimension' (" + intToText(columns) + "<0).");
    }
    [[noreturn]] void fail(const std::string& message) const
    {
        context_.setMessage(message);
        throw outofrange(context_);
    }

    // Slot 0 belongs to no element; positions count from 1.
    T slots_[N + 1]{};
    int length_ = 0;
    bool flag_ = false;
    int columns_ = 1;
    // A failed read writes its message here even on a range the caller holds constant.
    mutable ErrorContext context_;
};
