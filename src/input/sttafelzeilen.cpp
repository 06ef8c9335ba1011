#include "input/sttafelzeilen.h"

#include <algorithm>
#include <cstdio>

#include "base/eingabetext.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/sttafel.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kRechtStTafel = 232;

bool SttHalb(std::int32_t flag) { return flag != 0; }

// A count shown with its half flag: one less and ".5".
std::string SttHalbText(int wert, bool halb)
{
    if (!halb) return std::to_string(wert);
    return std::to_string(std::max(wert, 1) - 1) + ".5";
}

std::string SttPaarText(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

void SttBit(std::uint8_t& flags, std::uint8_t bit, bool an)
{
    flags = static_cast<std::uint8_t>(an ? flags | bit : flags & ~bit);
}

bool SttDarfBearbeiten(const CStTafel& tafel)
{
    return CDbTabUser::CheckEdit(&tafel, CDb::kAktionLehrplan, CDb::kUnterLehrplanWert, CDb::kModusNeu) != 0;
}


bool SttIstFachgruppe(std::string_view name)
{
    const CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr || name.empty()) return false;
    for (const auto& el : faecher->Elemente()) {
        const auto* fa = static_cast<const CFa*>(el.get());
        if (!fa->IsGeloescht() && fa->m_strFachgruppe == name) return true;
    }
    return false;
}

bool SttIstIndex(const CStTafel& tafel, int index)
{
    return index >= 0 && index < static_cast<int>(tafel.m_aFaecher.size());
}

}  // namespace

CSttZeilenTexte SttZeileTexte(const CSttFach& zeile)
{
    CSttZeilenTexte texte;
    texte.name = zeile.m_strFach;
    const bool minLeer = (zeile.m_nFlags & CSttFach::kWochenMinLeer) != 0;
    const bool maxLeer = (zeile.m_nFlags & CSttFach::kWochenMaxLeer) != 0;
    if (!(minLeer && maxLeer)) {
        texte.wochenstunden = SttHalbText(zeile.m_nWochenMin, SttHalb(zeile.m_nFlagI)) + "," +
                              SttHalbText(zeile.m_nWochenMax, SttHalb(zeile.m_nFlagA));
    }
    if ((zeile.m_nFlags & (CSttFach::kDoppelMinLeer | CSttFach::kDoppelMaxLeer)) !=
        (CSttFach::kDoppelMinLeer | CSttFach::kDoppelMaxLeer)) {
        texte.doppelstunden = SttPaarText(zeile.m_nDoppelMin, zeile.m_nDoppelMax);
    }
    for (const std::uint8_t groesse : zeile.m_aBloecke) {
        if (!texte.bloecke.empty()) texte.bloecke += ',';
        texte.bloecke += std::to_string(groesse);
    }
    const std::int32_t wert = zeile.m_aStatistik[kSttEStatWert];
    const std::int32_t l = zeile.m_aStatistik[kSttEStatL];
    char buchstabe = zeile.m_cStatistik;
    if (buchstabe == 0 && (wert != 0 || l != 0)) buchstabe = '?';
    if (wert != 0 || zeile.m_cStatistik != 0 || l != 0) {
        const char erstes = l != 0 ? 'L' : '?';
        char puffer[48];
        const std::int32_t nummer = zeile.m_aStatistik[kSttEStatNummer];
        if (nummer != 0) {
            std::snprintf(puffer, sizeof puffer, "%c/%c (%d)", erstes, buchstabe, static_cast<int>(nummer));
        } else {
            std::snprintf(puffer, sizeof puffer, "%c/%c", erstes, buchstabe);
        }
        texte.estat = puffer;
    }
    return texte;
}

void SttTexteInZeile(const CSttZeilenTexte& texte, CSttFach& zeile)
{
    zeile.m_strFach = texte.name;
    bool minHalb = false;
    bool maxHalb = false;
    const bool wLeer = ParseStundenBereich(texte.wochenstunden, zeile.m_nWochenMin, zeile.m_nWochenMax, minHalb,
                                           maxHalb, 0, CSttFach::kKeineGrenze) != 0;
    zeile.m_nFlagI = minHalb ? 1 : 0;
    zeile.m_nFlagA = maxHalb ? 1 : 0;
    SttBit(zeile.m_nFlags, CSttFach::kWochenMinLeer, wLeer);
    SttBit(zeile.m_nFlags, CSttFach::kWochenMaxLeer, wLeer);
    const bool dLeer = ParseByteRange(texte.doppelstunden, zeile.m_nDoppelMin, zeile.m_nDoppelMax, 0, 0) != 0;
    SttBit(zeile.m_nFlags, CSttFach::kDoppelMinLeer, dLeer);
    SttBit(zeile.m_nFlags, CSttFach::kDoppelMaxLeer, dLeer);
    if (!texte.bloecke.empty()) {
        zeile.m_aBloecke.clear();
        std::string_view rest = texte.bloecke;
        while (!rest.empty()) {
            const std::size_t komma = rest.find(',');
            std::uint8_t groesse = 0;
            if (ParseCellByte(rest.substr(0, komma), groesse, 0, 255, 0) == 0 && groesse > 0)
                zeile.m_aBloecke.push_back(groesse);
            rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
        }
    }
}

char SttZeilenArt(std::string_view name)
{
    if (name.empty()) return 0;
    if (TheDaten().FindElement(name, "F", CDaten::kFindExakt) != nullptr) return CSttFach::kFachZeile;
    if (SttIstFachgruppe(name)) return CSttFach::kGruppenZeile;
    if (name.find_first_of("*?") != std::string_view::npos) return 'W';
    return 0;
}

bool SttBlockPruefen(std::string_view text)
{
    if (text != "2") return true;
    ShowMeldung(kSttBlockZwei);
    return false;
}

std::vector<CKla*> SttKlassen(const CStTafel& tafel)
{
    std::vector<CKla*> klassen;
    const CElListe* liste = TheDaten().GetListe('K');
    if (liste == nullptr) return klassen;
    for (const auto& el : liste->Elemente()) {
        auto* kla = static_cast<CKla*>(el.get());
        if (!kla->IsGeloescht() && kla->m_pStTafel == &tafel) klassen.push_back(kla);
    }
    return klassen;
}

int SttKlassenZuordnen(CStTafel& tafel, const std::vector<CKla*>& klassen)
{
    if (CDbTabUser::CheckRecht(kRechtStTafel, 0) == 0) return 0;
    int geaendert = 0;
    for (CKla* kla : klassen) {
        if (kla == nullptr || kla->m_pStTafel == &tafel) continue;
        kla->m_pStTafel = &tafel;
        ++geaendert;
    }
    if (geaendert > 0) MarkDokumentGeaendert();
    return geaendert;
}

int SttKlassenEntfernen(const std::vector<CKla*>& klassen)
{
    if (CDbTabUser::CheckRecht(kRechtStTafel, 0) == 0) return 0;
    int geaendert = 0;
    for (CKla* kla : klassen) {
        if (kla == nullptr || kla->m_pStTafel == nullptr) continue;
        kla->m_pStTafel = nullptr;
        ++geaendert;
    }
    if (geaendert > 0) MarkDokumentGeaendert();
    return geaendert;
}

CSttFach& SttZeileAnfuegen(CStTafel& tafel, std::string_view name, int position)
{
    CSttFach zeile;
    zeile.m_strFach = std::string(name);
    if (const char art = SttZeilenArt(name); art != 0) zeile.m_cArt = art;
    const int anzahl = static_cast<int>(tafel.m_aFaecher.size());
    const int stelle = position < 0 || position > anzahl ? anzahl : position;
    auto neu = tafel.m_aFaecher.insert(tafel.m_aFaecher.begin() + stelle, std::move(zeile));
    MarkDokumentGeaendert();
    return *neu;
}

bool SttZeileAendern(CStTafel& tafel, int index, const CSttZeilenTexte& texte)
{
    if (!SttIstIndex(tafel, index) || !SttDarfBearbeiten(tafel)) return false;
    CSttFach& zeile = tafel.m_aFaecher[static_cast<std::size_t>(index)];
    const CSttFach vorher = zeile;
    SttTexteInZeile(texte, zeile);
    if (zeile == vorher) return true;
    MarkDokumentGeaendert();
    return true;
}

int SttZeilenLoeschen(CStTafel& tafel, const std::vector<int>& indizes)
{
    if (!SttDarfBearbeiten(tafel)) return 0;
    std::vector<int> weg;
    for (const int index : indizes) {
        if (SttIstIndex(tafel, index)) weg.push_back(index);
    }
    std::sort(weg.begin(), weg.end());
    weg.erase(std::unique(weg.begin(), weg.end()), weg.end());
    for (auto it = weg.rbegin(); it != weg.rend(); ++it) {
        tafel.m_aFaecher.erase(tafel.m_aFaecher.begin() + *it);
    }
    if (!weg.empty()) MarkDokumentGeaendert();
    return static_cast<int>(weg.size());
}

void SttGeaendert(CStTafel& /*tafel*/)
{
    MarkDokumentGeaendert();
}

int SttEStatLeeren(CStTafel& tafel, const std::vector<int>& indizes)
{
    int geleert = 0;
    for (const int index : indizes) {
        if (!SttIstIndex(tafel, index)) continue;
        CSttFach& zeile = tafel.m_aFaecher[static_cast<std::size_t>(index)];
        zeile.m_aStatistik[kSttEStatWert] = 0;
        zeile.m_aStatistik[kSttEStatNummer] = 0;
        zeile.m_aStatistik[kSttEStatViert] = 0;
        zeile.m_cStatistik = 0;
        ++geleert;
    }
    if (geleert > 0) SttGeaendert(tafel);
    return geleert;
}

bool SttEinfuegen(CStTafel& tafel, const std::vector<CSttFach>& puffer)
{
    if (!SttDarfBearbeiten(tafel)) return false;
    if (puffer.empty()) {
        ShowMeldung(kSttPufferLeer);
        return false;
    }
    if (!tafel.m_aFaecher.empty() && ShowMeldung(kSttUeberschreiben, {}, 0, {}, 0, MB_YESNO) != IDYES) return false;
    tafel.m_aFaecher = puffer;
    MarkDokumentGeaendert();
    return true;
}

bool SttZeilenOrdnen(CStTafel& tafel, const std::vector<int>& reihenfolge)
{
    const std::size_t anzahl = tafel.m_aFaecher.size();
    if (reihenfolge.size() != anzahl) return false;
    std::vector<int> geprueft = reihenfolge;
    std::sort(geprueft.begin(), geprueft.end());
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (geprueft[i] != static_cast<int>(i)) return false;
    }
    if (!SttDarfBearbeiten(tafel)) return false;
    bool gleich = true;
    std::vector<CSttFach> neu;
    neu.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        neu.push_back(tafel.m_aFaecher[static_cast<std::size_t>(reihenfolge[i])]);
        gleich = gleich && reihenfolge[i] == static_cast<int>(i);
    }
    if (gleich) return true;
    tafel.m_aFaecher = std::move(neu);
    MarkDokumentGeaendert();
    return true;
}

bool SttZeileVerschieben(CStTafel& tafel, int von, int vor)
{
    const int anzahl = static_cast<int>(tafel.m_aFaecher.size());
    if (!SttIstIndex(tafel, von) || vor < 0 || vor > anzahl) return false;
    std::vector<int> reihenfolge;
    for (int i = 0; i < anzahl; ++i) {
        if (i == vor) reihenfolge.push_back(von);
        if (i != von) reihenfolge.push_back(i);
    }
    if (vor == anzahl) reihenfolge.push_back(von);
    return SttZeilenOrdnen(tafel, reihenfolge);
}

bool SttZeilenArtSetzen(CStTafel& tafel, int index, char art, bool& geaendert)
{
    geaendert = false;
    if (!SttIstIndex(tafel, index) || CDbTabUser::CheckRecht(kRechtStTafel, 0) == 0) return false;
    CSttFach& zeile = tafel.m_aFaecher[static_cast<std::size_t>(index)];
    const bool passt = art == CSttFach::kFachZeile
                           ? TheDaten().FindElement(zeile.m_strFach, "F", CDaten::kFindExakt) != nullptr
                           : art == CSttFach::kGruppenZeile && SttIstFachgruppe(zeile.m_strFach);
    if (!passt) return false;
    if (zeile.m_cArt != art) {
        zeile.m_cArt = art;
        geaendert = true;
        MarkDokumentGeaendert();
    }
    return true;
}
