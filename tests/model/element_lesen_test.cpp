#include <gtest/gtest.h>

#include <string>

#include "support/fixture.h"
#include "model/beschreibung.h"
#include "model/datenfehlermeldung.h"
#include "model/elementdatei.h"
#include "model/lesezustand.h"
#include "model/unt.h"
#include "support/testenv.h"

namespace {

std::string Merkmale(const CElement& element) { return GetMerkmaleText(element.m_aMerkmale); }

// ---- The current layout -----------------------------------------------------

TEST_F(SchulTest, ReadRecordReadsTheCurrentLayout)
{
    const std::string line =
        "00KQ6 ,\"A,B;C~D\",\"Klasse, 1a\",R101,freier Text,Beschr,  1.5,255,255,fk-1,mehr,XmZ,ab c";
    const std::unique_ptr<CElement> element = CElListe::NewElementFromRecord('K', line);
    ASSERT_NE(element, nullptr);
    const CElement& k = *element;
    EXPECT_EQ(k.m_cArt, 'K');
    EXPECT_EQ(k.m_strName, "A:B:C:D");
    EXPECT_EQ(k.m_strLangname, "Klasse, 1a");
    EXPECT_EQ(k.m_strRaumName, "R101");
    EXPECT_EQ(k.m_strText, "freier Text");
    EXPECT_EQ(k.m_strBeschreibungName, "Beschr");
    EXPECT_EQ(std::string(k.m_szFaktor.data(), 9), "  1.5    ");
    // Equal colours read as black on white, with own colours.
    EXPECT_EQ(k.m_nFlags1 & CElement::kEigeneFarben, CElement::kEigeneFarben);
    EXPECT_EQ(k.m_nVordergrund, 0U);
    EXPECT_EQ(k.m_nHintergrund, 0xFFFFFFU);
    EXPECT_EQ(k.m_strFremdschluessel, "fk-1");
    EXPECT_EQ(k.m_strFremddaten, "mehr");
    EXPECT_EQ(k.m_nFlags1 & (CElement::kFixiert | CElement::kMarkiert), CElement::kFixiert | CElement::kMarkiert);
    EXPECT_EQ(k.m_nFlags1 & (CElement::kIgnoriert | CElement::kNichtDrucken), 0);
    EXPECT_EQ(Merkmale(k), "abc");  // field 12 replaces the head's letters
    // The element is the current element, class and timetable element.
    const CLeseZustand& zustand = TheLeseZustand();
    EXPECT_EQ(zustand.m_pElement, element.get());
    EXPECT_EQ(zustand.m_pKla, element.get());
    EXPECT_EQ(zustand.m_pKlaLe, element.get());
    EXPECT_EQ(zustand.m_pStpEl, element.get());
    EXPECT_EQ(zustand.m_pListe, &Liste('K'));
}

TEST_F(SchulTest, ReadRecordOfAShortRecord)
{
    struct Fall {
        char art;
        const char* line;
        const char* name;
        const char* raum;
        const char* merkmale;
    };
    const Fall faelle[] = {
        // Only the kinds with a room keep field 3.
        {'F', "00FX  ,SP,,Turnhalle", "SP", "Turnhalle", "X"},
        {'G', "00G   ,Gr1,,Turnhalle", "Gr1", "", ""},
        {'R', "00R 7 ,R9", "R9", "", "7"},
        {'L', "00L", "", "", ""},
        // An attribute letter ',' does not count as a field separator.
        {'M', "00M,  ,Abt", "Abt", "", ","},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.line);
        const std::unique_ptr<CElement> element = CElListe::NewElementFromRecord(f.art, f.line);
        EXPECT_EQ(element->m_cArt, f.art);
        EXPECT_EQ(element->m_strName, f.name);
        EXPECT_EQ(element->m_strRaumName, f.raum);
        EXPECT_EQ(Merkmale(*element), f.merkmale);
        EXPECT_EQ(element->m_nFlags1 & CElement::kEigeneFarben, 0);
        EXPECT_EQ(std::string(element->m_szFaktor.data(), 9), "         ");
    }

    const std::unique_ptr<CElement> farbig = CElListe::NewElementFromRecord('F', "00F   ,X,,,,,,255,65280");
    EXPECT_EQ(farbig->m_nVordergrund, 255U);
    EXPECT_EQ(farbig->m_nHintergrund, 65280U);
}

TEST_F(SchulTest, ReadRecordReadsTheOldLayout)
{
    TheDaten().m_nDatenVersion = 98;
    //                 0123456789012345678901234567890
    const char* line = "K 1c   Klasse 1c         R102 ";
    std::unique_ptr<CElement> klasse = CElListe::NewElementFromRecord('K', line);
    EXPECT_EQ(klasse->m_cArt, 'K');
    EXPECT_EQ(klasse->m_strName, "1c");
    EXPECT_EQ(klasse->m_strLangname, "Klasse 1c");
    EXPECT_EQ(klasse->m_strRaumName, "R102");
    EXPECT_EQ(klasse->m_pBeschreibung, nullptr);

    // A short line and a kind without a room.
    const std::unique_ptr<CElement> fach = CElListe::NewElementFromRecord('G', "G Gru");
    EXPECT_EQ(fach->m_strName, "Gru");
    EXPECT_EQ(fach->m_strRaumName, "");

    // While the list being read has a current description, the elements
    // read get it (descriptions themselves do not).
    auto* beschreibung = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "Bes"));
    Liste('K').m_pAktBeschreibung = beschreibung;
    Liste('K').m_nBeschreibungen = 1;
    klasse = CElListe::NewElementFromRecord('K', line);
    EXPECT_EQ(klasse->m_pBeschreibung, beschreibung);
    TheLeseZustand().m_pListe = &Liste('K');
    CBeschreibung andere;
    ReadElementRecord(andere, "= Bes2  Zweite");
    EXPECT_EQ(andere.m_pBeschreibung, nullptr);
    EXPECT_EQ(andere.m_strLangname, "Zweite");
}

// ---- Flag letters -----------------------------------------------------------

TEST_F(SchulTest, FlagLettersWriteAndReadBits1To4)
{
    CElement* fach = m_Schule.de;
    fach->m_nFlags1 = CElement::kMarkiert | CElement::kFixiert | CElement::kNichtDrucken | CElement::kEigeneFarben;
    std::string text = "<";
    fach->WriteFlagLetters(text);
    EXPECT_EQ(text, "<XNm");

    struct Fall {
        const char* text;
        std::uint8_t bits;
    };
    const Fall faelle[] = {
        {"", 0}, {"XINm", 0x1E}, {"mIx", 0x14}, {"M", 0}, {"  I ", 0x04},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        fach->m_nFlags1 = 0xFF;
        fach->ReadFlagLetters(f.text);
        EXPECT_EQ(fach->m_nFlags1 & 0x1E, f.bits);
        EXPECT_EQ(fach->m_nFlags1 & 0xE1, 0xE1);  // other bits stay
        m_Schule.r101->ReadFlagLetters(f.text);
        EXPECT_EQ(m_Schule.r101->m_nFlags1 & 0x1E, f.bits & ~CElement::kIgnoriert);  // a room is never ignored
    }
}

// ---- Resolving --------------------------------------------------------------

TEST_F(SchulTest, ResolveRefsLinksRoomsAndDescriptions)
{
    // The fixture's names were resolved when it was built.
    EXPECT_EQ(m_Schule.r101->m_pRaum, m_Schule.r102);
    EXPECT_EQ(m_Schule.sp->m_pRaum, m_Schule.turnhalle);
    EXPECT_EQ(m_Schule.k1a->m_pRaum, m_Schule.r101);
    EXPECT_EQ(m_Schule.k1b->m_pRaum, nullptr);

    auto* beschreibung = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "Info"));
    m_Schule.ma->m_strBeschreibungName = "Info";
    m_Schule.ma->m_strRaumName = "R101";
    m_Schule.k1a->m_strRaumName = "R102";
    Liste('F').ResolveRefs();
    Liste('K').ResolveRefs();
    EXPECT_EQ(m_Schule.ma->m_pBeschreibung, beschreibung);
    EXPECT_EQ(m_Schule.ma->m_pRaum, m_Schule.r101);
    EXPECT_EQ(m_Schule.k1a->m_pRaum, m_Schule.r101);  // a live link stays
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A link to a deleted room is looked up again; an unknown name is
    // reported and leaves no link.
    m_Schule.r101->SetGeloescht(true);
    m_Schule.ma->m_strRaumName = "R999";
    Liste('F').ResolveRefs();
    EXPECT_EQ(m_Schule.ma->m_pRaum, nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("R999  "), std::string::npos);
    EXPECT_EQ(TheLeseZustand().m_cArt, 0);  // restored after the walk

    // Old files name no descriptions.
    TheDaten().m_nDatenVersion = 98;
    m_Schule.de->m_strBeschreibungName = "Info";
    m_Schule.de->ResolveRefs();
    EXPECT_EQ(m_Schule.de->m_pBeschreibung, nullptr);
}

TEST_F(SchulTest, ReadingErrorNamesTheElementAndTheLesson)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_cArt = 'K';
    zustand.m_pElement = m_Schule.k1b;
    zustand.m_strDetail = "Xy  Raum";
    CUnt unt;
    unt.m_nNummer = 17;
    zustand.m_pUnt = &unt;
    DatenFehlerMeldung(2, kDatenFehlerElement | kDatenFehlerDetail);
    zustand.m_pUnt = nullptr;
    DatenFehlerMeldung(2, 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    const std::string& mit = testenv::Meldungen().boxes[0].text;
    EXPECT_NE(mit.find("  1b\nXy  Raum  \n"), std::string::npos) << mit;
    EXPECT_NE(mit.find(": 17"), std::string::npos) << mit;
    const std::string& ohne = testenv::Meldungen().boxes[1].text;
    EXPECT_EQ(ohne.find("1b"), std::string::npos) << ohne;
    EXPECT_EQ(ohne.find(": 17"), std::string::npos) << ohne;
}

}  // namespace

namespace {

// A corridor made from its record by the factory drops the letters I and N,
// as the corridor's own record constructor does.
TEST_F(SchulTest, FactoryMakesRecordsThroughTheKindsRecordConstructors)
{
    const std::unique_ptr<CElement> gang = CElListe::NewElementFromRecord('H', "00H   ,Aula,,,,,,,,,,IN");
    ASSERT_NE(gang, nullptr);
    const std::unique_ptr<CElement> fach = CElListe::NewElementFromRecord('F', "00F   ,Ma,,,,,,,,,,IN");
    ASSERT_NE(fach, nullptr);
    EXPECT_EQ(gang->m_nFlags1 & (CElement::kIgnoriert | CElement::kNichtDrucken), 0);
    EXPECT_EQ(fach->m_nFlags1 & (CElement::kIgnoriert | CElement::kNichtDrucken),
              CElement::kIgnoriert | CElement::kNichtDrucken);
}

}  // namespace
