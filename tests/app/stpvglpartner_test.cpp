// The timetable comparison between two copies, both ends in this process
// over the real sockets: the handshake, the element shown on both sides,
// the cells compared and marked, a mismatch of formats, and the rules that
// decide whether two cell texts are equal.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/instanzlink.h"
#include "app/stpvglpartner.h"
#include "app/vergleich.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitrasterschalter.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace fs = std::filesystem;

namespace {

// The partner's timetable shows one cell with another text.
class CAndereZelleLayout final : public CStpLayout {
public:
    using CStpLayout::CStpLayout;
    [[nodiscard]] std::string ZellText(int zeile, int spalte) const override
    {
        return zeile == 2 && spalte == 3 ? "anders" : CStpLayout::ZellText(zeile, spalte);
    }
};

class StpVglPartnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path kopie = testenv::FreshDir("stpvglpartner") / "demo.kvn";
        fs::copy_file(testenv::DemoDatei(), kopie);
        datenschule::Leeren();
        ASSERT_TRUE(m_Doc.OnOpenDocument(kopie));
        m_pFormat = &AddStp(std::make_unique<CStp>('K', 1));
        m_pFormat->m_strName = "VglK";
        m_pAnderes = &AddStp(std::make_unique<CStp>('K', 10));
        m_pAnderes->m_strName = "VglK10";
        m_ModusA.SetHauptfensterDa(true);
        m_ModusB.SetHauptfensterDa(true);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        m_Doc.OnCloseDocument();
        datenschule::Leeren();
        testenv::Meldungen().Clear();
    }

    static std::unique_ptr<CStpLayout> Gebaut(std::unique_ptr<CStpLayout> layout, CStp& stp)
    {
        layout->Build(stp);
        for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
            auto* stpEl = dynamic_cast<CStpEl*>(element.get());
            if (stpEl == nullptr || stpEl->IsGeloescht()) continue;
            layout->m_pElement = stpEl;
            break;
        }
        layout->m_pLetztesElement = nullptr;
        layout->Fill();
        return layout;
    }

    CHDoc m_Doc;
    CStp* m_pFormat = nullptr;
    CStp* m_pAnderes = nullptr;
    CVergleich m_ModusA;
    CVergleich m_ModusB;
};

TEST_F(StpVglPartnerTest, DifferingCellIsMarkedOnBothSides)
{
    const fs::path ordner = testenv::FreshDir("stpvglpartner_s") / "s";
    CInstanzLink linkA(501, ordner);
    CInstanzLink linkB(502, ordner);
    CStpVglPartner initiator(linkA, m_ModusA);
    CStpVglPartner partner(linkB, m_ModusB);
    std::unique_ptr<CStpLayout> eigen = Gebaut(std::make_unique<CStpLayout>(*m_pFormat), *m_pFormat);
    // The partner shows another element until the initiator names its own.
    std::unique_ptr<CStpLayout> fremd = Gebaut(std::make_unique<CAndereZelleLayout>(*m_pFormat), *m_pFormat);
    const auto& klassen = TheDaten().GetListe('K')->Elemente();
    ASSERT_GE(klassen.size(), 2U);
    fremd->m_pElement = dynamic_cast<CStpEl*>(klassen.back().get());
    bool geoeffnet = false;
    partner.fnLayoutOeffnen = [&](CStp& format) -> CStpLayout* {
        geoeffnet = &format == m_pFormat;
        return fremd.get();
    };

    ASSERT_EQ(initiator.Starten(CStpVergleich::kStarten, *eigen), 0);
    EXPECT_TRUE(geoeffnet);
    EXPECT_TRUE(initiator.IsAktiv());
    EXPECT_TRUE(partner.IsPartnerRolle());
    EXPECT_EQ(fremd->m_pElement, eigen->m_pElement);
    const std::vector<CStpLayout::Position> erwartet{{2, 3}};
    ASSERT_EQ(initiator.Unterschiede().size(), 1U);
    EXPECT_EQ(initiator.Unterschiede()[0].zeile, 2);
    EXPECT_EQ(initiator.Unterschiede()[0].spalte, 3);
    ASSERT_EQ(partner.Unterschiede().size(), 1U);
    EXPECT_EQ(partner.Unterschiede()[0].zeile, 2);
    EXPECT_NE(eigen->GetCell(2, 3)->m_nZustand & CStpZelle::kAenderung, 0);
    EXPECT_EQ(eigen->GetCell(1, 1)->m_nZustand & CStpZelle::kAenderung, 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // The initiator arranged the windows: the partner's takes its half.
    std::vector<int> platz;
    partner.fnFensterPlatzieren = [&platz](const SFensterRechteck& r) { platz = {r.x, r.y, r.breite, r.hoehe}; };
    initiator.PartnerPlatzieren({800, 0, 800, 1000});
    CInstanzKanal::AlleBedienen();
    EXPECT_EQ(platz, (std::vector<int>{800, 0, 800, 1000}));

    // Stopping ends the link on both sides; a new start is not refused.
    initiator.Starten(CStpVergleich::kBeenden, *eigen);
    CInstanzKanal::AlleBedienen();
    EXPECT_EQ(linkB.Partner(), 0);
    EXPECT_EQ(partner.Layout(), nullptr);
    EXPECT_EQ(m_ModusB.Modus(), CVergleich::kKeiner);
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kKeiner);
}

TEST_F(StpVglPartnerTest, FormatMismatchIsReportedAndTheLinkEnds)
{
    const fs::path ordner = testenv::FreshDir("stpvglpartner_m") / "s";
    CInstanzLink linkA(601, ordner);
    CInstanzLink linkB(602, ordner);
    // The windows outlive the links here; a window that goes first is
    // forgotten by the link (LayoutWeg).
    std::unique_ptr<CStpLayout> eigen = Gebaut(std::make_unique<CStpLayout>(*m_pFormat), *m_pFormat);
    std::unique_ptr<CStpLayout> fremd = Gebaut(std::make_unique<CStpLayout>(*m_pAnderes), *m_pAnderes);
    CStpVglPartner initiator(linkA, m_ModusA);
    CStpVglPartner partner(linkB, m_ModusB);
    partner.fnLayoutOeffnen = [&](CStp&) { return fremd.get(); };

    EXPECT_EQ(initiator.Starten(CStpVergleich::kStarten, *eigen), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const std::string& text = testenv::Meldungen().boxes[0].text;
    EXPECT_NE(text.find("Die Stundenplanformate stimmen nicht überein !\nStundenplanformat: 01 <> 10"), std::string::npos) << text;
    EXPECT_NE(text.find("Stundenplanformat: 01 <> 10"), std::string::npos) << text;
    EXPECT_EQ(linkA.Partner(), 0);
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kKeiner);
    // The answering side's window goes without the comparison ending.
    partner.LayoutWeg(*fremd);
    EXPECT_EQ(partner.Layout(), nullptr);
}

// The minute timetable of class 1a: two lessons at the same time stand in
// one cell, or, where the format separates collisions, in two cells of the
// day one after the other.
class StpVglMinutenTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        TheMinutenEinstellungen().m_bMinutenModus = true;
        GetZeitrasterSchalter().bMinutenDaten = true;
        m_ModusA.SetHauptfensterDa(true);
        m_ModusB.SetHauptfensterDa(true);
        testenv::Meldungen().Clear();
        for (int nummer : {1, 2}) {
            CUnt& unt = koppschule::NeuerUnt(nummer, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
            unt.m_pMinStd = std::make_unique<CUntStdListe>();
            CUntStd std;
            std.m_nTag = 1;
            std.m_nBeginn = (8 * 60 - 180) / 5;  // 8.00
            std.m_nLaenge = 45 / 5;
            unt.m_pMinStd->Add(std);
        }
    }
    void TearDown() override
    {
        TheMinutenEinstellungen().m_bMinutenModus = false;
        GetZeitrasterSchalter().bMinutenDaten = false;
        testenv::Meldungen().Clear();
        SchuljahrSchulTest::TearDown();
    }

    CStp& Format(const char* name, bool trennen)
    {
        CStp& stp = AddStp(std::make_unique<CStp>('K', 1));
        stp.m_strName = name;
        stp.SetFlag(CStp::kKollisionenTrennen, trennen);
        return stp;
    }
    std::unique_ptr<CStpLayout> Plan(CStp& stp)
    {
        auto layout = std::make_unique<CStpLayout>(stp);
        layout->Build(stp);
        layout->m_pElement = m_Schule.k1a;
        layout->m_pLetztesElement = nullptr;
        layout->Fill();
        return layout;
    }
    // The positions of the cells that hold lessons.
    static std::vector<std::pair<int, int>> Belegt(CStpLayout& layout)
    {
        std::vector<std::pair<int, int>> belegt;
        for (int r = 1; r <= layout.m_nZeilen; ++r) {
            for (int c = 1; c <= layout.m_nSpalten; ++c) {
                const CStpZelle* zelle = layout.GetCell(r, c);
                if (zelle != nullptr && zelle->HatUnterrichte()) belegt.emplace_back(r, c);
            }
        }
        return belegt;
    }
    static std::vector<std::pair<int, int>> Positionen(const CStpVglPartner& vergleich)
    {
        std::vector<std::pair<int, int>> positionen;
        for (const CStpLayout::Position& p : vergleich.Unterschiede()) positionen.emplace_back(p.zeile, p.spalte);
        return positionen;
    }

    CVergleich m_ModusA;
    CVergleich m_ModusB;
};

TEST_F(StpVglMinutenTest, EachMinuteSlotIsComparedAndOnlyTheDifferingSlotIsMarked)
{
    CStp& zusammen = Format("VglMinZ", false);
    CStp& getrennt = Format("VglMinT", true);
    std::unique_ptr<CStpLayout> eigen = Plan(zusammen);
    std::unique_ptr<CStpLayout> fremd = Plan(getrennt);
    const std::vector<std::pair<int, int>> einZelle = Belegt(*eigen);
    const std::vector<std::pair<int, int>> zweiZellen = Belegt(*fremd);
    ASSERT_EQ(einZelle.size(), 1U);
    ASSERT_EQ(zweiZellen.size(), 2U);
    ASSERT_EQ(zweiZellen.front(), einZelle.front());
    const std::pair<int, int> zweite = zweiZellen.back();

    const fs::path ordner = testenv::FreshDir("stpvglpartner_min") / "s";
    CInstanzLink linkA(701, ordner);
    CInstanzLink linkB(702, ordner);
    CStpVglPartner initiator(linkA, m_ModusA);
    CStpVglPartner partner(linkB, m_ModusB);
    partner.fnLayoutOeffnen = [&](CStp&) { return fremd.get(); };
    ASSERT_EQ(initiator.Starten(CStpVergleich::kStarten, *eigen), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // The first slot holds both lessons on either side: equal. The second
    // holds a lesson only on the partner's side: the one difference, marked
    // in both timetables, the empty slots after it equal.
    const std::vector<std::pair<int, int>> erwartet{zweite};
    EXPECT_EQ(Positionen(initiator), erwartet);
    EXPECT_EQ(Positionen(partner), erwartet);
    EXPECT_NE(eigen->GetCell(zweite.first, zweite.second)->m_nZustand & CStpZelle::kAenderung, 0);
    EXPECT_NE(fremd->GetCell(zweite.first, zweite.second)->m_nZustand & CStpZelle::kAenderung, 0);
    EXPECT_EQ(eigen->GetCell(einZelle.front().first, einZelle.front().second)->m_nZustand & CStpZelle::kAenderung, 0);
    // The class counts as changed once on each side.
    EXPECT_EQ(eigen->GetGeaendertZahl(), 1);
    EXPECT_EQ(fremd->GetGeaendertZahl(), 1);
    EXPECT_TRUE(m_Schule.k1a->m_bVergleichGeaendert);
    initiator.Starten(CStpVergleich::kBeenden, *eigen);
    CInstanzKanal::AlleBedienen();

    // The same format on both sides: no slot differs, nothing is marked.
    m_Schule.k1a->m_bVergleichGeaendert = false;
    std::unique_ptr<CStpLayout> gleich = Plan(zusammen);
    std::unique_ptr<CStpLayout> auchGleich = Plan(zusammen);
    partner.fnLayoutOeffnen = [&](CStp&) { return auchGleich.get(); };
    ASSERT_EQ(initiator.Starten(CStpVergleich::kStarten, *gleich), 0);
    EXPECT_TRUE(initiator.Unterschiede().empty());
    EXPECT_TRUE(partner.Unterschiede().empty());
    EXPECT_EQ(gleich->GetGeaendertZahl(), 0);
    EXPECT_FALSE(m_Schule.k1a->m_bVergleichGeaendert);
    initiator.Starten(CStpVergleich::kBeenden, *gleich);
    CInstanzKanal::AlleBedienen();
}

TEST(StpVglTexte, CellTextsCompareByTheOptions)
{
    const char tab = '\t';
    const std::string le = std::string("MUEMa\x07") + "1a\x07R1" + tab;
    const std::string leRaum = std::string("MUEMa\x07") + "1a\x07R2" + tab;
    const std::string anderer = std::string("HUBDe\x07") + "1b\x07R1" + tab;
    const std::string andererRaum = std::string("HUBDe\x07") + "1b\x07R9" + tab;
    const std::string klasseA = std::string("MUEMa\x07") + "1a1b\x07R1" + tab;
    const std::string klasseB = std::string("MUEMa\x07") + "1a1c\x07R1" + tab;
    struct Fall {
        const char* was;
        std::string a;
        std::string b;
        int optionen;
        const char* name;
        bool student;
        bool klasse;
        bool gleich;
    };
    const Fall faelle[] = {
        {"byte for byte", le, le, 0, "MUE", false, false, true},
        {"byte for byte differs", le, leRaum, 0, "MUE", false, false, false},
        {"detailed: only lines naming the teacher count", le + anderer, le + andererRaum, 4, "MUE", false, false, true},
        {"detailed: the teacher's own line differs", le + anderer, leRaum + anderer, 4, "MUE", false, false, false},
        {"detailed in a student timetable: every line", le + anderer, le + andererRaum, 4, "S1", true, false, false},
        {"one side has a line more", le, le + le, 4, "MUE", false, false, false},
        {"classes differ in a class timetable", klasseA, klasseB, 4, "1a", false, true, false},
        {"option 8: class differences do not count", klasseA, klasseB, 4 | 8, "1a", false, true, true},
        {"option 8 only in class timetables", klasseA, klasseB, 4 | 8, "1a", false, false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CStpVglPartner::ZellenGleich(f.a, f.b, f.optionen, f.name, f.student, f.klasse), f.gleich) << f.was;
    }
}

}  // namespace
