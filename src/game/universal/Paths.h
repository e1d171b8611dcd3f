// Folders of the installed game.
#pragma once

#include "engine/storage/Files.h"

namespace Dorvu {

class Paths {
public:
    // Where the shipped assets lie as plain files.
    static inline const std::string& STREAMING_ASSETS = engine::Files::assetFolder;
};

}  // namespace Dorvu
