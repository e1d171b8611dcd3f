/*
 * Buys items and moves currency through the started services, then compares the returned result,
 * the signals heard on the bus and the save. The shared fixture turns the subscribed signals into
 * short text lines in one list, so a single comparison checks both their content and their order.
 * Two tests build a second purchase service over the same catalogue and economy, to swap its save
 * or to add a handler.
 */
#include "engine/core/Text.h"
#include "game/services/ServicesFixture.h"
#include "game/services/save/NamedOperation.h"

namespace test {
namespace {

constexpr CurrencyType Gem = CurrencyType::Gem, KeyGold = CurrencyType::KeyGold, KeyBronze = CurrencyType::KeyBronze;

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

// Starts with 25000 Money and 10 Gem, and writes down the signals.
class Commerce : public ServicesFixture {
protected:
    // Subscribing comes after StartServices because bus is null until then. The starter pack is
    // granted during that call, so its signals are missing from heard and a test begins with an
    // empty list.
    void Start() {
        StartServices();
        bus->Subscribe<CurrencyChangedSignal>([this](auto s) {
            Hear("{} {:+} = {} {}", EnumName(s.currencyId), s.delta, s.newBalance, s.meta);
            // The tree holds the change already; the file gets it once the whole action is over.
            EXPECT_THAT(save->Data().economy.balances, testing::Contains(CurrencyAmount{s.currencyId, s.newBalance}));
        });
        bus->Subscribe<PurchaseSucceededSignal>([this](auto s) { Hear("paid {}", s.meta); });
        bus->Subscribe<PurchaseFailedSignal>([this](auto s) { Hear("unpaid {}", s.meta); });
        bus->Subscribe<RewardGrantedSignal>([this](auto s) { Hear("granted {}", s.meta); });
        bus->Subscribe<ItemPurchasedSignal>([this](auto s) { Hear("bought {} {}", s.itemId, s.finalPriceMoney); });
        bus->Subscribe<ItemPurchaseFailedSignal>([this](auto s) { Hear("failed {}", s.errorCode); });
        bus->Subscribe<InsufficientCurrencySignal>(
            [this](auto s) { Hear("short {} {}/{}", EnumName(s.currency), s.current, s.required); });
    }

    template <class... Args>
    void Hear(fmt::format_string<Args...> format, Args&&... args) {
        // Trim removes the space left by an empty meta, so a refusal without meta reads "unpaid"
        // with nothing after it.
        heard.push_back(Trim(fmt::format(format, std::forward<Args>(args)...)));
    }

    std::vector<std::string> heard;
};

TEST_F(Commerce, BuyingACarPaysRecordsAndAnnouncesInOrder) {
    AddCar("coupe", Money(5000));
    Start();
    const PurchaseResult result = purchases->TryPurchase("Coupe");
    EXPECT_TRUE(result.success);
    EXPECT_THAT(heard, ElementsAre("Money -5000 = 20000 buy:Coupe", "paid buy:Coupe", "bought Coupe 5000"));
    EXPECT_EQ(SaveOnDisk().item.items.at(0).inventory, 1);
    EXPECT_EQ(purchases->TryGetOwnedItem("coupe", "0"), result.item);
}

TEST_F(Commerce, ARefusedPurchaseChangesNothing) {
    // "crate" lacks one Gem though its Money is covered, and "twice" has two lines of 6 that 10
    // Gem could pay singly but not together, 12. "huge" costs 2^62, so two of them pass the 64-bit
    // limit by one and the required amount is held at Largest.
    AddItem<ContainerTrait>("crate", {{{CurrencyType::Money, 1000}, {Gem, 11}}});
    AddItem<ColorTrait>("twice", {{{Gem, 6}, {Gem, 6}}});
    AddItem<ColorTrait>("huge", Money(Largest / 2 + 1));
    Start();
    struct Case {
        std::string id;
        int quantity;
        std::optional<CurrencyType> onePay;
        std::string code;
        std::vector<std::string> signals;
    };
    // A shortfall names the first currency that is short, with what the price asks of it and the balance.
    const std::string shortOfAll = "short Money 25000/" + std::to_string(Largest);
    // The first three are turned down without a signal. Paying in one currency leaves out the
    // "unpaid" signal, and a currency that the price does not have is reported as short Money 0/0.
    const Case cases[] = {
        {"  ", 1, {}, "InvalidId", {}},
        {"crate", 0, {}, "InvalidQuantity", {}},
        {"nothing", 1, {}, "NotFound", {}},
        {"crate", 1, {}, "NotEnoughMoney", {"unpaid", "failed NotEnoughMoney", "short Gem 10/11"}},
        {"twice", 1, {}, "NotEnoughMoney", {"unpaid", "failed NotEnoughMoney", "short Gem 10/12"}},
        {"huge", 2, {}, "NotEnoughMoney", {"unpaid", "failed NotEnoughMoney", shortOfAll}},
        {"crate", 1, Gem, "NotEnoughMoney", {"failed NotEnoughMoney", "short Gem 10/11"}},
        {"crate", 1, KeyGold, "CurrencyNotAvailable", {"failed CurrencyNotAvailable", "short Money 0/0"}},
    };
    const std::string before = ToJson(save->Data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " " + c.code);
        heard.clear();
        const auto result = purchases->TryPurchase(c.id, c.onePay.value_or(Gem), !!c.onePay, c.quantity, "0", 1, "");
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.errorCode, c.code);
        EXPECT_EQ(heard, c.signals);
        EXPECT_EQ(ToJson(save->Data()), before);
    }
}

TEST_F(Commerce, OneCurrencyPaysItsLineAloneButReportsTheWholePrice) {
    AddItem<ContainerTrait>("crate", {{{CurrencyType::Money, 1000}, {Gem, 2}}});
    Start();
    const PurchaseResult result = purchases->TryPurchase("crate", Gem, true, 3, "0", 1, "shop");
    // Three crates take 3 x 2 = 6 of the 10 Gem and no Money, yet the bought signal still carries
    // the Money line, 3 x 1000.
    EXPECT_THAT(heard, ElementsAre("Gem -6 = 4 shop", "paid shop", "bought crate 3000"));
    EXPECT_EQ(result.finalPrice.lines.at(1).amount, 6);
    EXPECT_FALSE(save->isInventory("crate")) << "a bought item must not be sellable";
}

TEST_F(Commerce, HandlersRefuseBeforeMoneyMoves) {
    AddCar("coupe", Money(5000));
    AddItem<ColorTrait>("red", Money(5));
    Start();
    struct OtherSave : SaveService {
        std::vector<NamedOperation> offered;
        std::vector<NamedOperation> Operations() override { return offered; }
    } other;
    PurchaseService service(items, &other, economy, nullptr);
    IPurchaseService& shop = service;
    EXPECT_EQ(shop.TryPurchase("coupe").errorCode, "NoGrantApi");
    EXPECT_EQ(shop.TryPurchase("red").errorCode, "NoGrantApi");

    // The list is filled after the service was made, so it has to be read at purchase time. An
    // operation that throws does not end the check: the other one still answers that the coupe is
    // owned.
    other.offered = {NamedOperation::Of<std::string>("HasVehicle", [](auto) -> bool { throw std::logic_error(""); }),
                     NamedOperation::Of<std::string>("IsOwnedVehicle", [](auto id) { return id == "coupe"; })};
    EXPECT_EQ(shop.TryPurchase("coupe").errorCode, "AlreadyOwned");
    EXPECT_EQ(economy->Get(CurrencyType::Money), 25000);
}

TEST_F(Commerce, AnExtraHandlerGoesFirstAndALateFailureIsReported) {
    // Passes the check before payment and then fails in Grant, so the failure comes after the
    // money is spent. The usual handler would have granted "red", which is why GrantFailed also
    // proves that this one goes first.
    struct Broken : IPurchaseHandler {
        bool CanHandle(const ItemTrait*) const override { return true; }
        bool CanGrant(const ItemTrait*, const PurchaseContext&, std::string&) override { return true; }
        bool Grant(const ItemTrait*, const PurchaseContext&, std::string&) override { return false; }
    };
    AllowError("Grant failed after spend. itemId=red err=");
    AddItem<ColorTrait>("red", Money(5));
    Start();
    PurchaseService service(items, save, economy, bus, {std::make_shared<Broken>()});
    EXPECT_EQ(static_cast<IPurchaseService&>(service).TryPurchase("red").errorCode, "GrantFailed");
    EXPECT_FALSE(purchases->IsOwned("red"));
}

TEST_F(Commerce, CreditsAreMultipliedRoundedToEvenAndNeverOverflow) {
    Start();
    struct Case {
        float factor;
        std::int64_t delta, balance;
    };
    // The first delta is beyond 2^24, where a float no longer holds every whole number. Halves go
    // to the even neighbour, 2.5 to 2 and 3.5 to 4. A negative factor adds nothing, a debit is not
    // multiplied, a credit past the limit stops at Largest and the last debit stops at 0.
    const Case cases[] = {
        {1, 20'000'001, 20'000'101}, {3, 3, 109},           {2.5f, 1, 102}, {3.5f, 1, 104}, {-1, 50, 100}, {2, -30, 70},
        {1, Largest, Largest},       {4, Largest, Largest}, {1, -500, 0}};
    // The two multipliers are multiplied together, so a half here and twice the factor below give
    // the factor itself.
    economy->SetGlobalMultiplier(0.5f);
    for (const Case& c : cases) {
        economy->Set(KeyGold, 100, EconReason::Manual);
        economy->SetCurrencyMultiplier(KeyGold, c.factor * 2);
        economy->Add(KeyGold, c.delta, EconReason::Reward);
        EXPECT_EQ(economy->Get(KeyGold), c.balance) << c.factor << " x " << c.delta;
    }
    EXPECT_EQ(heard.back(), "KeyGold -500 = 0");
}

TEST_F(Commerce, BalancesRespectTheirDefinitionAndTheHistoryIsCapped) {
    Start();
    EXPECT_THROW(economy->GetCurrency(KeyBronze), KeyNotFoundError);
    const CurrencyDef def{.currencyType = KeyBronze, .min = 2, .max = 5};
    // With nothing credited yet the minimum of 2 is what is read. The later credit of 9 stops at
    // the maximum of 5, while its signal still says +9.
    economy->RegisterCurrency(&def);
    EXPECT_EQ(economy->Get(KeyBronze), 2);
    economy->Grant({{{KeyBronze, 9}}}, EconReason::Reward, "gift");
    EXPECT_THAT(heard, ElementsAre("KeyBronze +9 = 5 gift", "granted gift"));

    // One hundred spends fill the history exactly, so its first entry is the first spend, 25000 -
    // 1 = 24999.
    for (int i = 0; i < 100; ++i) economy->TrySpend(CurrencyType::Money, 1, EconReason::Purchase);
    EXPECT_EQ(SaveOnDisk().economy.history.size(), 100u);
    EXPECT_EQ(economy->History().front().result, 24999);
}

TEST_F(Commerce, ANewEconomyAnnouncesTheSavedBalances) {
    Start();
    const Economy::EconomyService restarted(save, bus);
    EXPECT_THAT(heard, ElementsAre("Money +0 = 25000 snapshot", "Gem +0 = 10 snapshot"));
    EXPECT_THAT(restarted.History(), IsEmpty());
}

}  // namespace
}  // namespace test
