// Powers of a growth base and their differences from 1, by one rule: e^(t ln b) and
// e^(t ln b) - 1 (exp and expm1), with the logarithm of the base taken once from what the base
// stands for, never from the base rounded to a double. 1 + r rounded to a double has lost the last
// digits of r ((1 + 1e-15) - 1 is 1.11e-15): a power of it carries that loss times its exponent, and
// its difference from 1 keeps only what the rounding left. ln(1 + r) from r itself (log1p) has no
// such loss; the error of the power then grows only with the size of its exponent, t ln b.
#pragma once

// A base at or below 0 has no logarithm: it is raised as the library's pow raises it, or as
// SafePow does, which also takes a base 1 + rate within negligiblePowerBase of 0 as 0 (0 to any
// power but 0 is then 0, and its warning is traced).
enum class BaseWithoutLogarithm { raisedByPow, raisedBySafePow };

class Compounding {
public:
    // The base 1 + rate, its logarithm log1p(rate).
    static Compounding atRate(const double& rate,
                              BaseWithoutLogarithm without = BaseWithoutLogarithm::raisedByPow);
    // The base (1 + g) / (1 + r), its logarithm that of 1 + escalationRate(r, g): the quotient
    // rounded to a double has lost the digits of g - r.
    static Compounding ofRatio(const double& r, const double& g,
                               BaseWithoutLogarithm without = BaseWithoutLogarithm::raisedByPow);
    // A base known apart from its logarithm (a ratio of accumulations, the growth a discount
    // factor stands for), the logarithm taken by the caller from what the base was formed from.
    // A finite logarithm raises the base whatever the base rounded to: 0, a negligible size or
    // infinity. Only a base whose logarithm is not finite is raised itself.
    static Compounding ofBase(const double& base, const double& logarithm,
                              BaseWithoutLogarithm without = BaseWithoutLogarithm::raisedByPow);

    // base^t; 1 when t is 0.
    double factor(const double& t) const;
    // base^t - 1; 0 when t is 0.
    double factorLessOne(const double& t) const;
    double logarithm() const { return logarithm_; }
    // Whether the powers come from the logarithm, not from the base itself.
    bool raisedByLogarithm() const;

private:
    Compounding(const double& base, const double& logarithm, BaseWithoutLogarithm without, bool fromRate);
    double raisedWithoutLogarithm(const double& t) const;

    double base_;
    double logarithm_;
    BaseWithoutLogarithm without_;
    // A base 1 + rate, which SafePow may take as 0; a base given with its logarithm never is.
    bool fromRate_;
};

// A product of powers b1^t1 b2^t2 ..., taken as e to the sum of the exponents t ln b while the
// bases have logarithms: multiplied power by power it would carry the rounding of each, and could
// leave the range of a double on its way where the whole stays within it. A base without a
// logarithm is raised itself, and its power multiplies the rest.
class CompoundedProduct {
public:
    void multiplyBy(const Compounding& growth, const double& t);
    double factor() const;

private:
    double logarithm_ = 0.0;
    double withoutLogarithm_ = 1.0;
};

// (1 + r)^t - 1.
double growthLessOne(const double& r, const double& t);
// (1 + g) / (1 + r) - 1, the rate at which an amount growing at g grows against a discount at r,
// formed from g - r: the quotient of 1 + g and 1 + r rounded to a double has lost the digits of
// g - r when the two rates are near each other, or both near 0.
double escalationRate(const double& r, const double& g);
// A rate too small for the closed forms that divide by it (below 1e-280 in size): their products
// of the rate with a span of days or with a share of a payment would be subnormal, down to a few
// bits or none, and the forms would give 0, infinity or nothing sound. They give their limit at 0
// instead, which is off by less than the rate times the term: nothing a double can hold. Any
// larger rate goes through the forms, which keep its digits, so that a value moves smoothly as
// its rate falls to 0, also where 1 + rate no longer moves.
bool growsNothing(const double& rate);
// The same for a rate paid m times a year (0 being once): the rate or its share of a payment,
// rate / m, is that small.
bool growsNothingPerPayment(const double& rate, const double& pmtsPerYear);
