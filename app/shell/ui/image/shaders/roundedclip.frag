#version 440
// A texture drawn through a rounded-rectangle window, the edge smoothed over
// one pixel: the clip costs one pass and no offscreen mask.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float radius;
    // The part of the picture shown: offset in xy, extent in zw, both as
    // shares of the picture.
    vec4 shownRect;
    // Shows through where the picture is transparent (premultiplied).
    vec4 fill;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 p = (qt_TexCoord0 - 0.5) * size;
    vec2 q = abs(p) - size * 0.5 + radius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float coverage = clamp(0.5 - distance, 0.0, 1.0);
    vec2 uv = shownRect.xy + qt_TexCoord0 * shownRect.zw;
    vec4 picture = texture(source, uv);
    fragColor = (picture + fill * (1.0 - picture.a)) * (coverage * qt_Opacity);
}
