// The publishing's settings records: the settings of the older form
// ("AA55"), the schedules ("AA57") and the profiles ("AA59").

#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"

namespace kopf {

namespace {

// The numbers whose small values read as a floor: below 1 as 1, below 5 as
// 5, below 1 as 3.
void LeseDreiZahlen(std::array<int, 3>& zahlen, std::string_view felder, int erstes)
{
    const int a = GetIntFeld(felder, erstes);
    const int b = GetIntFeld(felder, erstes + 1);
    const int c = GetIntFeld(felder, erstes + 2);
    zahlen = {a < 1 ? 1 : a, b < 5 ? 5 : b, c < 1 ? 3 : c};
}

int Breite(int wert) { return wert < kBreiteMin ? kBreiteStandard : wert; }

// The entry number of "AA57" and "AA59": 0 to 7 for the digits "1" to "8",
// -1 for anything else.
int EintragIndex(std::string_view line)
{
    const char c = line.size() > static_cast<std::size_t>(kEintragNr) ? line[kEintragNr] : ' ';
    return c >= '1' && c <= '8' ? c - '1' : -1;
}

int Zustand(std::string_view line)
{
    const char c = line.size() > static_cast<std::size_t>(kEintragZustand) ? line[kEintragZustand] : ' ';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The line of entry `index` with its number and state.
int EintragZeile(CAsciZeilen& zeilen, std::string_view tag, int index, int zustand)
{
    const int i = zeilen.AddLine(tag, kBreiteAA57);
    zeilen.PutText(i, std::string(1, static_cast<char>('1' + index)), kEintragNr);
    zeilen.PutText(i, std::string(1, static_cast<char>('0' + (zustand < 0 ? 0 : zustand > 9 ? 9 : zustand))),
                   kEintragZustand);
    return i;
}

}  // namespace

void LeseInfoSatz(std::string_view line)
{
    CInfoEinstellungen& info = TheInfoEinstellungen();
    // From the version on that has profiles, these carry the element kinds,
    // the texts and the options.
    const bool alt = TheDaten().m_nDatenVersion < kInfoProfilVersion;
    if (alt) {
        info.m_nArten = InfoArtenAusText(GetFeld(line, 1));
        for (std::size_t i = 0; i < info.m_aTexte.size(); ++i) info.m_aTexte[i] = GetFeld(line, static_cast<int>(i) + 2);
    }
    info.m_nZahl = GetIntFeld(line, 8);
    info.m_aGlobal = {GetFeld(line, 9), GetFeld(line, 10)};
    if (alt) {
        info.m_nBreite = Breite(GetIntFeld(line, 11));
        info.m_strText12 = GetFeld(line, 12);
        info.m_nOptionen = InfoFlagsFromText(GetFeld(line, 13));
    }
    info.m_strText14 = GetFeld(line, 14);
    LeseDreiZahlen(info.m_aZahlen, line, 15);
    info.m_strText18 = GetFeld(line, 18);
}

void WriteInfoSatz(CAsciZeilen& zeilen)
{
    const CInfoEinstellungen& info = TheInfoEinstellungen();
    const int i = zeilen.AddLine("AA55", kBreiteAA55);
    int spalte = zeilen.PutFeld(i, kKommaAA55, kPutLeer);
    spalte = zeilen.PutFeld(i, spalte, kPutText, InfoArtenText(info.m_nArten));
    for (const std::string& text : info.m_aTexte) spalte = zeilen.PutFeld(i, spalte, kPutText, text);
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(info.m_nZahl));
    for (const std::string& text : info.m_aGlobal) spalte = zeilen.PutFeld(i, spalte, kPutText, text);
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(info.m_nBreite));
    spalte = zeilen.PutFeld(i, spalte, kPutText, info.m_strText12);
    spalte = zeilen.PutFeld(i, spalte, kPutText, InfoFlagsToText(info.m_nOptionen));
    spalte = zeilen.PutFeld(i, spalte, kPutText, info.m_strText14);
    for (const int zahl : info.m_aZahlen) spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(zahl));
    zeilen.PutFeld(i, spalte, kPutText, info.m_strText18);
}

void LeseZeitplanSatz(std::string_view line)
{
    const int index = EintragIndex(line);
    if (index < 0) return;
    CInfoZeitplan& plan = TheInfoEinstellungen().m_aZeitplaene[static_cast<std::size_t>(index)];
    plan.m_nZustand = Zustand(line);
    plan.m_cEinstellung = line.size() > static_cast<std::size_t>(kEintragZeichen) ? line[kEintragZeichen] : ' ';
    const std::string_view felder = FelderAb(line, kFelderEintrag);
    plan.m_aTexte = {GetFeld(felder, 1), GetFeld(felder, 2)};
    LeseDreiZahlen(plan.m_aZahlen, felder, 3);
    plan.m_strText3 = GetFeld(felder, 6);
    plan.m_strZeiten = GetFeld(felder, 7);
}

void WriteZeitplanSaetze(CAsciZeilen& zeilen)
{
    const auto& plaene = TheInfoEinstellungen().m_aZeitplaene;
    for (std::size_t n = 0; n < plaene.size(); ++n) {
        const CInfoZeitplan& plan = plaene[n];
        if (plan.m_nZustand == 0) continue;
        const int i = EintragZeile(zeilen, "AA57", static_cast<int>(n), plan.m_nZustand);
        zeilen.InsertLineChar(i, plan.m_cEinstellung, kEintragZeichen);
        int spalte = zeilen.PutFeld(i, kKommaEintrag, kPutLeer);
        for (const std::string& text : plan.m_aTexte) spalte = zeilen.PutFeld(i, spalte, kPutText, text);
        for (const int zahl : plan.m_aZahlen) spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(zahl));
        spalte = zeilen.PutFeld(i, spalte, kPutText, plan.m_strText3);
        zeilen.PutFeld(i, spalte, kPutText, plan.m_strZeiten);
    }
}

void LeseProfilSatz(std::string_view line)
{
    const int index = EintragIndex(line);
    if (index < 0) return;
    CInfoProfil& profil = TheInfoEinstellungen().m_aProfile[static_cast<std::size_t>(index)];
    profil.m_nZustand = Zustand(line);
    const std::string_view felder = FelderAb(line, kFelderEintrag);
    profil.m_strName = GetFeld(felder, 1);
    profil.m_nArten = InfoArtenAusText(GetFeld(felder, 2));
    profil.m_bGelesen = true;
    for (std::size_t i = 0; i < profil.m_aTexte.size(); ++i) profil.m_aTexte[i] = GetFeld(felder, static_cast<int>(i) + 3);
    profil.m_nZahl = GetIntFeld(felder, 10);
    profil.m_nBreite = Breite(GetIntFeld(felder, 11));
    profil.m_nOptionen = InfoFlagsFromText(GetFeld(felder, 12));
    profil.m_aTexte2 = {GetFeld(felder, 13), GetFeld(felder, 14)};
    profil.m_strObjekt = GetFeld(felder, 15);
}

void WriteProfilSaetze(CAsciZeilen& zeilen)
{
    const auto& profile = TheInfoEinstellungen().m_aProfile;
    for (std::size_t n = 0; n < profile.size(); ++n) {
        const CInfoProfil& profil = profile[n];
        if (profil.m_nZustand == 0) continue;
        const int i = EintragZeile(zeilen, "AA59", static_cast<int>(n), profil.m_nZustand);
        int spalte = zeilen.PutFeld(i, kKommaEintrag, kPutLeer);
        spalte = zeilen.PutFeld(i, spalte, kPutText, profil.m_strName);
        spalte = zeilen.PutFeld(i, spalte, kPutText, InfoArtenText(profil.m_nArten));
        for (const std::string& text : profil.m_aTexte) spalte = zeilen.PutFeld(i, spalte, kPutText, text);
        spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(profil.m_nZahl));
        spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(profil.m_nBreite));
        spalte = zeilen.PutFeld(i, spalte, kPutText, InfoFlagsToText(profil.m_nOptionen));
        for (const std::string& text : profil.m_aTexte2) spalte = zeilen.PutFeld(i, spalte, kPutText, text);
        zeilen.PutFeld(i, spalte, kPutText, profil.m_strObjekt);
    }
}

}  // namespace kopf
