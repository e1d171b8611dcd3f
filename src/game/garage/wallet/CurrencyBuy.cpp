/*
 * Binds a button to each pack and carries out the purchase when it is pressed. TryBuy takes the
 * payment first, by one of two routes, and grants the rewards only if that succeeded. Balance
 * changes made here go through AddBalance, which keeps the save's balance, its history, the
 * economy service and the listeners in step. The services are looked up in OnCreate, and without a
 * save service nothing is sold.
 */
#include "game/garage/wallet/CurrencyBuy.h"

#include "engine/core/DateTime.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/wallet/CurrencyButtton.h"

using namespace engine;
using namespace garage;

namespace {

constexpr int GoldKeysOnCreation = 30000;
constexpr int MaxHistory = 120;

CurrencyAmount* FindBalance(ISaveService& save, CurrencyType currency) {
    return FindIf(save.Data().economy.balances, [currency](const CurrencyAmount& line) { return line.id == currency; });
}

}  // namespace

void CurrencyBuy::OnCreate() {
    _save = ServiceManager::Find<ISaveService>();
    _purchase = ServiceManager::Find<IPurchaseService>();
    _economy = ServiceManager::Find<IEconomyService>();
    for (int i = 0; i < Count(entries); ++i) BindEntry(i);
    if (_economy) _economy->Add(CurrencyType::KeyGold, GoldKeysOnCreation, EconReason::Reward);
}

void CurrencyBuy::OnDestroy() {
    for (const Entry& entry : entries) RemoveClicks(entry.button);
}

// An entry without a button or a pack is skipped. A price without lines shows as FREE, and
// PayFromSave lets such a pack through because no line can fall short.
void CurrencyBuy::BindEntry(int index) {
    const auto& [button, pack] = entries[index];
    if (!button || !pack) return;
    if (const auto view = button->Get<CurrencyButtton>()) {
        view->BindAdvanced(
            index, pack->icon, pack->assetName, "", pack->price.lines.empty() ? "FREE" : LinesText(pack->price),
            [this](int i) { OnClickEntry(i); }, "%" + std::to_string(pack->discount), pack->discount > 0, false, true);
    }
    // Set after BindAdvanced, which may have put its own click on the button. Replacing it rather
    // than adding another keeps one press from buying twice.
    ReplaceClick(button, this, [this, index] { TryBuy(index); });
}

void CurrencyBuy::TryBuy(int index) {
    // Checked again at each press, because entries is public and may have changed since the
    // buttons were bound.
    if (!InRange(entries, index) || !entries[index].pack) return;
    if (!_save) return Log::Error("[CurrencyBuy] SaveService yok / SaveData null. Satın alım iptal.");
    const CurrencyTrait& pack = *entries[index].pack;
    const std::string meta = "currency_pack:" + pack.id;
    const SaveScope once(_save);
    // A pack with a blank id can't be named to the purchase service, so it is paid straight from
    // the save, as is every pack when there is no such service.
    if (!(IsBlank(pack.id) || !_purchase ? PayFromSave(pack, meta) : PayThroughService(pack, meta))) return;

    for (const CurrencyAmount& line : pack.rewards) {
        if (line.amount != 0) AddBalance(line.id, line.amount, EconReason::Reward, meta);
    }
    _save->MarkDirty();
    if (saveImmediately) _save->SaveNow();
    Log::Info("[CurrencyBuy] OK: {} rewards granted.", pack.id);
}

// Affordability is settled for the whole price before the first line is taken, so a refusal leaves
// the balances untouched.
bool CurrencyBuy::PayFromSave(const CurrencyTrait& pack, const std::string& meta) {
    if (!CanAffordBySave(pack.price)) {
        Log::Info("[CurrencyBuy] Yetersiz bakiye (manual): {}", pack.id.empty() ? pack.assetName : pack.id);
        return false;
    }
    for (const CurrencyAmount& line : pack.price.lines) {
        if (line.amount > 0) AddBalance(line.id, -line.amount, EconReason::Purchase, meta);
    }
    return true;
}

bool CurrencyBuy::PayThroughService(const CurrencyTrait& pack, const std::string& meta) {
    if (!_purchase->CanAfford(&pack)) {
        Log::Info("[CurrencyBuy] Yetersiz bakiye: {}", pack.id);
        return false;
    }
    const PurchaseResult result = _purchase->TryPurchase(pack.id, CurrencyType::Money, false, 1, ownerId, 1, meta);
    if (!result.success) Log::Info("[CurrencyBuy] Purchase fail: {} ({})", result.errorCode, pack.id);
    return result.success;
}

// A currency without a line in the save counts as zero. _save must be set, which TryBuy checks
// before it gets here.
std::int64_t CurrencyBuy::GetBalance(CurrencyType currency) const {
    const CurrencyAmount* balance = FindBalance(*_save, currency);
    return balance ? balance->amount : 0;
}

// Compares totals, not single lines: with a balance of 100, two lines of 60 in one currency come
// to 120 and are refused, though each alone would pass.
bool CurrencyBuy::CanAffordBySave(const Price& price) const {
    const std::vector<CurrencyAmount> totals = TotalsByCurrency(price);
    return !FindIf(totals, [this](const CurrencyAmount& line) { return GetBalance(line.id) < line.amount; });
}

void CurrencyBuy::AddBalance(CurrencyType currency, std::int64_t delta, EconReason reason, const std::string& meta) {
    // A balance stops at zero and can't wrap around on overflow. The delta recorded below is what
    // really changed: 30 with a delta of -50 becomes 0 and is logged as -20.
    const std::int64_t before = GetBalance(currency), after = std::max<std::int64_t>(0, SaturatingAdd(before, delta));
    auto& [balances, history] = _save->Data().economy;
    if (!FindBalance(*_save, currency)) balances.push_back({currency});
    // Looked up again, since push_back may have moved the lines in memory.
    FindBalance(*_save, currency)->amount = after;

    const EconTransaction change{Clock::UtcNow().UnixSeconds(), currency, after - before, after, reason, meta};
    history.push_back(change);
    // Drops the oldest changes from the front: at 121 entries the first one goes and the newest
    // 120 stay.
    if (Count(history) > MaxHistory) history.erase(history.begin(), history.end() - MaxHistory);
    // Otherwise the economy's next change would write its own, older balances over this one.
    if (_economy) _economy->Adopt(change);
    // Comes last, so a listener that reads the save already finds the new balance.
    Publish(CurrencyChangedSignal{currency, after, change.delta, reason, meta});
}
