#include "model/untuserfelder.h"

#include <algorithm>

#include "base/land.h"
#include "base/textrand.h"
#include "model/bundesland.h"

std::string UserFelderSchluessel(std::string_view land, std::string_view bundesland)
{
    std::string schluessel(land);
    schluessel += land == "AT" ? std::string_view("*") : bundesland;
    if (schluessel.size() < 3) schluessel += '*';
    return schluessel;
}

void UserFelderSetLand(CUntUserFelder& felder, std::string_view land, std::string_view bundesland)
{
    felder.m_strSchluessel = UserFelderSchluessel(land, bundesland);
}

bool UserFelderIstAktLand(const CUntUserFelder& felder)
{
    // A key read from the statistics text may stand right-aligned in its
    // six characters.
    std::string schluessel(Getrimmt(felder.m_strSchluessel));
    if (schluessel.size() < 3) schluessel += '*';
    const std::string& land = GetLandKz();
    if (schluessel[2] == '*') return schluessel.substr(0, 2) == land;
    return schluessel == land + GetBundeslandKz();
}

std::string GetUserFeld(const CUntUserFelder& felder, int n)
{
    if (n < 1 || n > static_cast<int>(felder.m_astrFelder.size()) || !UserFelderIstAktLand(felder)) return {};
    return felder.m_astrFelder[static_cast<std::size_t>(n - 1)];
}

void SetUserFeld(CUntUserFelder& felder, int n, std::string_view text, bool neuSchluesseln)
{
    if (n < 1 || n > static_cast<int>(felder.m_astrFelder.size())) return;
    std::string& feld = felder.m_astrFelder[static_cast<std::size_t>(n - 1)];
    if (text.empty() || text == feld) return;
    if (neuSchluesseln && !UserFelderIstAktLand(felder)) {
        UserFelderSetLand(felder, GetLandKz(), GetBundeslandKz());
        std::fill(felder.m_astrFelder.begin(), felder.m_astrFelder.end(), std::string());
    }
    felder.m_astrFelder[static_cast<std::size_t>(n - 1)] = std::string(text);
    felder.m_bDaten = true;
}

bool IsEqualUserFelder(const CUntUserFelder* a, const CUntUserFelder* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return a->m_strSchluessel == b->m_strSchluessel && a->m_astrFelder == b->m_astrFelder;
}
