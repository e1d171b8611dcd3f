// The authoring tool's commands. Each throws, with the reason, before it has changed a file.
#pragma once

#include <string>

class ObjectScreenshotter;

namespace tools {

void Bake();
void ListTypes();
void CheckTypes();
void TakePictures(ObjectScreenshotter& rig);
void MultiplyProbes(const std::string& map, float factor);
void Combine(const std::string& templateKey);

}  // namespace tools
