// The game.
#include <random>

#include "content/Content.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Scenes.h"

using namespace engine;

int main() {
    return Platform::Run("Slipangle", [] {
        constexpr int FirstScene = 0;
        Random::Seed(std::random_device()());
        // Registering must come before Open, which looks its scene up by index among those that
        // have been registered.
        content::RegisterContent();
        Scenes::Open(FirstScene);
    });
}
