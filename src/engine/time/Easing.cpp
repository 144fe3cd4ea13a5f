/*
 * Maps the elapsed fraction of a motion to the fraction of the way covered. The templates out and
 * inOut take a family's function as a template argument, so each combination is a plain function
 * whose address a Curve can hold. Nothing here keeps state, and back and elastic leave the range 0
 * to 1 on the way.
 */
#include "engine/time/Easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

using Profile = double (*)(double);
using std::numbers::pi;

// The shapes' parameters are named constants, taken by reference, so that every compiler of C++20 takes them.
constexpr double kOvershoot = 1.70158;
constexpr double kWideOvershoot = kOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kWideElasticPeriod = 0.45;

// Each family is written once, as its "in" shape.
template <int Exponent>
double power(double u)
{
    return std::pow(u, Exponent);
}

double expo(double u)
{
    // The formula alone gives 2^-10, about 0.001, at 0, so the motion would start with a small
    // jump.
    return u <= 0 ? 0 : std::exp2(10 * (u - 1));
}

double sine(double u)
{
    return 1 - std::cos(u * pi / 2);
}

double circ(double u)
{
    // Keeps a u rounded past 1 from giving the root of a negative number, which is NaN.
    return 1 - std::sqrt(std::max(0.0, 1 - u * u));
}

template <const double& Period>
double elastic(double u)
{
    return expo(u) * std::cos((u - 1) * 2 * pi / Period);
}

template <const double& Overshoot>
double back(double u)
{
    // Negative while u is below Overshoot / (Overshoot + 1), about 0.63 for kOvershoot, so the
    // value first backs away from its target.
    return u * u * ((Overshoot + 1) * u - Overshoot);
}

double bounce(double u)
{
    // The arcs are laid out from the end of the motion: u = 0.5 falls in the second and gives 1 -
    // (0.015625 + 0.75) = 0.234375.
    const double fall = 1 - u;
    const auto arc = [fall](double middle, double height) {
        return 1 - (7.5625 * std::pow(fall - middle / 2.75, 2) + height);
    };
    if (fall < 1 / 2.75)
        return arc(0, 0);
    if (fall < 2 / 2.75)
        return arc(1.5, 0.75);
    if (fall < 2.5 / 2.75)
        return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

template <Profile In>
double out(double u)
{
    return 1 - In(1 - u);
}

template <Profile In>
double inOut(double u)
{
    // Both halves meet at 0.5; with power<2>, 0.25 gives 0.125 and 0.75 gives 0.875.
    return u < 0.5 ? In(2 * u) / 2 : 1 - In(2 - 2 * u) / 2;
}

} // namespace

// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not.
constexpr Curve linear{[](double u) { return u; }};
constexpr Curve inQuad{power<2>}, outQuad{out<power<2>>}, inOutQuad{inOut<power<2>>};
constexpr Curve inCubic{power<3>}, outCubic{out<power<3>>}, inOutCubic{inOut<power<3>>};
constexpr Curve inQuart{power<4>}, outQuart{out<power<4>>}, inOutQuart{inOut<power<4>>};
constexpr Curve inQuint{power<5>}, outQuint{out<power<5>>}, inOutQuint{inOut<power<5>>};
constexpr Curve inExpo{expo}, outExpo{out<expo>}, inOutExpo{inOut<expo>};
constexpr Curve inSine{sine}, outSine{out<sine>}, inOutSine{inOut<sine>};
constexpr Curve inCirc{circ}, outCirc{out<circ>}, inOutCirc{inOut<circ>};
constexpr Curve inElastic{elastic<kElasticPeriod>}, outElastic{out<elastic<kElasticPeriod>>},
    inOutElastic{inOut<elastic<kWideElasticPeriod>>};
constexpr Curve inBack{back<kOvershoot>}, outBack{out<back<kOvershoot>>}, inOutBack{inOut<back<kWideOvershoot>>};
constexpr Curve inBounce{bounce}, outBounce{out<bounce>}, inOutBounce{inOut<bounce>};

} // namespace engine::easing
