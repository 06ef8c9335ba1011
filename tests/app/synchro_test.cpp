// The link with the partner program, the partner played by a test peer on
// the same sockets: the announcement, the code block, the identity and list
// blocks, slot codes and remarks, the withdrawal, and blocks that are
// malformed.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/synchro.h"
#include "document/hdoc.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "planning/synchroplanung.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kProgramm = 800;
constexpr std::int64_t kPeer = 900;

// The partner program's side: it listens where the program sends and keeps
// every request with its block.
struct SSynchroPeer {
    explicit SSynchroPeer(const fs::path& ordner)
        : kanal(std::string(CSynchro::kHorixSynchro), kPeer, ordner, bloecke, std::string(CSynchro::kSynchroHorix))
    {
        kanal.SetEmpfaenger([this](const CKanalAnfrage& anfrage) -> std::int64_t {
            const auto it = bloecke.find(static_cast<int>(anfrage.wert));
            empfangen.push_back({anfrage.code, anfrage.wert, it != bloecke.end() ? it->second : std::vector<std::uint8_t>{}});
            bloecke.clear();
            return 1;
        });
    }
    // Sends a block of records to the program.
    void Schicken(const std::vector<std::vector<std::uint8_t>>& saetze, int nummer = 1, std::uint32_t kopfLaenge = 20)
    {
        std::vector<std::uint8_t> block(20, 0);
        for (const auto& satz : saetze) block.insert(block.end(), satz.begin(), satz.end());
        Put32(block, 4, kopfLaenge);
        Put32(block, 8, static_cast<std::uint32_t>(block.size()));
        Put32(block, 12, static_cast<std::uint32_t>(saetze.size()));
        Put32(block, 16, kPeer);
        bloecke[nummer] = block;
        kanal.Senden(kProgramm, CSynchro::kPartnerBlock, nummer);
        bloecke.clear();
    }
    static void Put32(std::vector<std::uint8_t>& d, std::size_t pos, std::uint32_t wert)
    {
        for (std::size_t i = 0; i < 4; ++i) d[pos + i] = static_cast<std::uint8_t>(wert >> (8 * i));
    }
    static std::vector<std::uint8_t> Code(const std::string& text, std::uint32_t code, std::uint32_t wert)
    {
        std::vector<std::uint8_t> satz(88, 0);
        satz[0] = 1;
        Put32(satz, 4, 88);
        std::memcpy(satz.data() + 8, text.data(), text.size());
        Put32(satz, 76, code);
        Put32(satz, 80, wert);
        Put32(satz, 84, wert + 1);
        return satz;
    }
    static std::vector<std::uint8_t> Slot(std::uint16_t welcher, const std::string& name, int tag, int periode, int code)
    {
        std::vector<std::uint8_t> satz(80, 0);
        satz[0] = 5;
        satz[2] = static_cast<std::uint8_t>(welcher);
        Put32(satz, 4, 80);
        std::memcpy(satz.data() + 8, name.data(), name.size());
        satz[74] = static_cast<std::uint8_t>(tag);
        satz[75] = static_cast<std::uint8_t>(periode);
        satz[76] = static_cast<std::uint8_t>(code);
        return satz;
    }
    static std::vector<std::uint8_t> Rueckzug()
    {
        std::vector<std::uint8_t> satz(8, 0);
        satz[0] = 6;
        Put32(satz, 4, 8);
        return satz;
    }

    struct SEmpfang {
        std::uint32_t code;
        std::int64_t nummer;
        std::vector<std::uint8_t> block;
    };
    CVglBloecke bloecke;
    CInstanzKanal kanal;
    std::vector<SEmpfang> empfangen;
};

struct SPlanungFake final : ISynchroPlanung {
    bool DialogFlag() const override { return false; }
    CUnt* GetFirstUnt() override { return nullptr; }
    std::vector<std::string> ZeilenNamen(char) const override { return {}; }
    int FindeZeile(const std::string& name, char) override { return name == "MUE" ? 4 : -1; }
    void SetZellCode(int zeile, int eintrag, int welcher, std::uint8_t code) override
    {
        codes.push_back({zeile, eintrag, welcher, code});
    }
    void NeuZeichnen() override { ++neuGezeichnet; }
    bool AktuelleZelle(std::uint8_t& b, std::uint8_t& v) const override
    {
        b = besetzt;
        v = verabredung;
        return true;
    }
    void MeldungAnhaengen(const std::string& text) override { meldungen.push_back(text); }
    void AktualisierenKnopf() override {}

    struct SCodeSetzen {
        int zeile, eintrag, welcher, code;
    };
    std::vector<SCodeSetzen> codes;
    std::vector<std::string> meldungen;
    int neuGezeichnet = 0;
    std::uint8_t besetzt = 0;
    std::uint8_t verabredung = 0;
};

class SynchroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("synchro") / "s";
        m_Synchro.Verbinden(kProgramm, m_Ordner);
        m_pPeer = std::make_unique<SSynchroPeer>(m_Ordner);
        SetSynchroPlanung(&m_Planung);
        testenv::SetZeitraster(5, 6);
    }
    void TearDown() override
    {
        SetSynchroPlanung(nullptr);
        m_Synchro.Trennen();
        testenv::SetZeitraster(0, 0);
    }
    void Verbinden() { m_pPeer->Schicken({SSynchroPeer::Code("Konferenz  ", 1, 7), SSynchroPeer::Code("Sport", 2, 9)}); }

    fs::path m_Ordner;
    CSynchro m_Synchro;
    std::unique_ptr<SSynchroPeer> m_pPeer;
    SPlanungFake m_Planung;
};

TEST_F(SynchroTest, AnnouncementAndCodeBlockLinkTheProgram)
{
    // Listening, the link takes the planning dialog's changes.
    EXPECT_EQ(GetSynchroVerbindung(), &m_Synchro);
    m_Synchro.Ankuendigen();
    CInstanzKanal::AlleBedienen();
    ASSERT_EQ(m_pPeer->empfangen.size(), 1U);
    EXPECT_EQ(m_pPeer->empfangen[0].code, CSynchro::kAnkuendigung);
    EXPECT_EQ(m_pPeer->empfangen[0].nummer, kProgramm);
    EXPECT_TRUE(m_Synchro.IsAngekuendigt());
    EXPECT_FALSE(m_Synchro.IsVerbunden());

    // A code block: later records of another kind are read as codes too.
    m_pPeer->Schicken({SSynchroPeer::Code("Konferenz  ", 1, 7), SSynchroPeer::Slot(2, "MUE", 1, 1, 1)});
    EXPECT_TRUE(m_Synchro.IsVerbunden());
    EXPECT_EQ(m_Synchro.PartnerFenster(), kPeer);
    ASSERT_EQ(m_Synchro.Codes().count(1), 1U);
    EXPECT_EQ(m_Synchro.Codes().at(1).text, "Konferenz");
    EXPECT_EQ(m_Synchro.Codes().at(1).wert, 8);
    EXPECT_TRUE(m_Planung.codes.empty());
    m_Synchro.Trennen();
    EXPECT_EQ(GetSynchroVerbindung(), nullptr);
}

TEST_F(SynchroTest, SlotCodesRemarksAndWithdrawal)
{
    Verbinden();
    m_pPeer->Schicken({SSynchroPeer::Slot(2, "MUE", 2, 3, 2), SSynchroPeer::Slot(1, "XYZ", 1, 1, 1), SSynchroPeer::Slot(1, "MUE", 9, 1, 1)});
    ASSERT_EQ(m_Planung.codes.size(), 1U);  // unknown element and day are passed over
    EXPECT_EQ(m_Planung.codes[0].zeile, 4);
    EXPECT_EQ(m_Planung.codes[0].eintrag, 6 + 3);  // day 2, period 3 of 6 a day
    EXPECT_EQ(m_Planung.codes[0].welcher, 2);
    EXPECT_EQ(m_Planung.codes[0].code, 2);
    EXPECT_EQ(m_Planung.neuGezeichnet, 1);

    struct Fall {
        std::uint8_t besetzt;
        std::uint8_t verabredung;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {0, 0, {}},
        {2, 0, {"Stunde besetzt: Sport"}},
        {1, 2, {"Stunde besetzt: Konferenz", "Verabredung: Sport"}},
        {3, 0, {}},  // above the table
    };
    for (const Fall& f : faelle) {
        m_Planung.meldungen.clear();
        m_Planung.besetzt = f.besetzt;
        m_Planung.verabredung = f.verabredung;
        m_Synchro.AddMeldungen();
        EXPECT_EQ(m_Planung.meldungen, f.meldungen) << int{f.besetzt};
    }

    // A withdrawal stops the block: no code after it, no redraw.
    m_pPeer->Schicken({SSynchroPeer::Rueckzug(), SSynchroPeer::Slot(2, "MUE", 1, 1, 1)});
    EXPECT_FALSE(m_Synchro.IsVerbunden());
    EXPECT_EQ(m_Planung.codes.size(), 1U);
    EXPECT_EQ(m_Planung.neuGezeichnet, 1);
}

TEST_F(SynchroTest, MalformedBlocksAreRefused)
{
    Verbinden();
    // Header length beyond the block; a record longer than the block; a
    // code record too short for its fields.
    m_pPeer->Schicken({SSynchroPeer::Slot(2, "MUE", 1, 1, 1)}, 2, 5000);
    auto zuLang = SSynchroPeer::Slot(2, "MUE", 1, 1, 1);
    SSynchroPeer::Put32(zuLang, 4, 4000);
    m_pPeer->Schicken({zuLang}, 3);
    // A name without its zero in the name field.
    auto ohneNull = SSynchroPeer::Slot(2, "MUE", 1, 1, 1);
    std::memset(ohneNull.data() + 8, 'A', 65);
    m_pPeer->Schicken({ohneNull}, 4);
    EXPECT_TRUE(m_Planung.codes.empty());
    EXPECT_TRUE(m_Synchro.IsVerbunden());
    auto kurz = SSynchroPeer::Code("Kurz", 5, 1);
    SSynchroPeer::Put32(kurz, 4, 40);
    kurz.resize(40);
    m_pPeer->Schicken({kurz}, 5);
    EXPECT_TRUE(m_Synchro.Codes().empty());
}

TEST_F(SynchroTest, IdentityBlocksCarryDatesAndAPathOf129Characters)
{
    Verbinden();
    m_Synchro.SetAktiveDatei(std::string(200, 'p'));
    // A block number still in use is passed over.
    m_Synchro.Bloecke()[1] = std::vector<std::uint8_t>(8, 0);
    m_Synchro.Abmelden();
    m_Synchro.Bloecke().clear();
    ASSERT_EQ(m_pPeer->empfangen.size(), 1U);
    const auto& rueckzug = m_pPeer->empfangen[0];
    EXPECT_EQ(rueckzug.code, CSynchro::kIdentitaet);
    EXPECT_EQ(rueckzug.nummer, 2);
    ASSERT_EQ(rueckzug.block.size(), CSynchro::kIdentitaetBlock);
    EXPECT_EQ(rueckzug.block[20], 2);
    EXPECT_EQ(rueckzug.block[22], CSynchro::kRueckzug);
    EXPECT_EQ(rueckzug.block[24], 156);
    EXPECT_EQ(rueckzug.block[12], 1);  // one record
    EXPECT_EQ(rueckzug.block[28], 0);  // no dates, no path
    EXPECT_EQ(rueckzug.block[46], 0);

    m_pPeer->empfangen.clear();
    m_Synchro.Senden();
    ASSERT_GE(m_pPeer->empfangen.size(), 2U);
    const auto& identitaet = m_pPeer->empfangen[0].block;
    ASSERT_EQ(identitaet.size(), CSynchro::kIdentitaetBlock);
    EXPECT_EQ(identitaet[22], CSynchro::kVollUebertragung);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(identitaet.data() + 46)), std::string(129, 'p'));
    EXPECT_EQ(identitaet[20 + 155], 0);
    // Then the lists: teachers, rooms, lessons in use, suspended lessons.
    const auto& listen = m_pPeer->empfangen[1];
    EXPECT_EQ(listen.code, CSynchro::kDaten);
    ASSERT_EQ(listen.block.size(), CSynchro::kListenBlock);
    EXPECT_EQ(listen.block[12], 4);
    EXPECT_EQ(listen.block[20], 3);
    EXPECT_EQ(listen.block[22], 1);
}

TEST_F(SynchroTest, PlacedLessonIsSentWithItsSlotAndSchoolDays)
{
    // Two school weeks from a Monday.
    testenv::SetSchuljahr(20230904, 20230915);
    TheSchuljahr().m_Bereich.Recount();
    Verbinden();
    m_pPeer->empfangen.clear();
    CUnt* unt = TheUntListe().NewUnt();
    unt->m_nNummer = 12;
    unt->m_aStd[0].m_nStunde = 8;  // day 2, period 2
    m_Synchro.AddUnt(*unt, 0, 2);
    m_Synchro.AddUnt(*unt, 9, 2);  // not placed there
    EXPECT_TRUE(m_pPeer->empfangen.empty());

    m_Synchro.AddUnt(*unt, 8, 2);
    ASSERT_EQ(m_pPeer->empfangen.size(), 1U);
    const std::vector<std::uint8_t>& block = m_pPeer->empfangen[0].block;
    ASSERT_EQ(block.size(), CSynchro::kListenBlock);
    const std::uint8_t* satz = block.data() + 20;
    EXPECT_EQ(satz[0], 4);
    EXPECT_EQ(satz[2], CSynchro::kStdNeu);
    EXPECT_EQ(satz[8], 12);
    EXPECT_EQ(satz[12], 2);
    EXPECT_EQ(satz[13], 2);
    std::string tage;
    for (int i = 0; i < 14; ++i) tage += satz[14 + i] != 0 ? '1' : '0';
    EXPECT_EQ(tage, "11111001111100");
    // No teachers, no rooms: two empty lists and the end.
    const std::uint32_t laenge = satz[4] | (satz[5] << 8);
    EXPECT_EQ(laenge, 383U);
    TheUntListe().Destroy(unt);
    testenv::SetSchuljahr(0, 0);
}

}  // namespace
