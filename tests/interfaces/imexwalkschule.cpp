#include "interfaces/imexwalkschule.h"

#include <memory>

#include "exams/klausur.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/ferien.h"
#include "model/lbef.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "support/testenv.h"

namespace imexwalk {

namespace {

void Alias(char art, const std::string& name, std::vector<CElement*> elemente)
{
    auto alias = std::make_unique<CAlias>(art);
    alias->m_strName = name;
    alias->m_apElemente = std::move(elemente);
    AddAlias(std::move(alias));
}

CAbsenz& Absenz(int nummer, CElement* element, int vonYmd, int bisYmd)
{
    auto absenz = std::make_unique<CAbsenz>();
    absenz->m_nNummer = nummer;
    absenz->m_pElement = element;
    absenz->m_Von = testenv::Datum(vonYmd);
    absenz->m_Bis = testenv::Datum(bisYmd);
    absenz->m_nStundeVon = 1;
    absenz->m_nStundeBis = 6;
    absenz->m_nStatus = 0;
    absenz->m_nMarken = 0;
    return TheTavero().AddAbsenz(std::move(absenz));
}

CVertretung& Vertretung(int nummer, int ymd, int stunde)
{
    auto v = std::make_unique<CVertretung>();
    v->m_nNummer = nummer;
    v->m_Tag = testenv::Datum(ymd);
    v->m_nStunde = stunde;
    return TheTavero().AddVertretung(std::move(v));
}

}  // namespace

Zusatz Fuellen(const fixture::Schule& s)
{
    Zusatz z;
    static_cast<difschule::Zusatz&>(z) = difschule::Fuellen(s);

    // Left out by every element walk.
    fixture::NeuesElement('L', ".");
    fixture::NeuesElement('R', "Alt")->SetGeloescht(true);

    // Sub-items: two qualifications of Hugo, two curriculum lines, a
    // choice of a student; a deleted teacher's qualification yields nothing.
    CLbef lbef;
    lbef.m_strFach = "DE";
    s.hugo->m_aLbef.push_back(lbef);
    lbef.m_strFach = "MA";
    s.hugo->m_aLbef.push_back(lbef);
    auto* weg = static_cast<CLe*>(fixture::NeuesElement('L', "Weg"));
    weg->m_aLbef.push_back(lbef);
    weg->SetGeloescht(true);
    CSttFach zeile;
    zeile.m_strFach = "DE";
    s.ahs->m_aFaecher.push_back(zeile);
    zeile.m_strFach = "MA";
    s.ahs->m_aFaecher.push_back(zeile);
    z.anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    z.anna->m_pKlasse = s.k1a;
    z.anna->m_apWahlen.push_back(std::make_shared<CWal>());

    // Time requests: room R102 at two slots, teacher Maier at one.
    s.r102->m_Zeitwunsch.Set(3, 1);
    s.r102->m_Zeitwunsch.Set(7, 6);
    s.maier->m_Zeitwunsch.Set(4, 2);

    // Holidays and groups, one of each deleted.
    auto* herbst = FindOrCreateFerien("Herbst", 0);
    herbst->m_strLangname = "Herbstferien";
    herbst->m_Von = testenv::Datum(20241028);
    herbst->m_Bis = testenv::Datum(20241101);
    herbst->m_nFlagF = 1;
    FindOrCreateFerien("Alt", 0)->SetGeloescht(true);
    s.wpf->m_strLangname = "Wahlpflicht";
    s.wpf->m_Von = testenv::Datum(20240916);
    s.wpf->m_Bis = testenv::Datum(20250131);
    s.wpf->m_nDatumFlags = 0;
    fixture::NeuesElement('G', "AltG")->SetGeloescht(true);

    // Aliases: two of classes (one of them a single class), one of two
    // teachers.
    Alias('K', "1ab", {s.k1a, s.k1b});
    Alias('L', "HM", {s.hugo, s.maier});

    // Lesson 1 is a course of Anna.
    z.unt1->SetSchuelerListe(1);
    z.unt1->m_pSchueler->m_apStudenten.push_back(z.anna);

    // Substitution planning: an absence of Maier on Monday 7 October (it
    // causes substitution 1), a deleted one, one without number; a removed
    // substitution; an event and a deleted one.
    CAbsenz& maier = Absenz(1, s.maier, 20241007, 20241007);
    maier.m_strText = "Fortbildung";
    Absenz(2, s.hugo, 20241008, 20241008).m_nStatus = CAbsenz::kGeloescht;
    Absenz(0, s.k2a, 20241008, 20241008);
    CVertretung& v1 = Vertretung(1, 20241007, 2);
    v1.m_nUntNr = 2;
    v1.m_pLehrer = s.maier;
    v1.m_pFach = s.ma;
    v1.m_apKlassen = {s.k2a};
    v1.m_pVertreter = s.schmidt;
    v1.m_pVtrRaum = s.r102;
    v1.m_cStatistik = 'V';
    v1.m_strText = "statt Maier";
    Vertretung(2, 20241007, 3).Setze(CVertretung::kEntfernt, true);
    auto ereignis = std::make_unique<CVeranstaltung>();
    ereignis->m_nNummer = 5;
    ereignis->m_Von = testenv::Datum(20241014);
    ereignis->m_Bis = testenv::Datum(20241015);
    ereignis->m_nStundeVon = 2;
    ereignis->m_nStundeBis = 4;
    TheTavero().AddVeranstaltung(std::move(ereignis));
    auto geloescht = std::make_unique<CVeranstaltung>();
    geloescht->m_nNummer = 6;
    geloescht->m_nFlags = CVeranstaltung::kGeloescht;
    TheTavero().AddVeranstaltung(std::move(geloescht));

    // Sequences: a band of lessons 1, 2 and the deleted 4, a deleted one,
    // an empty one.
    auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    band->m_strName = "Band1";
    band->m_nGleichzeitig = 2;
    band->m_apUnterrichte = {z.unt1, z.unt2, z.unt4};
    TheDaten().m_apUntFolgen.push_back(std::move(band));
    auto alt = std::make_unique<CUntFolg>(CUntFolg::kFolge);
    alt->m_strName = "Alt";
    alt->m_apUnterrichte = {z.unt1};
    alt->m_nFlags1 = CUntFolg::kGeloescht;
    TheDaten().m_apUntFolgen.push_back(std::move(alt));
    auto leer = std::make_unique<CUntFolg>(CUntFolg::kFolge);
    leer->m_strName = "Leer";
    TheDaten().m_apUntFolgen.push_back(std::move(leer));

    // Band conditions: 1 with lessons 1 and 2, linked to 2, which names
    // only the deleted lesson 4.
    CBandBed eins;
    eins.m_nNummer = 1;
    eins.m_nVerknuepftNr = 2;
    eins.m_nMaxKurse = 3;
    eins.m_aNummern = {1, 2};
    eins.m_aTexte = {"DE", "MA"};
    CBandBed zwei;
    zwei.m_nNummer = 2;
    zwei.m_aNummern = {4};
    zwei.m_aTexte = {"MA"};
    TheBandBedingungen() = {eins, zwei};
    TheBandBedingungen()[0].m_pVerknuepft = &TheBandBedingungen()[1];

    // An exam of lesson 1 on Monday 7 October in periods 2 and 3.
    CKlausur* klausur = TheKlausurListe().NeueKlausur("Schularbeit", testenv::Datum(20241007).GetTag(), 2, 3);
    klausur->m_strText = "Kapitel 1";
    klausur->m_aKurse.emplace_back(z.unt1, s.de, 0);
    klausur->m_apStudenten.push_back(z.anna);
    klausur->m_aAufsichten.resize(2);
    klausur->AddLehrer(0, s.hugo);
    klausur->AddLehrer(1, s.maier);
    klausur->AddRaum(0, s.r101);
    klausur->AddRaum(1, s.r102);
    return z;
}

std::string Felder(const CImExSatz& satz)
{
    std::string text;
    for (int n = 0; n < satz.GetFeldAnzahl(); ++n) {
        const std::string feld = satz.GetFeld(n);
        if (feld.empty()) continue;
        if (!text.empty()) text += '|';
        text += std::to_string(n) + '=' + feld;
    }
    return text;
}

std::vector<std::string> Exportieren(int art, int optionen)
{
    CImExSatz satz(art, 0);
    satz.AddOptions(optionen);
    std::vector<std::string> saetze;
    while (!satz.IsEnd()) {
        satz.ClearFelder();
        const int ergebnis = art == kImExEreignis ? satz.ExportEreignis() : [&] {
            switch (art) {
            case kImExUntZeile:
            case kImExStunde: return satz.ExportUnterricht();
            case kImExGruppe: return satz.ExportGruppe();
            case kImExAlias: return satz.ExportAlias();
            case kImExFerien: return satz.ExportFerien();
            case kImExSchule: return satz.ExportSchuldaten();
            case kImExZeitraster: return satz.ExportZeitraster();
            case kImExAbsenz: return satz.ExportAbsenz();
            case kImExVertretung: return satz.ExportVertretung();
            case kImExPeriode: return satz.ExportPeriode();
            case kImExUntFolg: return satz.ExportUntFolg();
            case kImExBandBed: return satz.ExportBandBed();
            case kImExKlausur: return satz.ExportKlausur();
            default: return satz.ExportElement();
            }
        }();
        if (ergebnis == 0) saetze.push_back(Felder(satz));
    }
    return saetze;
}

}  // namespace imexwalk

void ImExWalkTest::SetUp()
{
    DifSchulTest::SetUp();
    m_Zusatz = imexwalk::Fuellen(m_Schule);
}

void ImExWalkTest::TearDown()
{
    TheTavero().DeleteAll();
    TheKlausurListe().DeleteAll();
    TheBandBedingungen().clear();
    TheDaten().m_apUntFolgen.clear();
    DifSchulTest::TearDown();
}
