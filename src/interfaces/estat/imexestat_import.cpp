// The value-package import: the school station and office, the matching
// of teachers, subjects, classes and students with the school's elements,
// the class curricula and the teachers' records.

#include <string>

#include "base/inidatei.h"
#include "base/int64text.h"
#include "base/texttabelle.h"
#include "interfaces/datenabgleich.h"
#include "interfaces/estat/estatabgleich.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatkorrektur.h"
#include "interfaces/estat/estatstudenten.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/importuebernahme.h"
#include "model/student.h"

namespace imexestatimport {
namespace {

// The step texts of the import: lines 1 to 5 the record kinds.
constexpr int kSchrittTexte = 90265;

int SchrittZeile(int art)
{
    switch (art) {
    case kImExLehrer: return 1;
    case kImExFach: return 2;
    case kImExKlasse: return 3;
    case kImExStudent: return 4;
    case kImExStTafel: return 5;
    default: return 0;
    }
}

// The short name of a new element: teachers and subjects keep the name of
// the record unless another element has it; every other kind takes the
// E-Stat id.
std::string NeuerName(int art, const CDatenabgleichEintrag& eintrag)
{
    if (art == kImExLehrer || art == kImExFach) {
        const std::string name = eintrag.Feld(0);
        CElListe* liste = TheDaten().GetListe(eintrag.m_cArt);
        if (!name.empty() && liste != nullptr && liste->FindByName(name, CElListe::kNameStill) == nullptr) return name;
    }
    return eintrag.m_strKey;
}

// The cell of the column in the first row of the table whose key cell
// holds the text; empty when none.
std::string ZeilenText(CXmlTabelle& tabelle, pugi::xml_node zeile, int spalte)
{
    std::string text;
    if (zeile) tabelle.GetZellText(zeile, spalte, text, false);
    return text;
}

}  // namespace
}  // namespace imexestatimport

void CImExEStat::Info(int zeile) const
{
    if (m_fnInfo && zeile > 0) m_fnInfo(LinguaText(imexestatimport::kSchrittTexte, zeile));
}

bool CImExEStat::Abgleichen(const CEStatAbgleichListe& liste) const
{
    std::vector<CDatenabgleichEintrag*> eintraege;
    eintraege.reserve(liste.size());
    for (const auto& eintrag : liste) eintraege.push_back(eintrag.get());
    if (m_fnAbgleich) return m_fnAbgleich(eintraege);
    CDatenabgleich abgleich(eintraege);
    abgleich.AutoAbgleich();
    return true;
}

void CImExEStat::Uebernehmen(int art, const CEStatAbgleichListe& liste, int nurKlassen) const
{
    for (const auto& eintrag : liste) {
        if (eintrag->m_pElement != nullptr) {
            if (art != kImExKlasse || nurKlassen == 0) eintrag->Uebernehmen();
            continue;
        }
        if (eintrag->m_bChecked == 0) continue;
        CImExSatz& satz = eintrag->m_Satz;
        satz.SetZeile(0, imexestatimport::NeuerName(art, *eintrag), CImExSatzKern::kFeldErsetzen);
        CElement* element = nullptr;
        if (satz.ImportElement(element, 1) != 0 || element == nullptr) continue;
        satz.CommitKind();
        if (auto* student = dynamic_cast<CStudent*>(element); student != nullptr && art == kImExStudent) {
            student->m_nStudentFlags |= CStudent::kExtern;
        }
    }
}

int CImExEStat::ImportAbgleich(int art, int optionen, CEStatAbgleichListe& liste, int nurKlassen)
{
    CImExSatz satz(art);
    satz.AddOptions(optionen);
    Info(imexestatimport::SchrittZeile(art));
    int ergebnis = Open(art);
    if (ergebnis < 0) return ergebnis;
    const bool filtern = art == kImExFach && m_bNurSchulzweig != 0 && m_nSchulzweig != 0;
    while (IsImportEnd(satz) == 0) {
        ergebnis = ReadRecord(satz);
        if (ergebnis < 0) break;
        if (ergebnis == 0) {
            auto eintrag = std::make_unique<CEStatAbgleichEintrag>(satz);
            if (!filtern || m_SchulzweigFaecher.contains(StrToInt64(eintrag->m_strKey))) {
                eintrag->m_nRow = GetRowIndex();
                if (art != kImExKlasse || nurKlassen == 0) eintrag->m_pElement = satz.FindElement({}, 0);
                if (art == kImExStudent) eintrag->m_bChecked = 1;
                liste.push_back(std::move(eintrag));
            }
        }
        ergebnis = AfterRecord();
        if (ergebnis < 0) break;
        StepProgress();
    }
    Close();

    if (art == kImExStTafel) {
        EStatStundentafelnAnlegen(*this, liste);
        liste.clear();
        return ergebnis;
    }
    const bool mitStudenten = art == kImExStudent && !liste.empty();
    bool bestaetigt = false;
    if (!liste.empty()) {
        bestaetigt = Abgleichen(liste);
        if (bestaetigt) Uebernehmen(art, liste, nurKlassen);
    }
    liste.clear();
    if (mitStudenten) WriteStudentenDat(m_DatenOrdner);
    if (art == kImExLehrer && bestaetigt) ImportBeschaeftigung();
    return ergebnis;
}

void CImExEStat::Schulstelle()
{
    using imexestatimport::ZeilenText;
    enum { kSchulstelle = 0, kSstDienststelle = 8 };
    enum { kDienststelle = 0, kSchluessel = 1 };
    CXmlTabelle stellen(GetDokument(), "SVN_SCHULSTELLE");
    if (stellen.Load(nullptr, {}) != 0) stellen.m_nZeilen = 0;
    pugi::xml_node zeile = stellen.GetZeile(0);
    if (!zeile) return;
    const std::string datei = GetFileName().filename().string();
    if (const std::size_t stelle = datei.find("svn_estat_"); stellen.m_nZeilen != 1 && stelle != std::string::npos) {
        const std::string nummer = std::to_string(StrToInt64(datei.substr(stelle + 10, 8)));
        for (int n = 0; n < stellen.m_nZeilen; ++n) {
            const pugi::xml_node kandidat = stellen.GetZeile(n);
            if (ZeilenText(stellen, kandidat, kSstDienststelle) != nummer) continue;
            zeile = kandidat;
            break;
        }
    }
    m_strSchulstelle = ZeilenText(stellen, zeile, kSchulstelle);
    m_strDienststelle = ZeilenText(stellen, zeile, kSstDienststelle);
    const CIniDatei ini(m_IniDatei);
    ini.WriteString("Schule", "SST_SCHULSTELLEN_ID", m_strSchulstelle);
    ini.WriteString("Schule", "DST_DIENSTSTELLE_ID", m_strDienststelle);

    CXmlTabelle dienststellen(GetDokument(), "SVN_DIENSTSTELLE");
    if (dienststellen.Load(nullptr, {}) != 0) return;
    for (int n = 0; n < dienststellen.m_nZeilen; ++n) {
        const pugi::xml_node kandidat = dienststellen.GetZeile(n);
        if (ZeilenText(dienststellen, kandidat, kDienststelle) != m_strDienststelle) continue;
        const std::string schluessel = ZeilenText(dienststellen, kandidat, kSchluessel);
        ini.WriteString("Schule", "DIENSTSTELLE", schluessel);
        GetEStatDaten().m_strDienststelle = schluessel;
        break;
    }
}

void CImExEStat::Schulzweig()
{
    using imexestatimport::ZeilenText;
    enum { kFach = 1, kZweig = 2 };
    m_SchulzweigFaecher.clear();
    CXmlTabelle tabelle(GetDokument(), "SVN_ZUORD_UFACH_SZWEIG");
    if (tabelle.Load(nullptr, {}) != 0) return;
    for (int n = 0; n < tabelle.m_nZeilen; ++n) {
        const pugi::xml_node zeile = tabelle.GetZeile(n);
        if (StrToInt64(ZeilenText(tabelle, zeile, kZweig)) != m_nSchulzweig) continue;
        m_SchulzweigFaecher.insert(StrToInt64(ZeilenText(tabelle, zeile, kFach)));
    }
}

int CImExEStat::ImportWertepaket()
{
    CImportLauf lauf;
    BeforeImport();
    Schulstelle();
    Schulzweig();
    for (const int art : {kImExLehrer, kImExFach, kImExKlasse, kImExStudent, kImExStTafel}) {
        CEStatAbgleichListe liste;
        ImportAbgleich(art, 0, liste, 0);
    }
    ImportReduktionen();
    ImportFunktionen();
    ImportLehrbefaehigungen();
    EStatLehrfaecherZuordnen();
    ImportAdressen();
    AfterImport();
    lauf.Uebernehmen();
    return 0;
}
