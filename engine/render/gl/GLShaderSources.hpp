#pragma once
// GLSL bodies shared by GL 3.3 core and GLES 3.0 (GLProgram adds the version line).
namespace eng::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kGuiVertex;
extern const char* const kGuiFragment;
extern const char* const kBlendVertex;
extern const char* const kBlendFragment;

} // namespace eng::shaders
