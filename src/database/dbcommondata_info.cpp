// Common data: the publishing blocks. Block 80 holds the school-wide Info
// values, block 100 the monitor profiles, block 110 the static profiles
// (the Info settings the data file keeps in "AA55", "AA57" and "AA59").

#include <algorithm>
#include <string>

#include "database/detail/commondataaustausch.h"
#include "model/infoeinstellungen.h"

namespace commondata {

namespace {

using T = CDbCommonData;

bool Export(const CAustausch& a, int nummer)
{
    CInfoEinstellungen& info = TheInfoEinstellungen();
    if (nummer == 1) {
        a.Int(1, info.m_nInfoDBWochen);
        a.Text(T::k50A, info.m_strBodyAttribute);
        a.Text(T::k50B, info.m_strTabellenAttribute);
    }
    // Gap: no rule says which settings the HTML export's numbered values are, so FieldBool1-8 and its element names stay empty.
    return true;
}

bool Monitor(const CAustausch& a, int nummer)
{
    CInfoMonitorSettings& profil = TheInfoEinstellungen().m_aMonitor.at(static_cast<std::size_t>(nummer - 1));
    a.Byte(1, profil.m_nZustand);
    a.Int(1, profil.m_nTage);
    a.Int(2, profil.m_nZeilen);
    a.Int(3, profil.m_nRefresh);
    if (a.schreiben) {
        a.satz.m_aText[T::k10A] = profil.m_cArt == 0 || profil.m_cArt == ' ' ? std::string() : std::string(1, profil.m_cArt);
        a.satz.m_aText[T::k20A] = profil.FormatName();
        a.satz.m_aText[T::k50A] = profil.MonitorFlagsToText();
    } else {
        const std::string& art = a.satz.m_aText[T::k10A];
        profil.m_cArt = art.empty() ? ' ' : art.front();
        // The format is kept by its name and found when it is used.
        profil.m_strFormatName = a.satz.m_aText[T::k20A];
        profil.m_pFormat = nullptr;
        profil.MonitorFlagsFromText(a.satz.m_aText[T::k50A]);
    }
    a.Text(T::k100A, profil.m_strText);
    a.Text(T::k50B, profil.m_strName);
    profil.m_nTage = std::max(profil.m_nTage, 1);
    return true;
}

bool Statisch(const CAustausch& a, int nummer, int nummer1)
{
    CInfoStatischSettings& profil = TheInfoEinstellungen().m_aStatisch.at(static_cast<std::size_t>(nummer - 1));
    // Formats 0 to 2 in row 1, 3 to 6 in row 2, each by its name.
    const std::size_t ersterFormat = nummer1 == 1 ? 0 : 3;
    const std::size_t formate = nummer1 == 1 ? 3 : 4;
    const T::Text ersteSpalte = nummer1 == 1 ? T::k20B : T::k20A;
    for (std::size_t i = 0; i < formate; ++i) {
        const std::size_t f = ersterFormat + i;
        const auto spalte = static_cast<T::Text>(ersteSpalte + i);
        if (a.schreiben) {
            a.satz.m_aText[spalte] = profil.FormatName(static_cast<EInfoFormat>(f));
        } else {
            profil.m_aFormatNamen[f] = a.satz.m_aText[spalte];
            profil.m_apFormate[f] = nullptr;
        }
    }
    if (nummer1 == 2) {
        a.BoolZahl(1, profil.m_bSchuelerNachKlasse);
        a.Text(T::k50A, profil.m_strAuswahl);
        a.Text(T::k50B, profil.m_strStatistikFilter);
        if (a.schreiben) {
            a.satz.m_aText[T::k50C] = profil.AbteilungsName();
        } else {
            profil.m_strAbteilung = a.satz.m_aText[T::k50C];
            profil.m_pAbteilung = nullptr;
        }
        return true;
    }
    for (std::size_t i = 0; i < profil.m_abArten.size(); ++i) a.BoolZahl(static_cast<int>(i) + 1, profil.m_abArten[i]);
    a.BoolZahl(7, profil.m_bVtrKlassen);
    a.BoolZahl(8, profil.m_bVtrLehrer);
    a.Byte(1, profil.m_nZustand);
    a.Int(1, profil.m_nWochen);
    a.Int(2, profil.m_nNaviBreite);
    a.Text(T::k20A, profil.m_strName);
    if (a.schreiben) {
        a.satz.m_aText[T::k50A] = profil.InfoFlagsToText();
    } else {
        profil.InfoFlagsFromText(a.satz.m_aText[T::k50A]);
        profil.m_bMitVertretungen = 1;
    }
    return true;
}

}  // namespace

bool InfoBlock(std::uint32_t block, const CAustausch& a, int nummer, int nummer1)
{
    switch (block) {
    case 80: return Export(a, nummer);
    case 100: return Monitor(a, nummer);
    case 110: return Statisch(a, nummer, nummer1);
    default: return false;
    }
}

}  // namespace commondata
