in vec2 uv;
out vec4 pixel;

uniform vec4 values[4]; // the view's forward, right and up, scaled to its edges; the clouds' colour and cover
uniform sampler2D baseMap;

void main() {
    vec2 screen = uv * 2.0 - 1.0;
    vec3 direction = normalize(values[0].xyz + values[1].xyz * screen.x + values[2].xyz * screen.y);
    vec3 light = skyColor(direction);

    float fromSun = 1.0 - min(dot(direction, toSun.xyz), 1.0);
    float aboveHorizon = saturate(direction.y * 12.0);
    float halo = 0.006 / (0.006 + fromSun);
    light += sunLight.rgb * ((halo * 0.9 + saturate((0.0005 - fromSun) * 3000.0) * 9.0) * aboveHorizon);

    // Red is the clouds' thickness and green how much of it faces the light.
    vec2 cloud = texture(baseMap, direction.xz * (0.17 / (max(direction.y, 0.0) + 0.16))).rg;
    float cover = saturate((cloud.r - 1.0 + values[3].a) * 4.5);
    vec3 lit = values[3].rgb * (1.0 + halo * 3.0);
    vec3 cloudLight = mix(mix(zenith.rgb, horizon.rgb, 0.6), lit, saturate(cloud.g + 0.35 - cover * 0.45));
    light = mix(light, cloudLight, cover * cover * (3.0 - 2.0 * cover) * saturate(direction.y * 7.0 - 0.15) * 0.9);

    // A little noise hides the steps of so slow a gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(toDisplay(light) + noise / 255.0, 1.0);
}
