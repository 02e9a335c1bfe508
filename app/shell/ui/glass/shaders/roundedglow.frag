#version 440
// A rounded rectangle blurred by a Gaussian: the blurred edge of a shape is
// half the complementary error function of the distance to it, so the glow
// needs no offscreen pass.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    vec2 shapeSize;
    float shapeRadius;
    float sigma;
    // Premultiplied.
    vec4 color;
};

float roundedBox(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// Abramowitz and Stegun 7.1.26: within 1.5e-7 of erf.
float erfApprox(float x)
{
    float t = 1.0 / (1.0 + 0.3275911 * abs(x));
    float poly = ((((1.061405429 * t - 1.453152027) * t + 1.421413741) * t - 0.284496736) * t + 0.254829592) * t;
    return sign(x) * (1.0 - poly * exp(-x * x));
}

void main()
{
    vec2 p = qt_TexCoord0 * size - size * 0.5;
    float d = roundedBox(p, shapeSize * 0.5, shapeRadius);
    float strength = 0.5 - 0.5 * erfApprox(d / (sigma * 1.41421356));
    fragColor = color * (strength * qt_Opacity);
}
