#include "shell/theme/dynamic/Hct.h"

#include "shell/theme/dynamic/Cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tavlo::dynamic {

namespace {

// Luminance of linear sRGB.
constexpr Vec3 yWeights {0.2126, 0.7152, 0.0722};

double luminance(const Vec3& linear)
{
    return yWeights[0] * linear[0] + yWeights[1] * linear[1] + yWeights[2] * linear[2];
}

double sanitizeRadians(double angle)
{
    constexpr double turn = 2.0 * std::numbers::pi;
    return std::fmod(angle + turn * 8.0, turn);
}

// True when b lies on the way from a to c going counter-clockwise.
bool inCyclicOrder(double a, double b, double c)
{
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

// The CAM16 hue angle (radians) of a linear sRGB colour.
double hueOf(const Vec3& linear)
{
    const Vec3 scaled = multiply(ViewingConditions::standard().scaledDiscountFromLinearRgb, linear);
    const double r = adaptedResponse(scaled[0]);
    const double g = adaptedResponse(scaled[1]);
    const double b = adaptedResponse(scaled[2]);
    return std::atan2((r + g - 2.0 * b) / 9.0, (11.0 * r - 12.0 * g + b) / 11.0);
}

bool inUnitRange(double x)
{
    return x >= 0.0 && x <= 100.0;
}

// The twelve edges of the linear sRGB cube each cross the plane of equal
// luminance at most once; the n-th crossing, if it lies on the edge.
std::optional<Vec3> edgeCrossing(double y, int n)
{
    const double first = n % 4 <= 1 ? 0.0 : 100.0;
    const double second = n % 2 == 0 ? 0.0 : 100.0;
    Vec3 point {};
    int free = 0;
    if (n < 4) {
        point = {0.0, first, second};
        free = 0;
    } else if (n < 8) {
        point = {second, 0.0, first};
        free = 1;
    } else {
        point = {first, second, 0.0};
        free = 2;
    }
    double rest = y;
    for (int axis = 0; axis < 3; ++axis)
        if (axis != free)
            rest -= yWeights[axis] * point[axis];
    point[free] = rest / yWeights[free];
    if (!inUnitRange(point[free]))
        return std::nullopt;
    return point;
}

Vec3 lerp(const Vec3& from, double t, const Vec3& to)
{
    return {
        from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t};
}

// The two corners of the equal-luminance polygon between which the target
// hue lies.
std::pair<Vec3, Vec3> boundingEdge(double y, double targetHue)
{
    Vec3 left {};
    Vec3 right {};
    double leftHue = 0.0;
    double rightHue = 0.0;
    bool initialised = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const std::optional<Vec3> mid = edgeCrossing(y, n);
        if (!mid)
            continue;
        const double midHue = hueOf(*mid);
        if (!initialised) {
            left = right = *mid;
            leftHue = rightHue = midHue;
            initialised = true;
            continue;
        }
        if (uncut || inCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (inCyclicOrder(leftHue, targetHue, midHue)) {
                right = *mid;
                rightHue = midHue;
            } else {
                left = *mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

// The linear value at which the 8-bit channel rounds from i to i + 1.
double roundingPlane(int i)
{
    const double encoded = (i + 0.5) / 255.0;
    const double linear = encoded <= 0.040449936 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
    return linear * 100.0;
}

// Narrows the polygon's edge down to the point of the target hue, cutting
// only at rounding planes so the result rounds like the exact crossing.
Vec3 gamutLimit(double y, double targetHue)
{
    auto [left, right] = boundingEdge(y, targetHue);
    double leftHue = hueOf(left);
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis])
            continue;
        int leftPlane;
        int rightPlane;
        if (left[axis] < right[axis]) {
            leftPlane = static_cast<int>(std::floor(delinearizedExact(left[axis]) - 0.5));
            rightPlane = static_cast<int>(std::ceil(delinearizedExact(right[axis]) - 0.5));
        } else {
            leftPlane = static_cast<int>(std::ceil(delinearizedExact(left[axis]) - 0.5));
            rightPlane = static_cast<int>(std::floor(delinearizedExact(right[axis]) - 0.5));
        }
        for (int step = 0; step < 8 && std::abs(rightPlane - leftPlane) > 1; ++step) {
            const int midPlane = static_cast<int>(std::floor((leftPlane + rightPlane) / 2.0));
            const double t = (roundingPlane(midPlane) - left[axis]) / (right[axis] - left[axis]);
            const Vec3 mid = lerp(left, t, right);
            const double midHue = hueOf(mid);
            if (inCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightPlane = midPlane;
            } else {
                left = mid;
                leftHue = midHue;
                leftPlane = midPlane;
            }
        }
    }
    return lerp(left, 0.5, right);
}

// Newton's method on CAM16 lightness J until the colour of the requested hue
// and chroma has the requested luminance; nothing when it leaves sRGB.
std::optional<QRgb> exactColor(double hueRadians, double chroma, double y)
{
    const ViewingConditions& vc = ViewingConditions::standard();
    double j = std::sqrt(y) * 11.0;
    const double tInnerCoefficient = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    for (int iteration = 0; iteration < 5; ++iteration) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoefficient, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos;
        const double b = gamma * hSin;
        const Vec3 adapted {
            (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
            (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
            (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0,
        };
        const Vec3 scaled {scaledDiscountFromResponse(adapted[0]), scaledDiscountFromResponse(adapted[1]),
            scaledDiscountFromResponse(adapted[2])};
        const Vec3 linear = multiply(vc.linearRgbFromScaledDiscount, scaled);
        if (linear[0] < 0.0 || linear[1] < 0.0 || linear[2] < 0.0)
            return std::nullopt;
        const double fnj = luminance(linear);
        if (fnj <= 0.0)
            return std::nullopt;
        if (iteration == 4 || std::abs(fnj - y) < 0.002) {
            if (linear[0] > 100.01 || linear[1] > 100.01 || linear[2] > 100.01)
                return std::nullopt;
            return argbFromLinearRgb(linear);
        }
        // Luminance grows roughly with J squared.
        j -= (fnj - y) * j / (2.0 * fnj);
    }
    return std::nullopt;
}

} // namespace

QRgb solveHct(double hue, double chroma, double tone)
{
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * std::numbers::pi;
    const double y = yFromLstar(tone);
    if (const std::optional<QRgb> exact = exactColor(hueRadians, chroma, y))
        return *exact;
    return argbFromLinearRgb(gamutLimit(y, hueRadians));
}

} // namespace tavlo::dynamic
