// Each of the player's actions in the newer garage reaches the save file in one write, so that being killed, a failing
// write or a full disk leaves the store as it was before the action or as it is after it, never in between.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "Journey.h"
#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/services/ServicesFixture.h"
#include "journeys/GarageLoading.h"
#include "support/Harness.h"
#include "support/Touches.h"

using namespace test;

namespace {

using enum Files::Step;

void OpenGarage() {
    WaitForGarageScene("GarageScene");
    RunFrames(4);
}

// Some shops take three frames to open.
void Taps(std::initializer_list<const char*> targets) {
    for (const char* target : targets) {
        Tap(target);
        RunFrames(4);
    }
}

// Counts the writes that get as far as opening their file.
int CountWrites(const std::function<void()>& action) {
    int writes = 0;
    Files::shouldFail = [&writes](Files::Step step, const std::string& path) {
        writes += step == Open && path == SavePath();
        return false;
    };
    action();
    Files::shouldFail = nullptr;
    return writes;
}

TEST(GarageSaving, BuyingACarWritesTheSaveOnce) {
    Launch({.scene = "BootScene"}, [] {
        OpenGarage();
        Taps({"Play"});
        // The car that comes onto the floor is set up in the same frame, and stored with the purchase.
        EXPECT_EQ(CountWrites([] {
                      Tap("\"SATIN AL\"");
                      RunFor(3);
                  }),
                  1);
        EXPECT_EQ(SaveOnDisk().profile.activeVehicleId, "pipit");
    });
}

}  // namespace
