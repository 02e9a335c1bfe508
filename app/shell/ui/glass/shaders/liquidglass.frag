#version 440
// Liquid glass over a rounded rectangle: the backdrop bent towards the rim
// as through a lens of the given thickness and refractive index, blurred,
// resaturated and tinted, with light falling on the rim from lightAngle.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float radius;
    vec4 glassColor;
    float visibility;
    float thickness;
    float blurRadius;
    float chromaticAberration;
    float lightAngle;
    float lightIntensity;
    float ambientStrength;
    float refractiveIndex;
    float saturation;
    float hasBackdrop;
    // What shows where the backdrop is transparent (premultiplied, opaque).
    vec4 backdropFill;
};

layout(binding = 1) uniform sampler2D source;

float roundedBox(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

vec3 blurredAt(vec2 uv)
{
    vec2 step = blurRadius / size;
    vec4 sum = texture(source, uv) * 4.0;
    sum += texture(source, uv + vec2(step.x, 0.0)) * 2.0;
    sum += texture(source, uv - vec2(step.x, 0.0)) * 2.0;
    sum += texture(source, uv + vec2(0.0, step.y)) * 2.0;
    sum += texture(source, uv - vec2(0.0, step.y)) * 2.0;
    sum += texture(source, uv + step);
    sum += texture(source, uv - step);
    sum += texture(source, uv + vec2(step.x, -step.y));
    sum += texture(source, uv + vec2(-step.x, step.y));
    sum /= 16.0;
    return sum.rgb + backdropFill.rgb * (1.0 - sum.a);
}

void main()
{
    vec2 halfSize = size * 0.5;
    vec2 p = qt_TexCoord0 * size - halfSize;
    float r = min(radius, min(halfSize.x, halfSize.y));
    float d = roundedBox(p, halfSize, r);
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    if (coverage <= 0.0) {
        fragColor = vec4(0.0);
        return;
    }

    vec2 gradient = vec2(roundedBox(p + vec2(1.0, 0.0), halfSize, r) - roundedBox(p - vec2(1.0, 0.0), halfSize, r),
        roundedBox(p + vec2(0.0, 1.0), halfSize, r) - roundedBox(p - vec2(0.0, 1.0), halfSize, r));
    vec2 normal = length(gradient) > 0.0 ? normalize(gradient) : vec2(0.0);
    // 1 at the rim, 0 once a thickness inside: where the lens curves.
    float rim = 1.0 - clamp(-d / max(thickness, 1.0), 0.0, 1.0);
    float bend = rim * rim;
    float shift = bend * thickness * (1.0 - 1.0 / max(refractiveIndex, 1.0));

    vec3 color = glassColor.rgb;
    if (hasBackdrop > 0.5) {
        vec2 uv = (p - normal * shift + halfSize) / size;
        vec2 spread = normal * chromaticAberration * bend / size;
        color = vec3(blurredAt(uv + spread).r, blurredAt(uv).g, blurredAt(uv - spread).b);
        float grey = dot(color, vec3(0.2126, 0.7152, 0.0722));
        color = mix(vec3(grey), color, saturation);
        color = mix(color, glassColor.rgb, glassColor.a);
    }

    vec2 light = vec2(cos(lightAngle), -sin(lightAngle));
    float facing = max(dot(normal, light), 0.0) + 0.35 * max(dot(normal, -light), 0.0);
    float highlight = bend * bend * facing * lightIntensity;
    color += vec3(highlight + ambientStrength * 0.06 * (1.0 - rim));
    float alpha = hasBackdrop > 0.5 ? 1.0 : glassColor.a;
    alpha = max(alpha, clamp(highlight, 0.0, 1.0));

    fragColor = vec4(clamp(color, 0.0, 1.0) * alpha, alpha) * coverage * qt_Opacity * visibility;
}
