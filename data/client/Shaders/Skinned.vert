// A surface deformed by up to four bones a vertex, for Lit.frag. Materials name the pair "Skinned+Lit".
#version 120

const int kMaxBones = 48;

uniform mat4 X7_boneTransforms[kMaxBones];
attribute vec4 X7_boneWeight;
attribute vec4 X7_boneIndex;

varying vec3 viewPosition;
varying vec3 viewNormal;

mat4 Bone(float index) {
    return index < float(kMaxBones) ? X7_boneTransforms[int(index)] : mat4(1.0);
}

void main() {
    mat4 skin = mat4(1.0);
    if (X7_boneWeight != vec4(0.0)) {
        skin = X7_boneWeight.x * Bone(X7_boneIndex.x) + X7_boneWeight.y * Bone(X7_boneIndex.y) +
               X7_boneWeight.z * Bone(X7_boneIndex.z) + X7_boneWeight.w * Bone(X7_boneIndex.w);
    }
    vec4 position = vec4(vec3(skin * gl_Vertex), 1.0);

    viewPosition = vec3(gl_ModelViewMatrix * position);
    viewNormal = gl_NormalMatrix * (mat3(skin) * gl_Normal);
    gl_Position = gl_ModelViewProjectionMatrix * position;
    gl_FrontColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
}
