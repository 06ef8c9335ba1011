// The E-Stat export of classes: the preparation of the export, the rows of
// SVN_KLASSE with the class features of SVN_KLASSE_EMERKMAL, and the class
// bracketings of SVN_KLASSE_KLAMMERUNG.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "base/datumformat.h"
#include "base/int64text.h"
#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "input/statistiktext.h"
#include "interfaces/estat/estatberufpaare.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/estatschema.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/klammerfeld.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/student.h"
#include "planning/diagitem.h"

namespace estatklassen {
namespace {

// The export's texts: line 1 the weeks of check 28.
constexpr int kExportTexte = 90262;

// Value tables the export checks against.
constexpr int kKlassenArten = 0x00000001;     // value list 24
constexpr int kKlassenMerkmale = 0x00000400;  // value list 18
constexpr int kSchulzweige = 0x00002000;
// What the preparation loads: base-curriculum subjects, grades,
// reduction reasons, reductions, school branches and training
// occupations (with the chain they hang below), and every single table.
constexpr int kExportTabellen = 0x14062002;

constexpr int kMaxWochen = 40;
constexpr std::string_view kKlammerungPrefix = "ESKL_";
constexpr std::string_view kAliasPrefix = "ESKL";

enum PruefungNr {
    kOhneJahrgang = 1,
    kOhneBildungsgang = 2,
    kOhneKlassenart = 3,
    kOhneBeruf = 4,
    kKlammerKlasseFehlt = 22,
    kSchulzweigUngueltig = 23,
    kWochen = 28,
    kKlammerZuKlein = 34,
    kKlammerUnvollstaendig = 35,
    kOhneProfil = 37,
    kBerufUnzulaessig = 42,
    kKeinBerufErlaubt = 43,
    kBildungsgangUngueltig = 46,
    kKlassenartUngueltig = 47,
    kMerkmalUngueltig = 48,
};

// Empty or exactly "0".
bool Fehlt(std::string_view text) { return text.empty() || text == "0"; }

std::string Feld(std::string_view text, int n) { return std::string(GetKlammerFeld(text, n)); }

bool InTabelle(int flag, std::string_view id)
{
    const CEStatWerte* werte = GetEStatDaten().TabelleVonFlag(flag);
    return werte != nullptr && EStatFindById(*werte, StrToInt64(id)) != nullptr;
}

// A YYYYMMDD text of the record, or of the day, as DD.MM.YYYY.
std::string DatumText(const std::string& feld, const CDatum& sonst)
{
    return ConvertDateText(feld.empty() ? EStatDatumText(sonst) : feld, kYmdZuPunkten);
}

// The weeks the class is taught, scaled to the teaching weeks of
// "estat.ini" over the school year's weeks. A school year of no weeks
// leaves the count as it is.
int Unterrichtswochen(const CKla& kla, int wochen)
{
    const int n = kla.GetAktiveWochen();
    const int w = static_cast<std::int16_t>(TheSchuljahr().m_nSchulwochen);
    if (wochen > 0 && w > 0) return static_cast<int>(static_cast<long long>(wochen) * n / w);
    return n;
}

CElement* Element(const CImExSatz& satz) { return static_cast<CElement*>(satz.m_pAktuell); }

}  // namespace
}  // namespace estatklassen

std::string EStatLaufendeNummer(std::string_view name)
{
    std::size_t anfang = name.size();
    while (anfang > 0 && std::isdigit(static_cast<unsigned char>(name[anfang - 1])) != 0) --anfang;
    if (anfang < name.size()) return std::string(name.substr(anfang));
    return std::to_string(ParallelKlassenNr(name));
}

void CImExEStat::Pruefung(int bereich, int nummer, CElement* element, CElement* element2, std::string text)
{
    m_pDiagListe->AddUnique(
        std::make_unique<CEStatExportEintrag>(bereich, nummer, nullptr, element, element2, std::move(text)));
}

int CImExEStat::ExportVorbereiten()
{
    using namespace estatklassen;
    m_nKlammerungId = -1;
    m_nMerkmalId = -1;
    CXmlTabelle& merkmale = *m_apTabellen[kMerkmalTabelle];
    CXmlTabelle::DeleteSpalten(merkmale.m_arSpalten);
    GetEStatSchema(14, merkmale.m_arSpalten);
    merkmale.Create(m_pDokument.get(), EStatSchemaTabelle(14));
    if (const CElListe* studenten = TheDaten().GetListe('T'); studenten != nullptr) {
        for (const auto& element : studenten->Elemente()) {
            if (auto* student = dynamic_cast<CStudent*>(element.get()); student != nullptr)
                student->m_nStudentFlags = static_cast<std::uint8_t>(student->m_nStudentFlags & ~CStudent::kImEStatGefunden);
        }
    }
    CEStatDaten& daten = GetEStatDaten();
    daten.LoadTabellen(kExportTabellen, kEStatAlleEinzeln);
    std::string& schulart = TheDaten().m_strSchulart;
    schulart = MakeUpperNational(schulart);
    if (const CEStatWerte* zweige = daten.TabelleVonFlag(kSchulzweige); zweige != nullptr) {
        if (const CEStatWert* zweig = EStatFindByCode(*zweige, schulart); zweig != nullptr) m_nSchulzweig = zweig->Id;
    }
    if (m_nSchulzweig == 0) Pruefung(CEStatExportEintrag::kStammdaten, kSchulzweigUngueltig, nullptr);
    return 0;
}

int CImExEStat::WriteRecord(CImExSatz& satz)
{
    switch (satz.GetSatzArt(0) & 0xFFF) {
    case kImExKlasse: return WriteKlasse(satz);
    case kImExAlias: return WriteKlammerung(satz);
    // Gap: no rule describes teacher rows in this package (its export walks
    // classes and aliases only), so other records are left out. Lessons and
    // class curricula are steps of their own (ExportUnterricht,
    // ExportKlassenstundentafeln).
    default: return 1;
    }
}

int CImExEStat::WriteKlasse(CImExSatz& satz)
{
    using namespace estatklassen;
    auto* kla = dynamic_cast<CKla*>(Element(satz));
    if (kla == nullptr || m_pTabelle == nullptr) return 1;
    if (HatElementMerkmal(kla, "-")) {
        kla->m_strFremdschluessel.clear();
        return 1;
    }
    pugi::xml_node zeile;
    if (m_pTabelle->AddZeile(zeile) != 0) return 1;
    const auto zelle = [&](std::string_view text) { m_pTabelle->AddZelle(zeile, text, false); };
    const auto pruefung = [&](int nummer) { Pruefung(CEStatExportEintrag::kStammdaten, nummer, kla); };
    CEStatDaten& daten = GetEStatDaten();
    const std::string name = satz.GetFeld(CElFeld::Name);
    const std::string statistik = satz.GetFeld(CElFeld::Fremddaten);

    kla->m_strFremdschluessel = "-" + std::to_string(ElementIndex(kla) + 1);
    if (daten.IsProfilKlasse(*kla)) {
        kla->m_nKlaFlagsC |= CKla::kProfilKlasse;
    } else {
        kla->m_nKlaFlagsC = static_cast<std::uint8_t>(kla->m_nKlaFlagsC & ~CKla::kProfilKlasse);
    }
    zelle(kla->m_strFremdschluessel);

    const std::string alias = satz.GetFeld(CKlaFeld::Alias);
    zelle(!alias.empty() && !alias.starts_with(kAliasPrefix) ? alias : name);

    const std::string bildungsgang = Feld(statistik, 3);
    if (Fehlt(bildungsgang)) {
        pruefung(kOhneBildungsgang);
    } else if (!InTabelle(kEStatBildungsgang, bildungsgang)) {
        pruefung(kBildungsgangUngueltig);
    }
    zelle(bildungsgang);

    const std::string profil = Feld(statistik, 2);
    if (Fehlt(profil)) pruefung(kOhneProfil);
    zelle(profil);

    const std::string jahrgang = satz.GetFeld(CKlaFeld::Jahrgang);
    if (Fehlt(jahrgang)) pruefung(kOhneJahrgang);
    zelle(jahrgang);

    const std::string parallel = Feld(statistik, 12);
    zelle(parallel.empty() ? EStatLaufendeNummer(name) : parallel);

    const std::string klassenart = Feld(statistik, 1);
    if (Fehlt(klassenart)) {
        pruefung(kOhneKlassenart);
    } else if (!InTabelle(kKlassenArten, klassenart)) {
        pruefung(kKlassenartUngueltig);
    }
    zelle(klassenart);

    zelle(Feld(statistik, 5));
    const std::string plan = Feld(statistik, 6);
    zelle(plan.empty() ? "0" : plan);
    zelle(Feld(statistik, 7));
    zelle(name);

    const int wochen = estatklassen::Unterrichtswochen(*kla, m_nWochen);
    if (wochen > kMaxWochen) {
        Pruefung(CEStatExportEintrag::kStammdaten, kWochen, kla, nullptr, FormatLinguaText(kExportTexte, 1, wochen));
    }
    zelle(std::to_string(wochen));
    zelle(m_strSchulstelle);
    CSchuljahr& jahr = TheSchuljahr();
    zelle(DatumText(satz.GetFeld(CKlaFeld::Von), jahr.GetBeginn()));
    zelle(DatumText(satz.GetFeld(CKlaFeld::Bis), jahr.GetEnde()));

    // The training occupation, checked only for a Bildungsgang the
    // built-in pairs know: the table is not complete, so an unlisted one
    // says nothing about its occupations.
    std::string beruf = Feld(statistik, 4);
    const CEStatWerte* gaenge = daten.TabelleVonFlag(kEStatBildungsgang);
    const CEStatWert* gang = gaenge != nullptr ? EStatFindById(*gaenge, StrToInt64(bildungsgang)) : nullptr;
    if (gang != nullptr && EStatBerufPaareKennen(gang->Code)) {
        const CEStatIds* berufe = daten.GetAusbildungsberufe(gang->Id);
        if (!Fehlt(beruf) && berufe == nullptr) {
            pruefung(kKeinBerufErlaubt);
            beruf.clear();
        } else if (!Fehlt(beruf) && std::ranges::find(*berufe, StrToInt64(beruf)) == berufe->end()) {
            pruefung(kBerufUnzulaessig);
        } else if (Fehlt(beruf) && berufe != nullptr) {
            pruefung(kOhneBeruf);
        }
    }
    zelle(beruf == "0" ? std::string() : beruf);

    const std::string ausgelagert = Feld(statistik, 9);
    zelle(ausgelagert.empty() ? "0" : ausgelagert);
    zelle(Feld(statistik, 10));
    const std::string aussen = Feld(statistik, 11);
    zelle(aussen.empty() ? "0" : aussen);
    const CLe* lehrer = kla->m_strKlassenlehrer.empty() ? nullptr : kla->GetKlassenlehrer();
    zelle(lehrer != nullptr ? lehrer->m_strFremdschluessel : std::string());

    CXmlTabelle& merkmale = *m_apTabellen[kMerkmalTabelle];
    for (const int merkmal : EStatKlasseLesen(statistik, name).merkmale) {
        const std::string id = std::to_string(merkmal);
        if (!InTabelle(kKlassenMerkmale, id)) pruefung(kMerkmalUngueltig);
        pugi::xml_node merkmalZeile;
        if (merkmale.AddZeile(merkmalZeile) != 0) continue;
        merkmale.AddZelle(merkmalZeile, Int64ToStr(m_nMerkmalId--), false);
        merkmale.AddZelle(merkmalZeile, kla->m_strFremdschluessel, false);
        merkmale.AddZelle(merkmalZeile, id, false);
    }
    return 0;
}

int CImExEStat::WriteKlammerung(CImExSatz& satz)
{
    using namespace estatklassen;
    const auto* alias = static_cast<const CAlias*>(satz.m_pAktuell);
    if (alias == nullptr || m_pTabelle == nullptr) return 1;
    const std::string name = satz.GetFeld(CAliasFeld::Name);
    if ((alias->m_nFlags & CAlias::kBehoerde) == 0 || !name.starts_with(kKlammerungPrefix)) return 1;
    CElListe* klassen = TheDaten().GetListe('K');
    auto* stat = klassen != nullptr
                     ? dynamic_cast<CKla*>(klassen->FindByName(name.substr(kKlammerungPrefix.size()), CElListe::kNameStill))
                     : nullptr;
    if (stat == nullptr) {
        Pruefung(CEStatExportEintrag::kStammdaten, kKlammerKlasseFehlt, nullptr);
        return 1;
    }
    if (HatElementMerkmal(stat, "-") || stat->m_strFremdschluessel.empty()) return 1;
    if (alias->m_apElemente.size() < 2) {
        Pruefung(CEStatExportEintrag::kStammdaten, kKlammerZuKlein, stat);
        return 1;
    }
    std::size_t geschrieben = 0;
    for (CElement* mitglied : alias->m_apElemente) {
        if (mitglied == nullptr || mitglied->m_strFremdschluessel.empty() || HatElementMerkmal(mitglied, "-")) continue;
        pugi::xml_node zeile;
        if (m_pTabelle->AddZeile(zeile) != 0) continue;
        m_pTabelle->AddZelle(zeile, Int64ToStr(m_nKlammerungId--), false);
        m_pTabelle->AddZelle(zeile, mitglied->m_strFremdschluessel, false);
        m_pTabelle->AddZelle(zeile, stat->m_strFremdschluessel, false);
        m_pTabelle->AddZelle(zeile, stat->m_strName, false);
        ++geschrieben;
    }
    if (geschrieben < alias->m_apElemente.size()) {
        Pruefung(CEStatExportEintrag::kStammdaten, kKlammerUnvollstaendig, stat);
        return 1;
    }
    return 0;
}
