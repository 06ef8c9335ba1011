// The prints of the absences and substitution masks, the list kinds the
// pre-dialog offers and the details it writes back, and the rules of a
// substitution list line.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/progmodus.h"
#include "calendar/kalendertag.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/anrechnung.h"
#include "model/feld.h"
#include "model/le.h"
#include "report/liste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "substitution/vtranzeige_farben.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "support/testenv.h"
#include "testabsenz.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruckwahl.h"
#include "views/maske_abs.h"
#include "views/maske_anr.h"
#include "views/maske_va.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/periodenfelder.h"

namespace {

using namespace masktyp;

std::vector<std::string> PeriodenZeilen(const CListe& liste)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::string text;
        for (const CListeZellText& t : zeile->texte) text += t.strText + "|";
        zeilen.push_back(text);
    }
    return zeilen;
}

// The save dialog of HTML output: the proposed path is kept, the answer is
// a file in memory.
class VorschlagDienste : public HtmlTestDienste {
public:
    std::optional<std::string> DateiWaehlen(const std::string& /*titel*/, const std::string& /*filter*/,
                                            const std::string& vorgeschlagen) override
    {
        vorschlag = vorgeschlagen;
        return std::string("aus.htm");
    }
    std::string DateiablagePfad() override { return "/export"; }
    std::string vorschlag;
};

// A substitution mask whose printout finds no definition.
class VtrOhneDefinition : public CMaskeVtr {
public:
    using CMaskeVtr::CMaskeVtr;

protected:
    [[nodiscard]] CMask0* DruckDefinition() const override { return nullptr; }
};

class MaskDruckPeriodenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240801, 20250731);
        TheAnsichtenVerw().DeleteAll();
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        TheTavero().DeleteAll();
        testenv::Meldungen().Clear();
        SetKalenderTag(testenv::Datum(20240902));
    }
    void TearDown() override
    {
        SetMaskDruckDialog({});
        CProgModus::SetLightModus(false);
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        TheAnsichtenVerw().DeleteAll();
        TheTavero().DeleteAll();
        SetKalenderTag(CDatum());
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    CMask0& Definition(char art, std::uint16_t typ)
    {
        return TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(art, typ));
    }
    static CAbsenz& Absenz(CElement* element, int von, int bis) { return NeueTestAbsenz(element, von, bis); }
    // A dialog that confirms, with the HTML button when asked.
    static void DialogOk(bool html)
    {
        SetMaskDruckDialog([html](CMaskDruckAnfrage& anfrage) {
            if (html) anfrage.pMaske->SetOptionBits(2, CMask0::kHtmlAusgabe, true);
            return true;
        });
    }
    static bool Gezeigt(const std::string& text)
    {
        for (const MeldungBox& box : testenv::Meldungen().boxes)
            if (box.text.find(text) != std::string::npos) return true;
        return false;
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
};

TEST_F(MaskDruckPeriodenTest, AbsencesPrintTheTitleAndAHeadingWheneverTheTeacherChanges)
{
    CMask0& def = Definition('L', kAb);
    def.SetOption('U', true);
    auto& maske = dynamic_cast<CMaskeAbs&>(*def.CreateMaske());
    maske.SetGrid(&m_Grid);
    maske.m_Von = testenv::Datum(20240910);
    maske.m_Bis = testenv::Datum(20240920);
    Absenz(m_Schule.hugo, 20240911, 20240912);
    Absenz(m_Schule.hugo, 20240915, 20240916);
    Absenz(m_Schule.maier, 20240913, 20240913);
    Absenz(m_Schule.schmidt, 20240913, 20240913);  // not selected
    // Sorted and grouped by the teacher.
    for (const auto& feld : maske.m_aFelder) feld->m_nSortNr = feld->m_nId == periodenfeld::kAbElement ? 1 : 0;
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {m_Schule.hugo, m_Schule.maier};
    DialogOk(false);
    ASSERT_TRUE(maske.DruVordialog());
    const auto zeilen = PeriodenZeilen(*maske.GetDruckListe());
    ASSERT_EQ(zeilen.size(), 6u);  // title, heading, 2 rows, heading, 1 row
    EXPECT_EQ(zeilen[0], "Absenzen 10.9. - 20.9.|");
    EXPECT_EQ(zeilen[1], "Hugo|");
    EXPECT_EQ(zeilen[2], "1|Hugo|11.9.|1|12.9.|6|");
    EXPECT_EQ(zeilen[3], "2|Hugo|15.9.|16.9.|6|");
    EXPECT_EQ(zeilen[4], "Maier|");
}

TEST_F(MaskDruckPeriodenTest, ReductionsPrintOneBlockPerSelectedTeacher)
{
    const auto anrechnung = [](CLe* le, int wert) {
        auto* a = static_cast<CAnrechnung*>(fixture::NeuesElement('C', ""));
        a->Registrieren();
        a->m_pLe = le;
        a->m_nWert = wert;
    };
    anrechnung(m_Schule.hugo, 100000);
    anrechnung(m_Schule.maier, 50000);
    anrechnung(m_Schule.schmidt, 200000);
    CMask0& def = Definition('C', kLR);
    def.SetOption('U', true);
    auto& maske = dynamic_cast<CMaskeAnr&>(*def.CreateMaske());
    maske.SetGrid(&m_Grid);
    maske.m_pLehrer = m_Schule.schmidt;
    TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {m_Schule.maier, m_Schule.hugo};
    DialogOk(false);
    ASSERT_TRUE(maske.DruVordialog());
    const auto zeilen = PeriodenZeilen(*maske.GetDruckListe());
    // The title, then the teachers in list order, each with its heading.
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], "Anrechnungen|");
    EXPECT_EQ(zeilen[1].rfind("Hugo", 0), 0u);
    EXPECT_NE(zeilen[2].find("1.000"), std::string::npos);
    EXPECT_EQ(zeilen[3].rfind("Maier", 0), 0u);
    EXPECT_NE(zeilen[4].find("0.500"), std::string::npos);
    EXPECT_EQ(maske.m_pLehrer, m_Schule.schmidt);  // the mask's teacher again
}

TEST_F(MaskDruckPeriodenTest, EventsPrintTheTextsTheMaskLoadedForEachRowGroupedByTheSortColumn)
{
    for (const auto& [lehrer, tag] : {std::pair{m_Schule.hugo, 20240902}, std::pair{m_Schule.maier, 20240903}}) {
        CVeranstaltung& va = TheTavero().NeueVeranstaltung();
        va.m_nNummer = TheTavero().NeueVANr();
        va.m_Von = testenv::Datum(tag);
        va.m_Bis = testenv::Datum(tag);
        va.SetFlag(CVeranstaltung::kNeu, false);
        va.m_apLehrer = {lehrer};
    }
    CMask0& def = Definition('L', kWv);
    def.SetOption('U', true);
    auto& maske = dynamic_cast<CMaskeVA&>(*def.CreateMaske());
    maske.SetGrid(&m_Grid);
    maske.m_Bis = testenv::Datum(20240930);
    // The number is the main field; the grid was sorted by the teachers.
    const CFeld* lehrerFeld = nullptr;
    for (const auto& feld : maske.m_aFelder) {
        feld->m_nSortNr = feld->m_nId == periodenfeld::kVaNummer ? 1 : 0;
        if (feld->m_nId == periodenfeld::kVaLehrer) lehrerFeld = feld.get();
    }
    ASSERT_NE(lehrerFeld, nullptr);
    ASSERT_TRUE(lehrerFeld->IsGezeigt());
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    maske.m_nSortSpalte = lehrerFeld->m_nSpalte - 1;
    DialogOk(false);
    ASSERT_TRUE(maske.DruVordialog());
    const auto zeilen = PeriodenZeilen(*maske.GetDruckListe());
    ASSERT_EQ(zeilen.size(), 2u);
    // Each line holds its own event's days.
    EXPECT_NE(zeilen[0].find("|2.9.|"), std::string::npos) << zeilen[0];
    EXPECT_NE(zeilen[1].find("|3.9.|"), std::string::npos) << zeilen[1];
    EXPECT_EQ(zeilen[1].find("2.9."), std::string::npos);
    // The group heading holds the last row's teacher.
    maske.GetDruckListe()->SelectZelle(def.m_nElementKopf200);
    EXPECT_EQ(ListeAktuell().pZelle->strText, "Maier");
}

TEST_F(MaskDruckPeriodenTest, HtmlNameFromTheMaskNameStaysInTheExportFolder)
{
    VorschlagDienste dienste;
    CMask0& def = Definition('L', kAb);
    def.m_strName = "../../etc/a/b";
    auto& maske = dynamic_cast<CMaskeAbs&>(*def.CreateMaske());
    maske.SetGrid(&m_Grid);
    DialogOk(true);
    ASSERT_TRUE(maske.DruVordialog());
    ASSERT_EQ(dienste.vorschlag.rfind("/export\\", 0), 0u);
    const std::string datei = dienste.vorschlag.substr(8);
    EXPECT_EQ(datei.find('/'), std::string::npos);
    EXPECT_EQ(datei.find('\\'), std::string::npos);
    EXPECT_EQ(datei.find(".."), std::string::npos);
}

TEST_F(MaskDruckPeriodenTest, SubstitutionHtmlPrintRestoresTheLevelsAndOptionsAndRefusesOtherKinds)
{
    HtmlTestDienste dienste;  // an info export runs: the dialog is not shown
    dienste.ziel = CHtmlZiel{"ordner", "vtr.htm"};
    dienste.speicher = true;
    CMask0& def = Definition('L', kVt);
    def.m_cMaskArt = 'L';
    def.SetOption('V', false);
    def.SetOption('q', true);
    std::vector<std::int16_t> stufen;
    for (const auto& feld : def.GetFelder()) stufen.push_back(feld->m_nSortNr);
    auto& maske = dynamic_cast<CMaskeVtr&>(*def.CreateMaske());
    maske.SetGrid(&m_Grid);
    int dialoge = 0;
    SetMaskDruckDialog([&](CMaskDruckAnfrage&) { return ++dialoge, true; });
    ASSERT_TRUE(maske.DruVordialog());
    EXPECT_EQ(dialoge, 0);
    EXPECT_NE(maske.GetDruckListe(), nullptr);
    EXPECT_FALSE(def.HatOption('V'));
    EXPECT_TRUE(def.HatOption('q'));
    std::vector<std::int16_t> nachher;
    for (const auto& feld : def.GetFelder()) nachher.push_back(feld->m_nSortNr);
    EXPECT_EQ(nachher, stufen);
    EXPECT_FALSE(Gezeigt("HTML-Druck"));

    // Neither by teachers nor by classes: message 20020, nothing built.
    CMask0& raeume = Definition('R', kVt);
    raeume.m_cMaskArt = 'R';
    for (const auto& feld : raeume.GetFelder()) feld->m_nSortNr = 0;
    auto& raumMaske = dynamic_cast<CMaskeVtr&>(*raeume.CreateMaske());
    raumMaske.SetGrid(&m_Grid);
    ASSERT_TRUE(raumMaske.DruVordialog());
    EXPECT_TRUE(Gezeigt("HTML-Druck"));
    EXPECT_EQ(raumMaske.GetDruckListe()->m_pHtml, nullptr);
}

TEST_F(MaskDruckPeriodenTest, ASubstitutionPrintWithoutDefinitionGoesOnAndReportsTheInternalError)
{
    VtrOhneDefinition maske(Definition('L', kVt));
    maske.SetGrid(&m_Grid);
    int dialoge = 0;
    SetMaskDruckDialog([&](CMaskDruckAnfrage& anfrage) {
        EXPECT_EQ(anfrage.pMaske, nullptr);
        ++dialoge;
        return dialoge > 1;
    });
    // Cancelled: nothing built, no message.
    EXPECT_FALSE(maske.DruVordialog());
    EXPECT_EQ(maske.m_bDruckLaeuft, 0);
    EXPECT_EQ(maske.GetDruckListe(), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // Confirmed: the list is built without the definition's steps, then the
    // box tells of the missing definition.
    EXPECT_TRUE(maske.DruVordialog());
    EXPECT_EQ(dialoge, 2);
    EXPECT_EQ(maske.m_bDruckLaeuft, 1);
    EXPECT_NE(dynamic_cast<CMaskListe*>(maske.GetDruckListe()), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Internal Error 0003"), std::string::npos);
}

TEST_F(MaskDruckPeriodenTest, ListKindsOfferedByTypeKindModeAndCountry)
{
    using namespace maskdruckart;
    const auto arten = [](CMask0& def, bool light, const std::string& land, bool jahresarbeit = false) {
        std::vector<int> a;
        for (const CListArtEintrag& e : MaskDruckListArten(def, {light, land, jahresarbeit})) a.push_back(e.nArt);
        return a;
    };
    CMask0& lehrer = Definition('L', kSd);
    EXPECT_EQ(arten(lehrer, true, "DE"), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(arten(lehrer, true, "DE", true), (std::vector<int>{1, 2, 3, 6, 23}));
    EXPECT_EQ(arten(lehrer, false, "DE"), (std::vector<int>{1, 2, 3, 6, 5, 18, 17, 16, 21, 15}));
    EXPECT_EQ(arten(lehrer, false, "AT"), (std::vector<int>{1, 2, 3, 6, 20, 5, 18, 17, 21, 15}));
    CMask0& klassen = Definition('K', kSd);
    EXPECT_EQ(arten(klassen, false, "DE"), (std::vector<int>{1, 2, 3, 6, 4, 22}));
    CMask0& faecher = Definition('F', kSd);
    EXPECT_EQ(arten(faecher, false, "DE"), (std::vector<int>{1, 2, 18, 9}));
    CMask0& unt = Definition('L', kUn);
    const auto luArten = MaskDruckListArten(unt, {false, "LU", false});
    EXPECT_EQ(arten(unt, false, "LU"), (std::vector<int>{1, 2, 19, 7, 8}));
    EXPECT_EQ(luArten[static_cast<std::size_t>(MaskDruckVorwahl(unt, luArten, {false, "LU", false}))].nArt, kKvTov);
    EXPECT_EQ(luArten[4].strText, "Wochenübersicht - Ist");
    CMask0& abs = Definition('L', kAb);
    EXPECT_TRUE(arten(abs, false, "DE").empty());
    EXPECT_EQ(MaskDruckVorwahl(abs, {}, {}), -1);
    CMask0& vtr = Definition('K', kVt);
    EXPECT_TRUE(arten(vtr, false, "DE").empty());
    EXPECT_EQ(arten(vtr, true, "DE"), (std::vector<int>{1, 2}));

    // The dialog's OK: a Light substitution print by classes stores 'K'.
    MaskDruckOk(vtr, {}, 1, 10, 5);
    EXPECT_EQ(vtr.m_cMaskArt, 'K');
    EXPECT_EQ(TheMaskDruckWerte().nVon, 10);  // a reversed range is taken
    EXPECT_EQ(TheMaskDruckWerte().nBis, 5);
}

TEST_F(MaskDruckPeriodenTest, DetailsWriteOnlyTheOptionsTheyOwn)
{
    CMask0& stamm = Definition('K', kSd);
    stamm.m_nDruckL = 2;  // the class-teacher list's option
    CMaskDruckOptionen optionen;
    CMaskDruckDetails details = MaskDruckDetailsLesen(stamm, optionen, maskdruckart::kDatenfelder);
    EXPECT_TRUE(details.strLangnamen.empty());
    EXPECT_TRUE(details.strNurNeue.empty());
    details.bSeiteJeElement = true;
    MaskDruckDetailsOk(stamm, details, optionen);
    EXPECT_EQ(stamm.m_nDruckL, 2);
    EXPECT_TRUE(stamm.HatOption('V'));
    EXPECT_TRUE(stamm.HatOption('U'));  // one page per element brings the heading

    CMask0& unt = Definition('L', kUn);
    CMaskDruckOptionen untOptionen;
    CMaskDruckDetails untDetails = MaskDruckDetailsLesen(unt, untOptionen, maskdruckart::kDatenfelder);
    EXPECT_EQ(untDetails.strKopfJeElement, "Bilanzzeile (Ist-Soll)");
    untDetails.bSeiteJeElement = true;
    untDetails.bLangnamen = true;
    MaskDruckDetailsOk(unt, untDetails, untOptionen);
    EXPECT_FALSE(unt.HatOption('U'));
    EXPECT_EQ(unt.m_nDruckL, 1);
}

TEST_F(MaskDruckPeriodenTest, SubstitutionListPrintsTheMasksSpanElseTheCurrentDay)
{
    CMask0& def = Definition('L', kVt);
    const CMaskListe ohne(&def);
    EXPECT_EQ(ohne.GetVon(), testenv::Datum(20240902).GetTag());
    EXPECT_EQ(ohne.GetBis(), ohne.GetVon());
    auto& maske = dynamic_cast<CMaskeVtr&>(*def.CreateMaske());
    maske.m_Von = testenv::Datum(20240905);
    maske.m_Bis = testenv::Datum(20240912);
    def.SetOptionBits(2, CMask0::kHtmlAusgabe, true);
    const CMaskListe mit(&def);
    EXPECT_EQ(mit.GetVon(), maske.m_Von.GetTag());
    EXPECT_EQ(mit.GetBis(), maske.m_Bis.GetTag());
    EXPECT_TRUE(mit.IsHtml());
}

// A substitution list definition printing into `liste` with only the
// given fields as columns, in this order.
CMask0& VtrDruckDefinition(CMask0& def, CListe& liste, std::initializer_list<int> ids)
{
    liste.Beginn();
    def.SetDruckListe(&liste);
    for (const auto& feld : def.GetFelder()) {
        feld->SetAnzeige(CFeld::kGezeigt, false);
        feld->m_nSortNr = 0;
    }
    int spalte = 1;
    for (const int id : ids) {
        CFeld* feld = def.FindFeldById(id);
        EXPECT_NE(feld, nullptr) << id;
        if (feld == nullptr) continue;
        feld->SetAnzeige(CFeld::kGezeigt | CFeld::kAktiv, true);
        feld->m_nSpalte = static_cast<std::int16_t>(spalte++);
    }
    def.m_nKopfTeil1 = liste.Teil(1, 8);
    def.m_nKopfTeil2 = liste.Teil(1, 8);
    def.m_nZeilenTeil = liste.Teil(1, 1);
    def.BaueSpaltenKoepfe();
    return def;
}

TEST_F(MaskDruckPeriodenTest, SubstitutionLineRules)
{
    CListe liste;
    CMask0& def = VtrDruckDefinition(Definition('L', kVt), liste, {12361, 12355, 12497});
    def.FindFeldById(12361)->m_strNeu = "**Hugo";
    def.FindFeldById(12355)->m_strNeu = "";
    def.FindFeldById(12497)->m_strNeu = "16.9. 3";  // a Monday
    CVertretung vtr;
    vtr.m_pLehrer = m_Schule.hugo;
    vtr.m_pAnzeigeLehrer = m_Schule.hugo;
    def.DruckeVertretungZeile(&vtr, nullptr, 0);
    def.DruckeVertretungZeile(nullptr, nullptr, 0);
    const auto zeilen = PeriodenZeilen(liste);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "Hugo|---|Mo-16.9. 3|");
    EXPECT_EQ(zeilen[1].rfind("-----|", 0), 0u);
}

// A line takes the colours of its record's kind; a new record's colours
// override them where set; an empty cell of a coloured line shows "~". On
// the regular teacher's own page a lesson moved to another teacher loses
// its subject.
TEST_F(MaskDruckPeriodenTest, SubstitutionLinesTakeTheColoursOfTheirKind)
{
    const CVtrFarbListe vorher = TheVtrAnzeige().m_aFarben;
    TheVtrAnzeige().m_aFarben = {{6, 0x0000FF, 0x00FFFF}, {14, 0, 0x00FF00}, {1, 0x112233, 0}};
    CListe liste;
    CMask0& def = VtrDruckDefinition(Definition('L', kVt), liste, {12361, 12356});
    def.SetOptionBuchstaben("U");
    def.FindFeldById(12361)->m_strNeu = "Hugo";
    def.FindFeldById(12356)->m_strNeu = "";

    CVertretung entfall;
    entfall.m_pLehrer = m_Schule.hugo;
    entfall.Setze(CVertretung::kEntfall, true);
    CVertretung neuerEntfall;
    neuerEntfall.m_pLehrer = m_Schule.hugo;
    neuerEntfall.Setze(CVertretung::kEntfall, true);
    neuerEntfall.Setze(CVertretung::kNeu, true);
    CVertretung verlegt;
    verlegt.m_pLehrer = m_Schule.hugo;
    verlegt.m_pVertreter = m_Schule.maier;
    verlegt.m_nVerlegung = CVertretung::kVerlegt;
    CVertretung schlicht;
    schlicht.m_pLehrer = m_Schule.hugo;
    for (CVertretung* vtr : {&entfall, &neuerEntfall, &verlegt, &schlicht}) {
        def.FindFeldById(12356)->m_strNeu = vtr == &verlegt ? "DE" : "";
        def.DruckeVertretungZeile(vtr, m_Schule.hugo, 0);
    }
    TheVtrAnzeige().m_aFarben = vorher;

    struct Fall {
        const char* texte;
        std::uint32_t text;
        std::uint32_t hinter;
    };
    const Fall faelle[] = {
        {"Hugo|~|", 0x0000FF, 0x00FFFF},
        {"Hugo|~|", 0x0000FF, 0x00FF00},
        {"Hugo|---|", 0x112233, 0xFFFFFF},  // no background: white
        {"Hugo|", 0, 0},  // an empty cell without colours is no text
    };
    const auto zeilen = PeriodenZeilen(liste);
    ASSERT_EQ(zeilen.size(), std::size(faelle));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i], faelle[i].texte) << i;
        for (const CListeZellText& t : liste.m_zeilen[i]->texte) {
            EXPECT_EQ(t.nTextFarbe, faelle[i].text) << i;
            EXPECT_EQ(t.nHinterFarbe, faelle[i].hinter) << i;
        }
    }
}

}  // namespace
