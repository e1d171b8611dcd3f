// The playtest commands that draw.
#pragma once

#include "support/Playtest.h"

namespace test {

void AddPictureCommands(Commands& commands);

}  // namespace test
