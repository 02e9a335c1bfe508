#pragma once

#include <QRgb>

#include <array>

namespace tavlo::dynamic {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Vec3 multiply(const Mat3& m, const Vec3& v);
Mat3 multiply(const Mat3& a, const Mat3& b);
Mat3 inverse(const Mat3& m);

// Hue angles in degrees, brought into [0, 360).
double sanitizeDegrees(double degrees);

// An sRGB channel (0..255) as linear light in 0..100, and back to the
// nearest 8-bit value (clamped).
double linearized(int channel);
int delinearized(double linear);
// The 8-bit value before rounding, for finding where rounding changes.
double delinearizedExact(double linear);

// sRGB primaries to CIE XYZ (Y in 0..100) and back, D65.
const Mat3& xyzFromLinearRgb();
const Mat3& linearRgbFromXyz();
const Vec3& whitePointD65();

Vec3 linearRgbFromArgb(QRgb argb);
QRgb argbFromLinearRgb(const Vec3& linear);

// CIELAB lightness L* and relative luminance Y (0..100).
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(QRgb argb);
QRgb argbFromLstar(double lstar);
Vec3 labFromArgb(QRgb argb);

} // namespace tavlo::dynamic
