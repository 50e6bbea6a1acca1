#pragma once

// ImGui's GL backend built for GLES 3.0 contexts under these names
// (engine/CMakeLists.txt); the ImGui_ImplOpenGL3_ ones are for desktop GL.
struct ImDrawData;

bool ImGui_ImplGLES3_Init(const char* glslVersion);
void ImGui_ImplGLES3_Shutdown();
void ImGui_ImplGLES3_NewFrame();
void ImGui_ImplGLES3_RenderDrawData(ImDrawData* drawData);
