// A textured surface, lit at every pixel.
#version 120

uniform sampler2D X7_texture0;

varying vec3 viewPosition;
varying vec3 viewNormal;

void main() {
    vec4 texel = texture2D(X7_texture0, gl_TexCoord[0].xy);
    vec4 color = texel * gl_Color;

#if X7_LIGHTING
    vec3 normal = normalize(viewNormal);
    vec3 toEye = normalize(-viewPosition);
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);

    X7_FOR_EACH_LIGHT {
        vec4 position = gl_LightSource[X7_light].position;
        vec3 toLight = position.xyz - viewPosition * position.w;

        // A point light fades out over its range, which is its diffuse alpha; the specular alpha is the curve's power.
        float reach = 1.0;
        if (position.w != 0.0) {
            float nearness = max(1.0 - length(toLight) / gl_LightSource[X7_light].diffuse.a, 0.0);
            reach = pow(nearness, max(gl_LightSource[X7_light].specular.a, 1.0));
        }
        toLight = normalize(toLight);

        float facing = max(dot(normal, toLight), 0.0);
        diffuse += reach * (gl_LightSource[X7_light].ambient.rgb + facing * gl_LightSource[X7_light].diffuse.rgb);
        if (facing > 0.0) {
            float highlight = max(dot(normal, normalize(toLight + toEye)), 0.0001);
            specular += reach * pow(highlight, gl_FrontMaterial.shininess) * gl_LightSource[X7_light].specular.rgb;
        }
    }
    color.rgb = color.rgb * diffuse + texel.rgb * gl_FrontMaterial.emission.rgb + specular * gl_FrontMaterial.specular.rgb;
#endif

#if X7_FOG
    color.rgb = mix(gl_Fog.color.rgb, color.rgb, clamp((gl_Fog.end + viewPosition.z) * gl_Fog.scale, 0.0, 1.0));
#endif

    gl_FragColor = color;
}
