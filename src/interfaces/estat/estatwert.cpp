#include "interfaces/estat/estatwert.h"

#include <algorithm>

#include "base/kennbuchstaben.h"

const CEStatWert* EStatFindById(const CEStatWerte& werte, std::int64_t id)
{
    for (const auto& wert : werte) {
        if (wert->Id == id) return wert.get();
    }
    return nullptr;
}

const CEStatWert* EStatFindByParent(const CEStatWerte& werte, std::int64_t bezug, std::int64_t zusatz)
{
    for (const auto& wert : werte) {
        if (wert->Bezug == bezug && (zusatz == 0 || wert->Zusatz == zusatz)) return wert.get();
    }
    return nullptr;
}

const CEStatWert* EStatFindByParentInSet(const CEStatWerte& werte, std::int64_t bezug, const CEStatIds& ids)
{
    for (const auto& wert : werte) {
        if (wert->Bezug == bezug && std::find(ids.begin(), ids.end(), wert->Zusatz) != ids.end()) return wert.get();
    }
    return nullptr;
}

void EStatCollectIds(const CEStatWerte& werte, std::int64_t bezug, CEStatIds& ids)
{
    for (const auto& wert : werte) {
        if (wert->Bezug == bezug) ids.push_back(wert->Id);
    }
}

const CEStatWert* EStatFindByCode(const CEStatWerte& werte, std::string_view code)
{
    for (const auto& wert : werte) {
        if (CompareNational(wert->Code, code) == 0) return wert.get();
    }
    return nullptr;
}

void EStatInsertSorted(CEStatWerte& werte, std::unique_ptr<CEStatWert> wert)
{
    const auto vor = std::find_if(werte.begin(), werte.end(),
                                  [&wert](const auto& vorhanden) { return vorhanden->Text.compare(wert->Text) > 0; });
    werte.insert(vor, std::move(wert));
}
