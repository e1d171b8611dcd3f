// The store and the workshop rank the cars by their profiles' figures; the road must rank them the same way.
#include <fmt/core.h>

#include "content/vehicles/Catalogue.h"
#include "game/vehicle/ProvingGround.h"

using namespace engine;
using namespace test;

namespace {

// What a bar shows, and what the road shows, of one car; the larger the better for both.
struct Measured {
    std::string id;
    float bar, road;
};

// Cars whose bars are level may come either way on the road.
void ExpectTheSameOrder(const std::vector<Measured>& cars, const char* what) {
    for (const Measured& lower : cars) {
        for (const Measured& higher : cars) {
            if (lower.bar < higher.bar)
                EXPECT_LT(lower.road, higher.road) << what << ": " << lower.id << ", " << higher.id;
        }
    }
}

class CarStats : public ProvingGround {
protected:
    void SetUp() override { Open(); }
    static const CarPhysicsProfile& Profile() { return Car().Get<CarProfileManager>()->currentCarProfile; }
};

TEST_F(CarStats, EveryBarRanksTheCarsAsTheRoadDoes) {
    std::vector<Measured> acceleration, topSpeed, braking, dynamics;
    for (const std::string_view view : content::CarIds) {
        const std::string id(view);
        Load(id);
        const float sprint = AccelerateTo(100);
        RunFor(50);
        const float top = Kmh();
        acceleration.push_back({id, Profile().Acceleration(), -sprint});
        topSpeed.push_back({id, Profile().TopSpeed(), top});
        Load(id);
        const float stopping = StoppingDistance();
        braking.push_back({id, Profile().breakingTorque, -stopping});
        Load(id);
        const float cornering = Cornering(140);
        dynamics.push_back({id, Profile().Dynamic(), cornering});
        fmt::print(
            "{:8} 0-100 km/h {:.2f} s (bar {:.3f}), top {:.0f} km/h (shown {:.0f}), 100-0 km/h {:.1f} m (bar "
            "{:.0f}), {:.2f} m/s2 at 140 km/h (bar {:.1f})\n",
            id, sprint, Profile().Acceleration(), top, Profile().TopSpeed(), stopping, Profile().breakingTorque,
            cornering, Profile().Dynamic());
    }
    for (const auto& [name, cars] : {std::pair{"acceleration", &acceleration},
                                     {"top speed", &topSpeed},
                                     {"braking", &braking},
                                     {"dynamics", &dynamics}}) {
        ExpectTheSameOrder(*cars, name);
    }
}

}  // namespace
