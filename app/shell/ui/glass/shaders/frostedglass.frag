#version 440
// Frosted glass over a rounded rectangle: the backdrop blurred, under a
// translucent tint. The blur reads the backdrop's mipmaps, where a texel
// already averages many pixels, so a few taps make a wide, smooth blur.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float radius;
    float blurRadius;
    // Backdrop texels per logical pixel.
    float pixelRatio;
    // Premultiplied.
    vec4 tint;
    // What shows where the backdrop is transparent (premultiplied, opaque).
    vec4 backdropFill;
};

layout(binding = 1) uniform sampler2D source;

float roundedBox(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 halfSize = size * 0.5;
    vec2 p = qt_TexCoord0 * size - halfSize;
    float coverage = clamp(0.5 - roundedBox(p, halfSize, min(radius, min(halfSize.x, halfSize.y))), 0.0, 1.0);
    if (coverage <= 0.0) {
        fragColor = vec4(0.0);
        return;
    }

    // The level where a texel spans about a quarter of the radius.
    float level = log2(max(blurRadius * pixelRatio * 0.25, 1.0));
    vec2 step = vec2(blurRadius * 0.5) / size;
    vec2 uv = qt_TexCoord0;
    vec4 sum = textureLod(source, uv, level) * 4.0;
    sum += textureLod(source, uv + vec2(step.x, 0.0), level) * 2.0;
    sum += textureLod(source, uv - vec2(step.x, 0.0), level) * 2.0;
    sum += textureLod(source, uv + vec2(0.0, step.y), level) * 2.0;
    sum += textureLod(source, uv - vec2(0.0, step.y), level) * 2.0;
    sum += textureLod(source, uv + step, level);
    sum += textureLod(source, uv - step, level);
    sum += textureLod(source, uv + vec2(step.x, -step.y), level);
    sum += textureLod(source, uv + vec2(-step.x, step.y), level);
    sum /= 16.0;
    vec4 frosted = vec4(sum.rgb + backdropFill.rgb * (1.0 - sum.a), 1.0);

    fragColor = (tint + frosted * (1.0 - tint.a)) * (coverage * qt_Opacity);
}
