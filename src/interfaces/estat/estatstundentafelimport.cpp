// The class curricula of an imported value package: every row of
// SVN_KLASSE_STUNDENTAFEL finds (or, when allowed, makes) its curriculum
// line, and the lines that name a base-curriculum subject of their class
// become such lines.

#include <array>
#include <string>

#include "base/int64text.h"
#include "base/kennbuchstaben.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatabgleich.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatkorrektur.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klammerfeld.h"
#include "model/sttafel.h"

namespace estatstundentafelimport {
namespace {

// Fields of a curriculum-row record.
constexpr int kZeilenId = 1;
constexpr int kSchulFach = 6;
constexpr int kStunden = 7;
constexpr int kStatistik = 10;

// What one row says about its line.
struct CZeilenDaten {
    std::string zeilenId;
    std::string fach;  // the school's subject name
    char art = 0;      // 'F', 'B', 'S' or 0
    std::int32_t katalog = 0;
    std::int32_t lehrbereich = 0;
    int stunden = 0;
    std::int64_t fachId = 0;  // the E-Stat subject of an 'F' row
};

CZeilenDaten Lesen(const CEStatAbgleichEintrag& eintrag)
{
    CZeilenDaten d;
    d.zeilenId = eintrag.Feld(kZeilenId);
    d.fach = eintrag.Feld(kSchulFach);
    const std::string statistik = eintrag.Feld(kStatistik);
    constexpr std::array<char, 3> kArten{'F', 'B', 'S'};
    for (int feld = 2; feld <= 4; ++feld) {
        const std::string_view wert = GetKlammerFeld(statistik, feld);
        if (wert.empty()) continue;
        d.art = kArten[static_cast<std::size_t>(feld - 2)];
        d.katalog = static_cast<std::int32_t>(StrToInt64(wert));
        break;
    }
    d.lehrbereich = static_cast<std::int32_t>(StrToInt64(GetKlammerFeld(statistik, 5)));
    d.stunden = AtoiText(eintrag.Feld(kStunden));
    if (d.art == 'F') {
        const CEStatWerte* faecher = GetEStatDaten().TabelleVonFlag(kEStatUfach);
        const CEStatWert* basis = faecher != nullptr ? EStatFindById(*faecher, d.katalog) : nullptr;
        if (basis != nullptr) d.fachId = basis->Bezug;
    }
    return d;
}

bool OhneNummer(const CSttFach& zeile) { return zeile.m_aStatistik[kSttEStatWert] <= 0; }

bool PasstNachEStat(const CSttFach& zeile, const CZeilenDaten& d)
{
    if (d.art == 'F') {
        // A subject unknown to the value tables names no line.
        CFa* fach = nullptr;
        return d.fachId != 0 && zeile.m_cArt == CSttFach::kFachZeile && EStatFachId(zeile, fach) == d.fachId;
    }
    return zeile.m_aStatistik[kSttEStatL] == d.lehrbereich && zeile.m_cStatistik == d.art &&
           zeile.m_aStatistik[kSttEStatNummer] == d.katalog;
}

CSttFach* SucheZeile(CStTafel& tafel, const CZeilenDaten& d)
{
    for (CSttFach& zeile : tafel.m_aFaecher) {
        if (OhneNummer(zeile) && PasstNachEStat(zeile, d)) return &zeile;
    }
    for (CSttFach& zeile : tafel.m_aFaecher) {
        if (OhneNummer(zeile) && MatchWildcard(zeile.m_strFach, d.fach)) return &zeile;
    }
    return nullptr;
}

CStTafel* NeueStundentafel(CKla& kla)
{
    CElListe* liste = TheDaten().GetListe('S');
    if (liste == nullptr) return nullptr;
    auto* tafel = dynamic_cast<CStTafel*>(
        liste->FindByName("ST_E-Stat_" + kla.m_strName, CElListe::kNameAnlegen | CElListe::kNameStill));
    if (tafel == nullptr) return nullptr;
    tafel->m_strLangname = "Stundentafel " + kla.m_strName;
    kla.m_pStTafel = tafel;
    kla.m_strStTafelName = tafel->m_strName;
    return tafel;
}

CSttFach NeueZeile(const CZeilenDaten& d)
{
    CSttFach zeile;
    zeile.m_strFach = d.fach;
    if (zeile.m_strFach.empty() && d.art == 'F') {
        CElListe* faecher = TheDaten().GetListe('F');
        const CElement* fach = faecher != nullptr ? faecher->FindByKey(Int64ToStr(d.fachId), 0) : nullptr;
        if (fach != nullptr) zeile.m_strFach = fach->m_strName;
    }
    if (zeile.m_strFach.empty()) zeile.m_strFach = "<?>";
    zeile.m_nWochenMin = static_cast<std::uint8_t>(d.stunden);
    zeile.m_nWochenMax = static_cast<std::uint8_t>(d.stunden);
    zeile.m_nFlags = static_cast<std::uint8_t>(zeile.m_nFlags & ~(CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer));
    zeile.m_aStatistik[kSttEStatWert] = static_cast<std::int32_t>(StrToInt64(d.zeilenId));
    zeile.m_aStatistik[kSttEStatL] = d.lehrbereich;
    zeile.m_aStatistik[kSttEStatNummer] = d.katalog;
    zeile.m_cStatistik = d.art;
    return zeile;
}

void ZeileAnlegen(const CEStatAbgleichEintrag& eintrag, bool anlegen)
{
    const CZeilenDaten d = Lesen(eintrag);
    int index = -1;
    if (FindStundentafelZeile(d.zeilenId, index) != nullptr) return;
    CElListe* klassen = TheDaten().GetListe('K');
    const std::string klassenId(GetKlammerFeld(eintrag.Feld(kStatistik), 1));
    auto* kla = klassen != nullptr ? dynamic_cast<CKla*>(klassen->FindByKey(klassenId, 0)) : nullptr;
    if (kla == nullptr) return;
    CStTafel* tafel = kla->m_pStTafel;
    if (tafel == nullptr) {
        if (!anlegen) return;
        tafel = NeueStundentafel(*kla);
        if (tafel == nullptr) return;
    }
    if (CSttFach* zeile = SucheZeile(*tafel, d)) {
        zeile->m_aStatistik[kSttEStatWert] = static_cast<std::int32_t>(StrToInt64(d.zeilenId));
        if (zeile->m_aStatistik[kSttEStatL] == 0) zeile->m_aStatistik[kSttEStatL] = d.lehrbereich;
        if (zeile->m_cStatistik == 0) {
            zeile->m_cStatistik = d.art;
            zeile->m_aStatistik[kSttEStatNummer] = d.katalog;
        }
    } else if (anlegen) {
        tafel->m_aFaecher.push_back(NeueZeile(d));
    } else {
        return;
    }
    SttGeaendert(*tafel);
}

// The unnumbered lines without E-Stat kind that name a subject of a
// base-curriculum subject among the class's categories become 'F' lines.
void BasisfaecherSetzen(CStTafel& tafel, const CKla& kla)
{
    CEStatDaten& daten = GetEStatDaten();
    CEStatIds kategorien;
    if (daten.GetKategorien(kla, kategorien) < 0) return;
    const CEStatWerte* basis = daten.TabelleVonFlag(kEStatUfach);
    if (basis == nullptr) return;
    bool geaendert = false;
    for (CSttFach& zeile : tafel.m_aFaecher) {
        if (zeile.m_aStatistik[kSttEStatWert] != 0 || zeile.m_cStatistik != 0) continue;
        CFa* fach = nullptr;
        const std::int64_t id = EStatFachId(zeile, fach);
        if (id <= 0) continue;
        const CEStatWert* eintrag = EStatFindByParentInSet(*basis, id, kategorien);
        if (eintrag == nullptr) continue;
        zeile.m_cStatistik = 'F';
        zeile.m_aStatistik[kSttEStatNummer] = static_cast<std::int32_t>(eintrag->Id);
        geaendert = true;
    }
    if (geaendert) SttGeaendert(tafel);
}

}  // namespace
}  // namespace estatstundentafelimport

int EStatStundentafelnAnlegen(CImExEStat& estat, const CEStatAbgleichListe& eintraege)
{
    using namespace estatstundentafelimport;
    GetEStatDaten().LoadTabellen(kEStatUkategorie | kEStatUfach, kEStatAlleEinzeln);
    const bool anlegen = estat.GetStundentafelnAnlegen() != 0;
    for (const auto& eintrag : eintraege) ZeileAnlegen(*eintrag, anlegen);
    CElListe* tafeln = TheDaten().GetListe('S');
    if (tafeln == nullptr) return 0;
    estat.InitProgress(0, static_cast<int>(tafeln->Elemente().size()), 1);
    for (const auto& element : tafeln->Elemente()) {
        auto* tafel = dynamic_cast<CStTafel*>(element.get());
        if (tafel != nullptr && !tafel->IsGeloescht()) {
            if (const CKla* kla = FindKlasseZuStundentafel(tafel)) BasisfaecherSetzen(*tafel, *kla);
        }
        estat.StepProgress();
    }
    return 0;
}
