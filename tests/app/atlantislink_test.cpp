// The online link with Atlantis, driven end to end by a fake Atlantis on
// the same sockets: its requests with their blocks, the answers with the
// reply text, the status written into the request block, the requests for
// another copy, and blocks that are cut short.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/instanzlink.h"
#include "base/helfertexte.h"
#include "calendar/kalender.h"
#include "document/fenster.h"
#include "interfaces/formatsuche.h"
#include "interfaces/germany/atlantisfenster.h"
#include "interfaces/germany/atlantislink.h"
#include "model/daten.h"
#include "model/elementiter.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "substitution/tavero.h"
#include "support/stpdemoschule.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kHorix = 4242;
constexpr std::int64_t kAtlantis = 900;

using L = CAtlantisLink;

struct SAtlantisAntwort {
    std::uint32_t code = 0;
    std::int64_t wert = 0;
    std::optional<std::vector<std::uint8_t>> antwort;  // the reply block at the answer
};

// Atlantis: it listens for the answers, copies the reply text while it
// handles one, and keeps its request and data blocks.
struct SAtlantisFake {
    explicit SAtlantisFake(const fs::path& ordner)
        : kanal(std::string(CInstanzLink::kHorixAtlantis), kAtlantis, ordner, bloecke, std::string(CInstanzLink::kAtlantisHorix))
    {
        kanal.SetEmpfaenger([this](const CKanalAnfrage& anfrage) -> std::int64_t {
            SAtlantisAntwort a{anfrage.code, anfrage.wert, std::nullopt};
            if (const auto it = bloecke.find(L::kAntwortBlock); it != bloecke.end()) a.antwort = it->second;
            antworten.push_back(a);
            return 1;
        });
    }
    // Sends the request to the copy and waits for its result.
    std::optional<std::int64_t> Senden(int code, std::int64_t ziel = kHorix)
    {
        antworten.clear();
        bloecke.erase(L::kAntwortBlock);
        return kanal.Senden(ziel, static_cast<std::uint32_t>(code), kAtlantis);
    }
    // The request block: kind, name, target window, dates, lesson window.
    void Anfrage(char art, std::string_view name, std::int32_t ziel = static_cast<std::int32_t>(kHorix), std::string_view von = {},
                 std::string_view bis = {}, char fenster = 0)
    {
        std::vector<std::uint8_t> block(L::kAnfrageGroesse, 0);
        block[L::kArt] = static_cast<std::uint8_t>(art);
        std::copy(von.begin(), von.end(), block.begin() + L::kDatumVon);
        std::copy(name.begin(), name.end(), block.begin() + L::kName);
        block[L::kFensterArt] = static_cast<std::uint8_t>(fenster);
        for (std::size_t i = 0; i < 4; ++i) block[L::kZiel + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(ziel) >> (8 * i));
        std::copy(bis.begin(), bis.end(), block.begin() + L::kDatumBis);
        // Horix writes the status; 99 shows that it did.
        block[L::kStatus] = 99;
        bloecke[L::kAnfrageBlock] = block;
    }
    [[nodiscard]] int Status() const
    {
        const auto it = bloecke.find(L::kAnfrageBlock);
        return it != bloecke.end() && it->second.size() >= L::kAnfrageGroesse ? it->second[L::kStatus] : -1;
    }
    // The one answer's reply text, without its zero byte.
    [[nodiscard]] std::string Text() const
    {
        if (antworten.size() != 1 || !antworten[0].antwort || antworten[0].antwort->empty()) return "<none>";
        const std::vector<std::uint8_t>& b = *antworten[0].antwort;
        EXPECT_EQ(b.back(), 0) << "the reply ends in a zero byte";
        return {b.begin(), b.end() - 1};
    }
    [[nodiscard]] std::vector<std::uint32_t> Codes() const
    {
        std::vector<std::uint32_t> codes;
        for (const auto& a : antworten) codes.push_back(a.code);
        return codes;
    }

    CVglBloecke bloecke;
    CInstanzKanal kanal;
    std::vector<SAtlantisAntwort> antworten;
};

class AtlantisLinkTest : public ::testing::Test {
protected:
    // The sockets' paths must stay short: a folder named by a number of the
    // test's name.
    AtlantisLinkTest()
        : m_Demo("atl" + std::to_string(std::hash<std::string>{}(::testing::UnitTest::GetInstance()->current_test_info()->name()) % 100000)),
          m_Link(kHorix, m_Demo.Ordner() / "s"),
          m_Atlantis(m_Demo.Ordner() / "s")
    {
    }
    ~AtlantisLinkTest() override { TheTavero().SetVtrModus(false); }

    static std::vector<std::string> Zeilen(const std::string& text)
    {
        std::vector<std::string> zeilen;
        std::size_t anfang = 0;
        for (std::size_t pos = text.find('\n'); pos != std::string::npos; pos = text.find('\n', anfang)) {
            zeilen.push_back(text.substr(anfang, pos - anfang));
            anfang = pos + 1;
        }
        EXPECT_EQ(anfang, text.size()) << "every line ends with LF";
        return zeilen;
    }
    static std::vector<std::string> Felder(const std::string& zeile)
    {
        std::vector<std::string> felder;
        for (int i = 1;; ++i) {
            felder.push_back(GetField(zeile, i, '\t'));
            if (std::count(zeile.begin(), zeile.end(), '\t') < i) break;
        }
        return felder;
    }
    // Monday to Friday of the second school week.
    static std::pair<std::string, std::string> ZweiteWoche()
    {
        CDatum montag = TheSchuljahr().m_ErsteWoche;
        montag.ToWochenAnfang();
        montag.AddTage(7);
        CDatum freitag = montag;
        freitag.AddTage(4);
        return {montag.YmdText(), freitag.YmdText()};
    }

    CStpDemoSchule m_Demo;
    CInstanzLink m_Link;
    SAtlantisFake m_Atlantis;
};

TEST_F(AtlantisLinkTest, PresenceUnknownCodesAndRequestsForAnotherCopy)
{
    ASSERT_TRUE(m_Demo.Geladen());
    ASSERT_TRUE(m_Link.AtlantisKanal().IstBereit());
    // 101 answers 100 with this copy's window and no blocks at all.
    EXPECT_EQ(m_Atlantis.Senden(L::kDa), 1);
    ASSERT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{100});
    EXPECT_EQ(m_Atlantis.antworten[0].wert, kHorix);
    EXPECT_FALSE(m_Atlantis.antworten[0].antwort.has_value());

    // An unknown code: result 0 and nothing sent.
    m_Atlantis.Anfrage('L', "MUE");
    for (const int code : {103, 0, 99, 107}) {
        EXPECT_EQ(m_Atlantis.Senden(code), 0) << code;
        EXPECT_TRUE(m_Atlantis.antworten.empty()) << code;
    }

    // 102, 104 and 106 only for the copy named; target 0 or another copy
    // gets no answer and no status.
    for (const std::int32_t ziel : {0, 4243}) {
        for (const int code : {L::kStundenplan, L::kElementSatz, L::kElementListe}) {
            m_Atlantis.Anfrage('L', "MUE", ziel, "20240902", "20240903");
            EXPECT_EQ(m_Atlantis.Senden(code), 1) << code;
            EXPECT_TRUE(m_Atlantis.antworten.empty()) << code << " for " << ziel;
            EXPECT_EQ(m_Atlantis.Status(), 99) << code;
        }
    }
    // A request whose answer would go to another window than its sender's
    // is refused.
    m_Atlantis.Anfrage('L', "MUE");
    EXPECT_EQ(m_Atlantis.kanal.Senden(kHorix, L::kElementListe, 901), 0);
    EXPECT_TRUE(m_Atlantis.antworten.empty());
}

TEST_F(AtlantisLinkTest, RequestAndDataBlocksCutShortAreAnsweredAsMissing)
{
    ASSERT_TRUE(m_Demo.Geladen());
    // No request block at all, one byte short, and the full 300 bytes.
    m_Atlantis.bloecke.clear();
    m_Atlantis.Senden(L::kElementListe);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102});
    m_Atlantis.Anfrage('K', "");
    m_Atlantis.bloecke[L::kAnfrageBlock].resize(L::kAnfrageGroesse - 1);
    m_Atlantis.Senden(L::kElementListe);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102});
    EXPECT_EQ(m_Atlantis.bloecke[L::kAnfrageBlock][L::kStatus], 99);
    m_Atlantis.Anfrage('K', "");
    m_Atlantis.Senden(L::kElementListe);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{107});
    EXPECT_EQ(m_Atlantis.Status(), 0);
    // The request block is not kept: a request without one finds none.
    m_Atlantis.bloecke.erase(L::kAnfrageBlock);
    m_Atlantis.Senden(L::kElementListe);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102});

    // 108: the first box, then the data block; 24 bytes hold an empty
    // text, 23 cannot be taken.
    testenv::Meldungen().Clear();
    m_Atlantis.bloecke[L::kDatenBlock] = std::vector<std::uint8_t>(L::kDatenText - 1, 7);
    m_Atlantis.Senden(L::kKurse);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102});
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kurse von Atlantis erhalten");
    m_Atlantis.bloecke[L::kDatenBlock] = std::vector<std::uint8_t>(L::kDatenText, 7);
    m_Atlantis.Senden(L::kKurse);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{104});
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_EQ(testenv::Meldungen().boxes[2].text, "");
    EXPECT_EQ(m_Atlantis.bloecke[L::kDatenBlock][L::kDatenMarke], 0);
}

TEST_F(AtlantisLinkTest, CourseDataAreShownUpTo256CharactersAndMarkedTaken)
{
    ASSERT_TRUE(m_Demo.Geladen());
    testenv::Meldungen().Clear();
    // A text that runs to the block's end without a zero byte, with a
    // Windows byte in it.
    std::vector<std::uint8_t> daten(L::kDatenText, 0);
    daten[L::kDatenMarke] = 1;
    const std::string kurse = "Kurs D1 Gr\xfc" "ber " + std::string(300, 'x');
    daten.insert(daten.end(), kurse.begin(), kurse.end());
    m_Atlantis.bloecke[L::kDatenBlock] = daten;
    m_Atlantis.bloecke.erase(L::kAnfrageBlock);
    EXPECT_EQ(m_Atlantis.Senden(L::kKurse), 1);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{104});
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    const std::string gezeigt = testenv::Meldungen().boxes[1].text;
    EXPECT_EQ(gezeigt.substr(0, 17), "\nKurs D1 Grüber ");
    EXPECT_EQ(gezeigt.size(), 1U + 256U + 1U) << "256 bytes, the ü as two in UTF-8";
    EXPECT_EQ(m_Atlantis.bloecke[L::kDatenBlock][L::kDatenMarke], 0);
    EXPECT_EQ(m_Atlantis.bloecke[L::kDatenBlock].size(), daten.size());
}

TEST_F(AtlantisLinkTest, ElementLinesListsAndKinds)
{
    ASSERT_TRUE(m_Demo.Geladen());
    // A male teacher gives "M" in the sixth field; the long name is sent in
    // the Windows code page.
    auto* mann = static_cast<CLe*>(TheDaten().FindElement("SCH", "L", 0));
    ASSERT_NE(mann, nullptr);
    mann->m_nLeFlagsA = static_cast<std::uint8_t>((mann->m_nLeFlagsA | CLe::kMaennlich) & ~CLe::kWeiblich);
    m_Atlantis.Anfrage('L', mann->m_strName);
    m_Atlantis.Senden(L::kElementSatz);
    ASSERT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{101});
    EXPECT_EQ(m_Atlantis.Status(), 0);
    const std::string le = m_Atlantis.Text();
    EXPECT_EQ(le.substr(0, 5), "LE\tI\t");
    const std::vector<std::string> felder = Felder(le.substr(5));
    ASSERT_EQ(felder.size(), 13U) << le;
    EXPECT_EQ(felder[0], mann->m_strName);
    EXPECT_EQ(felder[1], "") << "no foreign key";
    EXPECT_EQ(felder[5], "M");

    m_Atlantis.Anfrage('L', "MUE");
    m_Atlantis.Senden(L::kElementSatz);
    EXPECT_EQ(Felder(m_Atlantis.Text().substr(5))[2], "M\xfcller") << "the long name in code page 1252";
    // The name asked for is read in the code page too.
    mann->m_strName = "SCHÖ";
    m_Atlantis.Anfrage('L', "SCH\xd6");
    m_Atlantis.Senden(L::kElementSatz);
    EXPECT_EQ(Felder(m_Atlantis.Text().substr(5))[0], "SCH\xd6");

    // Kind 'l': the teacher's lesson line with fields 0, 1 and 30.
    m_Atlantis.Anfrage('l', "MUE");
    m_Atlantis.Senden(L::kElementSatz);
    const std::string lu = m_Atlantis.Text();
    EXPECT_EQ(lu.substr(0, 5), "LU\tI\t");
    EXPECT_EQ(Felder(lu.substr(5)).size(), 3U) << lu;
    EXPECT_EQ(Felder(lu.substr(5))[0], "MUE");

    // Unsupported kinds give status 4, unknown elements status 3.
    struct Fall {
        int code;
        char art;
        const char* name;
        int status;
    };
    for (const Fall& f : {Fall{L::kElementSatz, 'U', "1", 4}, Fall{L::kElementSatz, 'X', "MUE", 4}, Fall{L::kStundenplan, 'R', "R101", 4},
                          Fall{L::kElementListe, 'l', "", 4}, Fall{L::kElementSatz, 'L', "NIEMAND", 3},
                          Fall{L::kStundenplan, 'K', "9z", 3}, Fall{L::kElementSatz, 'T', "Nie~Mand~~", 3}}) {
        m_Atlantis.Anfrage(f.art, f.name);
        m_Atlantis.Senden(f.code);
        EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102}) << f.code << f.art;
        EXPECT_EQ(m_Atlantis.Status(), f.status) << f.code << f.art;
    }

    // 106: the kind's short names in list order joined by TAB.
    m_Atlantis.Anfrage('K', "");
    m_Atlantis.Senden(L::kElementListe);
    std::string erwartet;
    CElementIter iter('K', -1, 0);
    for (CElement* e = iter.ErstesEl(); e != nullptr; e = iter.NaeEl()) erwartet += (erwartet.empty() ? "" : "\t") + e->m_strName;
    EXPECT_EQ(m_Atlantis.Text(), erwartet);
    EXPECT_EQ(erwartet.substr(0, 6), "5a\t5b\t");
    // A kind without elements: an empty text, one zero byte.
    for (const auto& e : TheDaten().GetListe('R')->Elemente()) e->m_nFlags2 |= CElement::kGeloescht;
    m_Atlantis.Anfrage('R', "");
    m_Atlantis.Senden(L::kElementListe);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{107});
    ASSERT_TRUE(m_Atlantis.antworten[0].antwort.has_value());
    EXPECT_EQ(*m_Atlantis.antworten[0].antwort, std::vector<std::uint8_t>{0});
}

TEST_F(AtlantisLinkTest, ARequestSentWhileAnAnswerIsHandledHasItsOwnBlocks)
{
    ASSERT_TRUE(m_Demo.Geladen());
    // Atlantis asks for the class list while it handles the answer to a
    // teacher's line, as a window may send while it handles a sent message.
    bool innen = false;
    m_Atlantis.kanal.SetEmpfaenger([this, &innen](const CKanalAnfrage& anfrage) -> std::int64_t {
        SAtlantisAntwort a{anfrage.code, anfrage.wert, std::nullopt};
        if (const auto it = m_Atlantis.bloecke.find(L::kAntwortBlock); it != m_Atlantis.bloecke.end()) a.antwort = it->second;
        m_Atlantis.antworten.push_back(a);
        if (!innen) {
            innen = true;
            const CVglBloecke aussen = m_Atlantis.bloecke;
            m_Atlantis.Anfrage('K', "");
            m_Atlantis.bloecke.erase(L::kAntwortBlock);
            EXPECT_EQ(m_Atlantis.kanal.Senden(kHorix, L::kElementListe, kAtlantis), 1);
            m_Atlantis.bloecke = aussen;
        }
        return 1;
    });
    m_Atlantis.Anfrage('L', "MUE");
    EXPECT_EQ(m_Atlantis.Senden(L::kElementSatz), 1);
    ASSERT_EQ(m_Atlantis.Codes(), (std::vector<std::uint32_t>{101, 107}));
    const auto text = [](const SAtlantisAntwort& a) {
        return a.antwort ? std::string(a.antwort->begin(), a.antwort->end()) : std::string("<none>");
    };
    EXPECT_EQ(text(m_Atlantis.antworten[0]).substr(0, 8), "LE\tI\tMUE");
    EXPECT_EQ(text(m_Atlantis.antworten[1]).substr(0, 6), "5a\t5b\t");
    EXPECT_EQ(m_Atlantis.Status(), 0);
    EXPECT_TRUE(m_Link.AtlantisBloecke().empty()) << "the link keeps no block between requests";
}

TEST_F(AtlantisLinkTest, TimetableTextOverDays)
{
    ASSERT_TRUE(m_Demo.Geladen());
    const auto [montag, freitag] = ZweiteWoche();
    // A class: only entries that hold the class, one line per entry.
    m_Atlantis.Anfrage('K', "5a", static_cast<std::int32_t>(kHorix), montag, freitag);
    m_Atlantis.Senden(L::kStundenplan);
    ASSERT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{101});
    EXPECT_EQ(m_Atlantis.Status(), 0);
    const std::vector<std::string> zeilen = Zeilen(m_Atlantis.Text());
    ASSERT_GT(zeilen.size(), 5U);
    std::string vorher;
    for (const std::string& zeile : zeilen) {
        const std::vector<std::string> f = Felder(zeile);
        ASSERT_EQ(f.size(), 7U) << zeile;
        EXPECT_TRUE(f[0] >= montag && f[0] <= freitag && f[0] >= vorher) << zeile;
        vorher = f[0];
        EXPECT_TRUE(f[1].size() == 4 && f[2].size() == 4 && IsDigitsOnly(f[1]) && IsDigitsOnly(f[2]) && f[1] < f[2]) << zeile;
        EXPECT_FALSE(f[3].starts_with('?')) << zeile;
        const std::string klassen = "~" + f[5] + "~";
        EXPECT_NE(klassen.find("~5a~"), std::string::npos) << zeile;
    }
    EXPECT_EQ(Felder(zeilen[0])[1], "0800") << "period 1 starts at 8:00";

    // A teacher: every line names the teacher, and the class's lines of
    // that teacher are among them.
    m_Atlantis.Anfrage('L', "KRU", static_cast<std::int32_t>(kHorix), montag, freitag);
    m_Atlantis.Senden(L::kStundenplan);
    const std::vector<std::string> lehrer = Zeilen(m_Atlantis.Text());
    ASSERT_FALSE(lehrer.empty());
    for (const std::string& zeile : lehrer) EXPECT_EQ(Felder(zeile)[3], "KRU") << zeile;
    int gemeinsam = 0;
    for (const std::string& zeile : zeilen) {
        if (Felder(zeile)[3] != "KRU") continue;
        ++gemeinsam;
        EXPECT_NE(std::find(lehrer.begin(), lehrer.end(), zeile), lehrer.end()) << zeile;
    }
    EXPECT_GT(gemeinsam, 0);

    // The first day after the last, or a day missing: 101 with one zero
    // byte. The short date forms are read as well.
    for (const auto& [von, bis] : {std::pair<std::string, std::string>{freitag, montag}, {"", freitag}, {montag, ""}}) {
        m_Atlantis.Anfrage('K', "5a", static_cast<std::int32_t>(kHorix), von, bis);
        m_Atlantis.Senden(L::kStundenplan);
        EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{101});
        ASSERT_TRUE(m_Atlantis.antworten[0].antwort.has_value());
        EXPECT_EQ(*m_Atlantis.antworten[0].antwort, std::vector<std::uint8_t>{0}) << von << "-" << bis;
    }
    m_Atlantis.Anfrage('K', "5a", static_cast<std::int32_t>(kHorix), montag.substr(2), montag.substr(2));
    m_Atlantis.Senden(L::kStundenplan);
    const std::vector<std::string> kurz = Zeilen(m_Atlantis.Text());
    ASSERT_FALSE(kurz.empty());
    EXPECT_EQ(Felder(kurz[0])[0], montag);
}

TEST_F(AtlantisLinkTest, ShowRequestsAnswerForAnyCopyWithTargetZero)
{
    ASSERT_TRUE(m_Demo.Geladen());
    // Without a definition of the lesson window: status 2.
    m_Atlantis.Anfrage('U', "1", 0, {}, {}, 'K');
    m_Atlantis.Senden(L::kZeigen);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102});
    EXPECT_EQ(m_Atlantis.Status(), 2);
    // A lesson number that finds nothing still answers 103 (the lesson
    // window's definition is there), and takes no lesson as current.
    ASSERT_NE(MaskeOeffnen('K', masktyp::kUn), nullptr);
    ASSERT_NE(MaskeOeffnen('L', masktyp::kUn), nullptr);
    TheDaten().m_pAktUnt = nullptr;
    m_Atlantis.Anfrage('U', "99999", 0, {}, {}, 'K');
    m_Atlantis.Senden(L::kZeigen);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{103});
    EXPECT_EQ(m_Atlantis.Status(), 0);
    EXPECT_EQ(TheDaten().m_pAktUnt, nullptr);
    const CUnt* erste = TheUntListe().GetUnt(0);
    ASSERT_NE(erste, nullptr);
    m_Atlantis.Anfrage('U', std::to_string(erste->m_nNummer), static_cast<std::int32_t>(kHorix));
    m_Atlantis.Senden(L::kZeigen);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{103});
    EXPECT_EQ(TheDaten().m_pAktUnt, erste);

    // A timetable: substitution mode goes on; without a window to show it
    // in, status 2 and answer 102.
    m_Atlantis.Anfrage('K', "5a", 0);
    m_Atlantis.Senden(L::kZeigen);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102});
    EXPECT_EQ(m_Atlantis.Status(), 2);
    EXPECT_TRUE(TheTavero().m_bVtrModus);
    // Another copy's request is not answered.
    m_Atlantis.Anfrage('K', "5a", 4243);
    m_Atlantis.Senden(L::kZeigen);
    EXPECT_TRUE(m_Atlantis.antworten.empty());
}

TEST_F(AtlantisLinkTest, AShownTimetableTakesTheElementAndTheDate)
{
    ASSERT_TRUE(m_Demo.Geladen());
    // The shell's window: the first class format's, asked for each time.
    std::unique_ptr<CStpLayout> layout;
    std::vector<const CStp*> gefragt;
    SetAtlantisStpFenster([&](CStp& format) -> CStpLayout* {
        gefragt.push_back(&format);
        if (layout == nullptr) layout = std::make_unique<CStpLayout>(format);
        return layout.get();
    });
    int index = -1;
    const CStp* ohneName = FindStpFormat(FensterTyp("St"), 'K', "", index);
    ASSERT_GE(index, 0);
    const CStp* erwartet = ohneName != nullptr ? ohneName : GetStpListe()[static_cast<std::size_t>(index)];
    const auto [montag, freitag] = ZweiteWoche();
    // The calendar of the school year, which the program builds at start.
    const bool kalenderGebaut = TheKalender().IstLeer();
    if (kalenderGebaut) TheKalender().Build();
    m_Atlantis.Anfrage('K', "5b", 0, freitag);
    m_Atlantis.Senden(L::kZeigen);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{103});
    EXPECT_EQ(m_Atlantis.Status(), 0);
    EXPECT_EQ(gefragt, std::vector<const CStp*>{erwartet});
    ASSERT_NE(layout->m_pElement, nullptr);
    EXPECT_EQ(layout->m_pElement->m_strName, "5b");
    EXPECT_EQ(TheKalender().m_AktDatum.YmdText(), freitag);
    // An element the window cannot show: status 3, and the day still
    // follows.
    m_Atlantis.Anfrage('K', "MUE", 0, montag);
    m_Atlantis.Senden(L::kZeigen);
    EXPECT_EQ(m_Atlantis.Codes(), std::vector<std::uint32_t>{102});
    EXPECT_EQ(m_Atlantis.Status(), 3);
    EXPECT_EQ(layout->m_pElement->m_strName, "5b");
    EXPECT_EQ(TheKalender().m_AktDatum.YmdText(), montag);
    SetAtlantisStpFenster(nullptr);
    if (kalenderGebaut) TheKalender().DeleteTage();
}

TEST_F(AtlantisLinkTest, TheInstanceLinksRequest100CarriesTheRequestBlock)
{
    ASSERT_TRUE(m_Demo.Geladen());
    // Atlantis sends code 100 on the instance link itself; the answer still
    // goes to its Atlantis window.
    ASSERT_NE(MaskeOeffnen('L', masktyp::kUn), nullptr);
    CVglBloecke bloecke;
    CInstanzKanal link(std::string(CInstanzLink::kHorixAtlantis), kAtlantis + 1, m_Demo.Ordner() / "s", bloecke,
                       std::string(CInstanzLink::kHorixHorix));
    std::vector<std::uint32_t> codes;
    link.SetEmpfaenger([&codes](const CKanalAnfrage& anfrage) -> std::int64_t {
        codes.push_back(anfrage.code);
        return 1;
    });
    m_Atlantis.Anfrage('U', "99999", 0, {}, {}, 'L');
    bloecke = m_Atlantis.bloecke;
    EXPECT_EQ(link.Senden(kHorix, CInstanzLink::kAtlantis, kAtlantis + 1), 1);
    EXPECT_EQ(codes, std::vector<std::uint32_t>{103});
    EXPECT_EQ(bloecke[L::kAnfrageBlock][L::kStatus], 0) << "the answer carries the status";
    EXPECT_EQ(m_Link.Bloecke().count(L::kAnfrageBlock), 0U) << "the link keeps no request block";
    // Without a block the request answers 102.
    bloecke.erase(L::kAnfrageBlock);
    codes.clear();
    EXPECT_EQ(link.Senden(kHorix, CInstanzLink::kAtlantis, kAtlantis + 1), 1);
    EXPECT_EQ(codes, std::vector<std::uint32_t>{102});
}

}  // namespace
