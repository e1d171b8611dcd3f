/*
 * Checks the service locator, the signal bus and the bridge that turns commerce signals into
 * analytics events. The locator tests register objects under an interface and follow who gets
 * disposed and when. The bus tests have each listener add its letter to a shared string, so that
 * one comparison shows who heard a signal and in what order. The bridge test publishes on a real
 * bus and records what reaches a sink.
 */
#include "game/services/AnalyticsBridge.h"
#include "game/services/ServicesFixture.h"

namespace test {
namespace {

struct IDoor : IDisposable {};

struct Door : IDoor {
    int disposals = 0;

    // Counts before it throws, so a test sees the call as well as the failure. The error must not
    // leave the locator, or the tests that dispose a door would fail.
    void Dispose() override {
        ++disposals;
        throw std::runtime_error("stuck");
    }
};

TEST(ServiceLocator, IsKeyedByTheRegisteredTypeAndKeepsTheLastRegistration) {
    ServiceLocator locator;
    EXPECT_THAT([&] { locator.Get<ISaveService>(); },
                testing::ThrowsMessage<KeyNotFoundError>("Service ISaveService not found. Did you call Register?"));
    EXPECT_THROW(locator.Register<IDoor>(nullptr), ArgumentNullError);

    const auto first = std::make_shared<Door>(), second = std::make_shared<Door>();
    locator.Register<IDoor>(first);
    locator.Register<IDoor>(second);
    EXPECT_EQ(locator.Get<IDoor>(), second);
    // The object is a Door, but only the type given at registration is a key.
    EXPECT_FALSE(locator.Contains<Door>());

    locator.Unregister<IDoor>();
    EXPECT_FALSE(locator.Contains<IDoor>());
    // Registering again replaces the first door without disposing it; only the one still
    // registered is disposed on removal.
    EXPECT_EQ(first->disposals, 0);
    EXPECT_EQ(second->disposals, 1);
}

TEST(ServiceLocator, CallsAFactoryEachTimeAndRefusesOneThatIsMissing) {
    ServiceLocator locator;
    int made = 0;
    locator.RegisterFactory<int>([&] { return std::make_shared<int>(++made); }, ServiceLifetime::Factory);
    std::shared_ptr<int> number = locator.Get<int>();
    // UnGet changes the pointer it is given. Here the factory runs a second time and the variable
    // then holds 2.
    EXPECT_TRUE(locator.UnGet(number));
    EXPECT_EQ(*number, 2);

    // An instance registered with the factory lifetime brings no factory. Get throws, whereas
    // UnGet reports false and clears the variable.
    locator.Register<int>(number, ServiceLifetime::Factory);
    EXPECT_THROW(locator.Get<int>(), InvalidOperationError);
    EXPECT_FALSE(locator.UnGet(number));
    EXPECT_EQ(number, nullptr);
}

TEST(ServiceLocator, IsClosedOnceDisposed) {
    ServiceLocator locator;
    const auto door = std::make_shared<Door>();
    locator.Register<IDoor>(door);
    locator.DisposeAll();
    // The second call must not dispose the door again, even though the door threw the first time.
    locator.DisposeAll();
    EXPECT_EQ(door->disposals, 1);
    EXPECT_THROW(locator.Get<IDoor>(), ObjectDisposedError);
    EXPECT_THROW(locator.Register<IDoor>(door), ObjectDisposedError);
    // After disposal this still answers, with false, while Get and Register throw.
    EXPECT_FALSE(locator.Contains<IDoor>());
}

class SignalBusTest : public testing::Test {
protected:
    SubscriptionToken Listen(char name) {
        return bus.Subscribe<RewardGrantedSignal>([this, name](auto) { heard += name; });
    }
    std::string Publish() {
        // Cleared first, so the result holds the letters of this publish alone.
        heard.clear();
        bus.Publish(RewardGrantedSignal{});
        return heard;
    }

    SignalBus bus;
    std::string heard;
};

TEST_F(SignalBusTest, TheLastSubscriberMovesIntoAGapAndCanStillLeave) {
    SubscriptionToken a = Listen('a'), staleCopy = a;
    Listen('b');
    SubscriptionToken c = Listen('c');
    EXPECT_EQ(c.ToString(), "RewardGrantedSignal#3:valid");

    // The list a, b, c becomes c, b, as the last entry fills the gap. The stale copy still has the
    // id of a, which is gone, so it must not remove c from that place.
    bus.Unsubscribe(a);
    bus.Unsubscribe(staleCopy);
    EXPECT_EQ(Publish(), "cb");
    bus.Unsubscribe(c);
    EXPECT_EQ(Publish(), "b");
    // Leaving has made the token invalid, and an invalid token equals nothing, not even itself.
    EXPECT_FALSE(c == c);

    bus.ClearAll();
    EXPECT_EQ(Publish(), "");
    // Ids go on after a clear, so an old token cannot match a new subscriber.
    EXPECT_EQ(Listen('d').Id, 4);
}

TEST_F(SignalBusTest, ChangesDuringAPublishCountFromTheNext) {
    SubscriptionToken later;
    bus.Subscribe<RewardGrantedSignal>([&](auto) {
        // The token is held by reference because it is assigned only after this subscription.
        // Within the first publish "l" is still heard and the new "n" is not yet; in the second
        // the token is invalid, so no further "n" is added.
        if (later.IsValid) Listen('n');
        bus.Unsubscribe(later);
    });
    later = Listen('l');
    EXPECT_EQ(Publish(), "l");
    EXPECT_EQ(Publish(), "n");
}

TEST_F(SignalBusTest, SkipsDestroyedComponentsAndStopsAtAnError) {
    Object& object = Object::Create("Listener");
    bus.Subscribe<RewardGrantedSignal>(&object.Add<Component>(), [&](auto) { heard += 'c'; });
    EXPECT_EQ(Publish(), "c");
    object.Destroy();
    // The component counts as gone only after the frames have run, and its subscription is then
    // skipped without an unsubscribe.
    RunFrames();
    EXPECT_EQ(Publish(), "");

    bus.Subscribe<RewardGrantedSignal>([](auto) { throw std::runtime_error("broken"); });
    Listen('x');
    EXPECT_THROW(Publish(), std::runtime_error);
    // Read directly, because the publish ended with the error before it could return. The listener
    // after the failing one was not reached.
    EXPECT_EQ(heard, "");
}

TEST(AnalyticsBridge, ForwardsCommerceSignalsUntilDisposed) {
    struct Sink : IAnalyticsSink {
        std::vector<std::string> events;
        Parameters last;

        void Log(const std::string& eventName, const Parameters* param) override {
            events.push_back(eventName);
            // Only the parameters of the latest event are kept, so the checks below concern the
            // opened container.
            last = *param;
        }
    } sink;
    SignalBus bus;
    AnalyticsBridge bridge(bus, sink);
    bus.Publish(PurchaseSucceededSignal{"a"});
    bus.Publish(PurchaseFailedSignal{"b"});
    bus.Publish(ContainerOpenResultSignal{"crate", GarageUIState::Warehouse, "", 2, "c"});
    // The signal published after this must not reach the sink, which leaves three events.
    bridge.Dispose();
    bus.Publish(PurchaseFailedSignal{"d"});

    EXPECT_THAT(sink.events, ElementsAre("purchase_success", "purchase_fail", "container_open"));
    EXPECT_EQ(std::get<std::string>(sink.last.At("shopType")), "Warehouse");
    EXPECT_EQ(std::get<int>(sink.last.At("grantedCount")), 2);
}

}  // namespace
}  // namespace test
