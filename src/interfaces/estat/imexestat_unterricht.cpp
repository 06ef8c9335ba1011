// The E-Stat export of lessons: the coupling lines grouped by class set
// and subject into teaching elements (SVN_UNTERRICHTSELEMENT) with their
// class, teacher and student assignments and the students' course choices,
// and the numbering of the class-curriculum rows the class assignments
// point to.
//
// The order is the order of the data: class groups and the subject groups
// of a class group come in the order of the lesson list's first coupling
// line that named them, the classes of the curriculum rows in class-list
// order, so that the same school gives the same file.

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string>

#include "base/datumformat.h"
#include "base/inidatei.h"
#include "base/int64text.h"
#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/texttabelle.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/estatschema.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/xmldom.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/sttafel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "planning/diagitem.h"

namespace estatunterricht {
namespace {

// The export's texts: line 5 the value package is not named, 6 it cannot
// be loaded.
constexpr int kExportTexte = 90262;
constexpr std::size_t kMaxPfad = 260;

enum PruefungNr {
    kOhneStundentafel = 5,
    kOhneSttZeile = 6,
    kLehrerOhneId = 7,
    kSchuelerOhneKlasse = 32,
    kKurswahlDoppelt = 54,
    kSchuelerNichtGefunden = 55,
};

// The schema numbers of the five tables, in the order of the run's tables.
constexpr std::array<int, 5> kSchemas{1, 2, 3, 10, 16};
enum Tabelle { kElemente, kKlassen, kLehrer, kSchueler, kKurswahlen };

// The number the trailing digits of the name form; 1 when none or 0.
int KursNummer(std::string_view name)
{
    std::size_t anfang = name.size();
    while (anfang > 0 && std::isdigit(static_cast<unsigned char>(name[anfang - 1])) != 0) --anfang;
    int nummer = 0;
    std::from_chars(name.data() + anfang, name.data() + name.size(), nummer);
    return nummer > 0 ? nummer : 1;
}

bool HatBuchstaben(std::string_view text, std::string_view buchstaben)
{
    return text.find_first_of(buchstaben) != std::string_view::npos;
}

std::string Datum(int tag) { return ConvertDateText(DateYmdText(tag, false), kYmdZuPunkten); }

}  // namespace
}  // namespace estatunterricht

struct CImExEStat::CUnterrichtLauf {
    explicit CUnterrichtLauf(pugi::xml_document* dokument)
        : tabellen{CXmlTabelle(dokument, {}), CXmlTabelle(dokument, {}), CXmlTabelle(dokument, {}),
                   CXmlTabelle(dokument, {}), CXmlTabelle(dokument, {})}
    {
        for (std::size_t i = 0; i < tabellen.size(); ++i) {
            const int schema = estatunterricht::kSchemas[i];
            GetEStatSchema(schema, tabellen[i].m_arSpalten);
            tabellen[i].Create(dokument, EStatSchemaTabelle(schema));
        }
    }

    // A new row of the table, its id the next of the table's counter.
    pugi::xml_node Zeile(int tabelle, std::string& id)
    {
        CXmlTabelle& t = tabellen[static_cast<std::size_t>(tabelle)];
        pugi::xml_node zeile;
        if (t.AddZeile(zeile) != 0) return {};
        id = Int64ToStr(ids[static_cast<std::size_t>(tabelle)]--);
        t.AddZelle(zeile, id, false);
        return zeile;
    }
    void Zelle(int tabelle, pugi::xml_node zeile, std::string_view text, bool erzwingen = false)
    {
        tabellen[static_cast<std::size_t>(tabelle)].AddZelle(zeile, text, erzwingen);
    }

    std::array<CXmlTabelle, 5> tabellen;
    std::array<std::int64_t, 5> ids{-1, -1, -1, -1, -1};
    // Each student's curriculum rows of course choices written so far.
    std::map<const CStudent*, std::set<std::int64_t>> kurswahlen;
};

std::int64_t EStatZeilenId(const CKla& kla, int serial)
{
    return StrToInt64(kla.m_strFremdschluessel) + static_cast<std::int64_t>(serial) * 1000;
}

std::string EStatZehntel(double zahl)
{
    std::array<char, 32> puffer{};
    const char* ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), zahl, std::chars_format::fixed, 1).ptr;
    return std::string(static_cast<const char*>(puffer.data()), ende);
}

int CImExEStat::VorbereitungUnterricht()
{
    using namespace estatunterricht;
    m_Gruppen.RemoveAll();
    CUntIter lauf(TheUntListe(), CUntIter::kOhneInaktive);
    while (CUnt* unt = lauf.Next()) {
        if (unt->m_nNummer == 0) continue;
        for (std::size_t j = 0; j < unt->m_aKoppZeilen.size(); ++j) {
            const CKoppZeile& zeile = unt->m_aKoppZeilen[j];
            CFa* fach = EStatZeilenFach(*unt, zeile);
            if (fach == nullptr) continue;
            const std::vector<CKla*> klassen = EStatZeilenKlassen(*unt, zeile);
            if (klassen.empty()) continue;
            const int index = m_Gruppen.FindKlassen(klassen);
            CEStatKlassen& gruppe = index >= 0 ? m_Gruppen.GetAt(index) : m_Gruppen.Add(klassen);
            CEStatFaecher& faecher = gruppe.Fach(fach);
            faecher.AddUnt(std::make_unique<CEStatGruppenEintrag>(unt, static_cast<int>(j), 0));
            auto* le = dynamic_cast<CLe*>(zeile.GetElement(*unt, 'L'));
            if (le == nullptr || HatElementMerkmal(le, "-")) continue;
            if (!le->m_strFremdschluessel.empty()) {
                faecher.AddLehrer(le);
            } else {
                Pruefung(CEStatExportEintrag::kStammdaten, kLehrerOhneId, le);
            }
        }
    }
    return 0;
}

void CImExEStat::SammleStundentafeln()
{
    m_aSttZeilen.clear();
    m_Nummeriert.clear();
    m_nSttSerial = -1;
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return;
    for (const auto& element : klassen->Elemente()) {
        auto* kla = dynamic_cast<CKla*>(element.get());
        if (kla == nullptr || kla->IsGeloescht() || HatElementMerkmal(kla, "-")) continue;
        CKlassenZeilen& eintrag = m_aSttZeilen.emplace_back(CKlassenZeilen{kla, {}});
        if (kla->m_pStTafel == nullptr) continue;
        for (CSttFach& zeile : kla->m_pStTafel->m_aFaecher) {
            if (zeile.m_cStatistik == 0) continue;
            eintrag.zeilen.emplace_back(zeile, static_cast<int>(eintrag.zeilen.size()));
        }
    }
}

std::vector<CEStatSttFach>* CImExEStat::GetSttZeilen(const CKla* kla)
{
    const auto it = std::ranges::find(m_aSttZeilen, kla, &CKlassenZeilen::kla);
    return it != m_aSttZeilen.end() ? &it->zeilen : nullptr;
}

void CImExEStat::Nummerieren(CKla& kla, CEStatSttFach& zeile)
{
    if (zeile.m_nSerial != 0) return;
    zeile.m_nSerial = m_nSttSerial--;
    // The line keeps the serial as its provisional row number, which the
    // correction of the row id replaces; a permanent one stays. A
    // curriculum that several classes share keeps the first class's.
    if (!m_Nummeriert.insert(zeile.m_pQuelle).second) return;
    std::int32_t& nummer = zeile.m_pQuelle->m_aStatistik[kSttEStatWert];
    if (nummer <= 0 && nummer != zeile.m_nSerial) {
        nummer = zeile.m_nSerial;
        if (kla.m_pStTafel != nullptr) SttGeaendert(*kla.m_pStTafel);
    }
}

std::string CImExEStat::GetStundentafelId(CKla& kla, CFa& fach, int zaehlen)
{
    using namespace estatunterricht;
    if (kla.m_pStTafel == nullptr) {
        Pruefung(CEStatExportEintrag::kUnterricht, kOhneStundentafel, &kla);
        return {};
    }
    std::vector<CEStatSttFach>* zeilen = GetSttZeilen(&kla);
    const auto it = zeilen == nullptr ? std::vector<CEStatSttFach>::iterator{}
                                      : std::ranges::find_if(*zeilen, [&](const CEStatSttFach& z) {
                                            return z.m_Fach.PasstFach(fach);
                                        });
    if (zeilen == nullptr || it == zeilen->end()) {
        Pruefung(CEStatExportEintrag::kUnterricht, kOhneSttZeile, &kla, &fach);
        return {};
    }
    Nummerieren(kla, *it);
    if (zaehlen != 0) ++it->m_nAnzahl;
    return Int64ToStr(EStatZeilenId(kla, it->m_nSerial));
}

int CImExEStat::ExportUnterricht()
{
    using namespace estatunterricht;
    std::string datei = CIniDatei(GetIniDatei()).GetString("xml", "importfile");
    if (datei.size() > kMaxPfad) datei.resize(kMaxPfad);
    if (datei.empty()) {
        ShowMeldungText(LinguaText(kExportTexte, 5));
        return -1;
    }
    XmlParseFehler fehler;
    if (LoadXmlDocument(GespeicherterPfad(datei, KonfigOrdner()), m_pImportDokument, fehler) != 0) {
        ShowMeldungText(LinguaText(kExportTexte, 6));
        return -1;
    }
    SammleStundentafeln();
    CUnterrichtLauf lauf(m_pDokument.get());
    InitProgress(0, m_Gruppen.GetSize(), 1);
    for (int g = 0; g < m_Gruppen.GetSize(); ++g) {
        CEStatKlassen& gruppe = m_Gruppen.GetAt(g);
        int nummer = 1;
        for (const auto& faecher : gruppe.m_aFaecher) Unterrichtselement(lauf, gruppe, *faecher, nummer++);
        StepProgress();
    }
    return 0;
}

void CImExEStat::Unterrichtselement(CUnterrichtLauf& lauf, CEStatKlassen& gruppe, CEStatFaecher& faecher, int nummer)
{
    using namespace estatunterricht;
    int wochen = 0;
    int stunden = 0;
    faecher.BerechneStunden(m_nWochen, wochen, stunden);
    int von = 0;
    int bis = 0;
    std::string text;
    faecher.GetZeitraum(von, bis, text);

    std::string element;
    pugi::xml_node zeile = lauf.Zeile(kElemente, element);
    if (!zeile) return;
    lauf.Zelle(kElemente, zeile, m_strSchulstelle);
    lauf.Zelle(kElemente, zeile, gruppe.m_apKlassen.front()->m_strName + "_" + faecher.m_pFach->m_strName + "_" +
                                     std::to_string(nummer));
    lauf.Zelle(kElemente, zeile, std::to_string(nummer));
    lauf.Zelle(kElemente, zeile, std::to_string(wochen));
    lauf.Zelle(kElemente, zeile, EStatZehntel(stunden * 0.00001));
    lauf.Zelle(kElemente, zeile, Datum(von));
    lauf.Zelle(kElemente, zeile, Datum(bis));
    lauf.Zelle(kElemente, zeile, text);

    std::string id;
    for (const auto& eintrag : faecher.m_aLe) {
        if (pugi::xml_node z = lauf.Zeile(kLehrer, id); z) {
            lauf.Zelle(kLehrer, z, eintrag->m_pLe->m_strFremdschluessel);
            lauf.Zelle(kLehrer, z, element);
        }
    }
    for (CKla* kla : gruppe.m_apKlassen) {
        if (pugi::xml_node z = lauf.Zeile(kKlassen, id); z) {
            lauf.Zelle(kKlassen, z, kla->m_strFremdschluessel);
            lauf.Zelle(kKlassen, z, element);
            lauf.Zelle(kKlassen, z, GetStundentafelId(*kla, *faecher.m_pFach, 1), true);
        }
    }
    for (CStudent* student : ElementStudenten(lauf, faecher)) {
        if (m_bMitStudenten == 0 || student->m_strFremdschluessel.empty()) continue;
        if ((student->m_nStudentFlags & CStudent::kImEStatGefunden) == 0) {
            Pruefung(CEStatExportEintrag::kUnterricht, kSchuelerNichtGefunden, student);
        } else if (pugi::xml_node z = lauf.Zeile(kSchueler, id); z) {
            lauf.Zelle(kSchueler, z, student->m_strFremdschluessel);
            lauf.Zelle(kSchueler, z, element);
        }
    }
}

std::vector<CStudent*> CImExEStat::ElementStudenten(CUnterrichtLauf& lauf, CEStatFaecher& faecher)
{
    using namespace estatunterricht;
    std::vector<CStudent*> liste;
    const auto aufnehmen = [&liste](CStudent* student) {
        if (std::ranges::find(liste, student) == liste.end()) liste.push_back(student);
    };
    const auto kurs = std::ranges::find_if(faecher.m_aUnt, [](const auto& e) { return e->m_pUnt->HasSchueler(); });
    if (kurs != faecher.m_aUnt.end()) {
        const CUnt& unt = *(*kurs)->m_pUnt;
        for (CStudent* student : unt.m_pSchueler->m_apStudenten) {
            if (student == nullptr || HatElementMerkmal(student->m_pKlasse, "-")) continue;
            CWal* wahl = student->FindWahl(&unt, faecher.m_pFach, -1);
            if (wahl == nullptr) continue;
            aufnehmen(student);
            if (student->m_strFremdschluessel.empty()) continue;
            if ((student->m_nStudentFlags & CStudent::kImEStatGefunden) == 0) {
                Pruefung(CEStatExportEintrag::kUnterricht, kSchuelerNichtGefunden, student);
            } else if (student->m_pKlasse == nullptr) {
                Pruefung(CEStatExportEintrag::kStammdaten, kSchuelerOhneKlasse, student);
            } else if ((student->m_pKlasse->m_nKlaFlagsC & CKla::kProfilKlasse) != 0) {
                Kurswahl(lauf, *student, *wahl, wahl->m_pFa != nullptr ? *wahl->m_pFa : *faecher.m_pFach);
            }
        }
        return liste;
    }
    const CEStatKlassenArray& extern_ = GetEStatDaten().m_Gruppen;
    if (const int index = extern_.FindKlassen(faecher.m_pGruppe->m_apKlassen); index >= 0) {
        if (const CEStatFaecher* fremd = extern_.GetAt(index).FindFach(faecher.m_pFach); fremd != nullptr) {
            for (CStudent* student : fremd->m_apStudenten) aufnehmen(student);
        }
    }
    if (!liste.empty()) return liste;
    const std::vector<CKla*>& klassen = faecher.m_pGruppe->m_apKlassen;
    if (const CElListe* studenten = TheDaten().GetListe('T'); studenten != nullptr) {
        for (const auto& element : studenten->Elemente()) {
            auto* student = dynamic_cast<CStudent*>(element.get());
            if (student == nullptr || student->IsGeloescht() || student->m_pKlasse == nullptr ||
                HatElementMerkmal(student->m_pKlasse, "-") || std::ranges::find(klassen, student->m_pKlasse) == klassen.end())
                continue;
            aufnehmen(student);
        }
    }
    return liste;
}

void CImExEStat::Kurswahl(CUnterrichtLauf& lauf, CStudent& student, const CWal& wahl, CFa& fach)
{
    using namespace estatunterricht;
    const std::string kst = GetStundentafelId(*student.m_pKlasse, fach, 0);
    const std::int64_t k = StrToInt64(kst);
    if (!lauf.kurswahlen[&student].insert(k).second) {
        Pruefung(CEStatExportEintrag::kUnterricht, kKurswahlDoppelt, &student, &fach);
        return;
    }
    std::string id;
    pugi::xml_node z = lauf.Zeile(kKurswahlen, id);
    if (!z) return;
    lauf.Zelle(kKurswahlen, z, student.m_strFremdschluessel);
    lauf.Zelle(kKurswahlen, z, HatBuchstaben(wahl.m_strText, "sS") ? "1" : "0");
    lauf.Zelle(kKurswahlen, z, HatBuchstaben(wahl.m_strText, "mM") ? "1" : "0");
    lauf.Zelle(kKurswahlen, z, std::to_string(KursNummer(fach.m_strName)));
    lauf.Zelle(kKurswahlen, z, kst);
}
