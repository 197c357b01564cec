// A rigid surface, for Lit.frag.
#version 120

varying vec3 viewPosition;
varying vec3 viewNormal;

void main() {
    viewPosition = vec3(gl_ModelViewMatrix * gl_Vertex);
    viewNormal = gl_NormalMatrix * gl_Normal;
    gl_Position = ftransform();
    gl_FrontColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
}
