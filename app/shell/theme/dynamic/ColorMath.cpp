/*
 * Supplies the colour arithmetic of dynamic colour: 3×3 matrix products and inversion, the sRGB
 * transfer in both directions on a 0..100 linear scale, and conversions among ARGB, XYZ, L* and
 * L*a*b* against the D65 white. Every linear value shares that 0..100 scale, which matches the
 * white point's Y of 100.
 */
#include "shell/theme/dynamic/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace tavlo::dynamic {

namespace {

// CIE's ε and κ, kept as exact ratios.
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double labF(double t)
{
    // Cube root above ε; below it, the straight segment, which meets the cube root exactly at ε.
    return t > labEpsilon ? std::cbrt(t) : (labKappa * t + 16.0) / 116.0;
}

double labInverseF(double ft)
{
    const double cubed = ft * ft * ft;
    // The mirror of labF: at ft 6/29 the cube equals ε and both branches agree.
    return cubed > labEpsilon ? cubed : (116.0 * ft - 16.0) / labKappa;
}

} // namespace

Vec3 multiply(const Mat3& m, const Vec3& v)
{
    Vec3 out {};
    for (int row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

// Row-major product; when multiply(a, b) is applied to a vector, b acts first.
Mat3 multiply(const Mat3& a, const Mat3& b)
{
    Mat3 out {};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[row][col] = a[row][0] * b[0][col] + a[row][1] * b[1][col] + a[row][2] * b[2][col];
    return out;
}

// Adjugate over the determinant. c00..c02 are the first row's cofactors, used both for the
// determinant and as the first column of the result.
Mat3 inverse(const Mat3& m)
{
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    return Mat3 {{
        {c00 / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det,
            (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
        {c01 / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det,
            (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
        {c02 / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det,
            (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det},
    }};
}

double sanitizeDegrees(double degrees)
{
    // fmod keeps the dividend's sign, so −30 stays −30 here and is then lifted to 330; 720 becomes
    // 0.
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

double linearized(int channel)
{
    // Maps a channel of 0..255 to linear 0..100: 255 gives 100, and 0 gives 0.
    const double normalized = channel / 255.0;
    const double linear
        = normalized <= 0.040449936 ? normalized / 12.92 : std::pow((normalized + 0.055) / 1.055, 2.4);
    return linear * 100.0;
}

double delinearizedExact(double linear)
{
    const double normalized = linear / 100.0;
    const double encoded
        = normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

int delinearized(double linear)
{
    // Rounds and clamps, so values outside 0..100 pin to 0 or 255.
    return std::clamp(static_cast<int>(std::round(delinearizedExact(linear))), 0, 255);
}

const Mat3& xyzFromLinearRgb()
{
    // The middle row gives Y, which lstarFromArgb reads as luminance.
    static const Mat3 matrix {{
        {0.41233895, 0.35762064, 0.18051042},
        {0.2126, 0.7152, 0.0722},
        {0.01932141, 0.11916382, 0.95034478},
    }};
    return matrix;
}

const Mat3& linearRgbFromXyz()
{
    static const Mat3 matrix = inverse(xyzFromLinearRgb());
    return matrix;
}

const Vec3& whitePointD65()
{
    static const Vec3 white {95.047, 100.0, 108.883};
    return white;
}

Vec3 linearRgbFromArgb(QRgb argb)
{
    return {linearized(qRed(argb)), linearized(qGreen(argb)), linearized(qBlue(argb))};
}

QRgb argbFromLinearRgb(const Vec3& linear)
{
    return qRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

double yFromLstar(double lstar)
{
    return 100.0 * labInverseF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarFromArgb(QRgb argb)
{
    return lstarFromY(multiply(xyzFromLinearRgb(), linearRgbFromArgb(argb))[1]);
}

QRgb argbFromLstar(double lstar)
{
    // L* 50 gives a Y near 18.42 and a grey of 119 in every channel.
    const int grey = delinearized(yFromLstar(lstar));
    return qRgb(grey, grey, grey);
}

Vec3 labFromArgb(QRgb argb)
{
    const Vec3 xyz = multiply(xyzFromLinearRgb(), linearRgbFromArgb(argb));
    const Vec3& white = whitePointD65();
    const double fx = labF(xyz[0] / white[0]);
    const double fy = labF(xyz[1] / white[1]);
    const double fz = labF(xyz[2] / white[2]);
    // L* comes from fy alone; a and b are scaled differences of fx, fy and fz.
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

} // namespace tavlo::dynamic
