/*
 * Builds the standard viewing conditions once and uses them to turn an sRGB colour into a CAM16
 * hue and chroma. makeStandard derives every constant from the D65 white and fixed surround and
 * background values. It folds the XYZ conversion, the cone transform and the per-channel scaling
 * into one forward matrix, along with its inverse. adaptedResponse and its inverse apply the
 * non-linear compression to one signed channel.
 */
#include "shell/theme/dynamic/Cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavlo::dynamic {

namespace {

// The CAT16 chromatic adaptation transform from XYZ to cone space.
const Mat3 cat16 {{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

ViewingConditions makeStandard()
{
    const Vec3& white = whitePointD65();
    // The background grey of L* 50 has a Y of about 18.42, so this is 200/π × 0.1842, about 11.73.
    const double adaptingLuminance = 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0;
    const double backgroundLstar = 50.0;
    const double surround = 2.0;

    const Vec3 whiteCone = multiply(cat16, white);
    const double f = 0.8 + surround / 10.0;
    // With surround 2, f is 1.0, so c takes the upper branch at its top: 0.69.
    const double c
        = f >= 0.9 ? std::lerp(0.59, 0.69, (f - 0.9) * 10.0) : std::lerp(0.525, 0.59, (f - 0.8) * 10.0);
    // Clamped to 0..1. With the numbers above it is about 1 − 0.278 × e^(−0.584), near 0.845.
    const double d
        = std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
    const Vec3 rgbD {
        d * (100.0 / whiteCone[0]) + 1.0 - d,
        d * (100.0 / whiteCone[1]) + 1.0 - d,
        d * (100.0 / whiteCone[2]) + 1.0 - d,
    };
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    // n is about 0.184, which gives z near 1.91 and nbb near 1.02.
    const double n = yFromLstar(backgroundLstar) / white[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);

    Vec3 whiteAdapted {};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(fl * rgbD[i] * whiteCone[i] / 100.0, 0.42);
        whiteAdapted[i] = 400.0 * factor / (factor + 27.13);
    }
    const double aw = (2.0 * whiteAdapted[0] + whiteAdapted[1] + 0.05 * whiteAdapted[2]) * nbb;

    Mat3 scaling {};
    for (int i = 0; i < 3; ++i)
        scaling[i][i] = fl * rgbD[i] / 100.0;
    // The rightmost matrix applies first: linear RGB to XYZ, then cone space, then the per-channel
    // scale fl·rgbD/100.
    const Mat3 forward = multiply(scaling, multiply(cat16, xyzFromLinearRgb()));

    return ViewingConditions {
        .n = n,
        .aw = aw,
        .nbb = nbb,
        .ncb = nbb,
        .c = c,
        .nc = f,
        .rgbD = rgbD,
        .fl = fl,
        .z = z,
        .scaledDiscountFromLinearRgb = forward,
        .linearRgbFromScaledDiscount = inverse(forward),
    };
}

} // namespace

const ViewingConditions& ViewingConditions::standard()
{
    static const ViewingConditions conditions = makeStandard();
    return conditions;
}

double adaptedResponse(double scaledDiscount)
{
    // Working on the magnitude and restoring the sign keeps negative cone signals defined and
    // makes the curve odd. The result rises toward 400 as the input grows.
    const double factor = std::pow(std::abs(scaledDiscount), 0.42);
    return std::copysign(400.0 * factor / (factor + 27.13), scaledDiscount);
}

double scaledDiscountFromResponse(double adapted)
{
    const double magnitude = std::abs(adapted);
    // Undoes the rational step. A magnitude above 400 makes the ratio negative, and max turns it
    // into 0.
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return std::copysign(std::pow(base, 1.0 / 0.42), adapted);
}

Cam16 Cam16::fromArgb(QRgb argb)
{
    const ViewingConditions& vc = ViewingConditions::standard();
    // Alpha is ignored; only red, green and blue reach the transform.
    const Vec3 xyz = multiply(xyzFromLinearRgb(), linearRgbFromArgb(argb));
    const Vec3 cone = multiply(cat16, xyz);
    Vec3 adapted {};
    // Applies, step by step, the same scale the forward matrix folds in, rather than going through
    // scaledDiscountFromLinearRgb.
    for (int i = 0; i < 3; ++i)
        adapted[i] = adaptedResponse(vc.fl * vc.rgbD[i] * cone[i] / 100.0);

    const double a = (11.0 * adapted[0] - 12.0 * adapted[1] + adapted[2]) / 11.0;
    const double b = (adapted[0] + adapted[1] - 2.0 * adapted[2]) / 9.0;
    const double u = (20.0 * adapted[0] + 20.0 * adapted[1] + 21.0 * adapted[2]) / 20.0;
    const double p2 = (40.0 * adapted[0] + 20.0 * adapted[1] + adapted[2]) / 20.0;

    const double hue = sanitizeDegrees(std::atan2(b, a) * 180.0 / std::numbers::pi);
    const double ac = p2 * vc.nbb;
    // j is computed only to scale chroma; fromArgb returns no lightness.
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);

    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    return Cam16 {.hue = hue, .chroma = alpha * std::sqrt(j / 100.0)};
}

} // namespace tavlo::dynamic
