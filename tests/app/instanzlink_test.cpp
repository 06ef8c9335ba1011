// The link between running copies: the messages on the socket, the search
// for a partner, the dispatch of requests and the text transfer through
// the comparison blocks.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/instanzlink.h"
#include "app/vglblock.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

struct SEmpfaengerProbe final : IVergleichsEmpfaenger {
    int OnMessage(int code, std::int64_t) override
    {
        codes.push_back(code);
        return 1;
    }
    std::vector<int> codes;
};

fs::path LinkOrdner(const std::string& name)
{
    const fs::path ordner = testenv::FreshDir(name) / "s";
    return ordner;
}

TEST(InstanzKanal, MalformedFramesAreRefused)
{
    instanzkanal::Rahmen rahmen;
    rahmen.art = 1;
    rahmen.anfrage = {7, 53, 2};
    rahmen.bloecke[1] = std::vector<std::uint8_t>(200, 0x11);
    const std::vector<std::uint8_t> gut = instanzkanal::Kodieren(rahmen);
    instanzkanal::Rahmen gelesen;
    ASSERT_TRUE(instanzkanal::Dekodieren(gut, gelesen));
    EXPECT_EQ(gelesen.anfrage.absender, 7);
    EXPECT_EQ(gelesen.anfrage.code, 53U);
    EXPECT_EQ(gelesen.bloecke.at(1), rahmen.bloecke.at(1));

    struct Fall {
        const char* was;
        std::vector<std::uint8_t> daten;
    };
    std::vector<Fall> faelle;
    faelle.push_back({"cut short", {gut.begin(), gut.end() - 1}});
    faelle.push_back({"trailing byte", gut});
    faelle.back().daten.push_back(0);
    faelle.push_back({"wrong mark", gut});
    faelle.back().daten[0] ^= 0xFF;
    faelle.push_back({"kind 4", gut});
    faelle.back().daten[4] = 4;
    // Block header after 32 bytes of head: number, then size.
    faelle.push_back({"block number 0", gut});
    faelle.back().daten[32] = 0;
    faelle.push_back({"block larger than the rest", gut});
    faelle.back().daten[36] = 0xC9;  // 201 bytes announced, 200 there
    faelle.push_back({"block above the limit", gut});
    faelle.back().daten[39] = 0x7F;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_FALSE(instanzkanal::Dekodieren(f.daten, gelesen));
    }
}

// The address of a copy's socket in the folder.
sockaddr_un LinkAdresse(const fs::path& ordner, std::int64_t handle)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string pfad = (ordner / ("WM_HorixHorix-" + std::to_string(handle))).string();
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    return adresse;
}

// Stands for the other process's own id in a request it posts.
constexpr std::int64_t kEigeneId = -1;

// Another process posts the request to the copy listening as `ziel`, with
// the sender it claims; returns that process's id.
pid_t AusAnderemProzessPosten(const fs::path& ordner, std::int64_t ziel, CKanalAnfrage anfrage, const CVglBloecke& bloecke = {})
{
    instanzkanal::Rahmen rahmen;
    rahmen.art = 2;
    rahmen.anfrage = anfrage;
    rahmen.bloecke = bloecke;
    const std::vector<std::uint8_t> daten = instanzkanal::Kodieren(rahmen);
    std::vector<std::uint8_t> nachricht(4);
    for (int i = 0; i < 4; ++i) nachricht[i] = static_cast<std::uint8_t>(daten.size() >> (8 * i));
    nachricht.insert(nachricht.end(), daten.begin(), daten.end());
    const sockaddr_un adresse = LinkAdresse(ordner, ziel);
    const pid_t kind = ::fork();
    if (kind == 0) {
        // After the length, the mark and the kind: the sender, the code,
        // the value.
        const auto eigene = static_cast<std::uint64_t>(::getpid());
        for (int i = 0; i < 8; ++i) {
            if (anfrage.absender == kEigeneId) nachricht[12 + i] = static_cast<std::uint8_t>(eigene >> (8 * i));
            if (anfrage.wert == kEigeneId) nachricht[24 + i] = static_cast<std::uint8_t>(eigene >> (8 * i));
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, nachricht.data(), nachricht.size());
        }
        ::_exit(0);
    }
    if (kind > 0) ::waitpid(kind, nullptr, 0);
    CInstanzKanal::AlleBedienen();
    return kind;
}

TEST(InstanzLink, WaitCountIsClamped)
{
    const std::pair<int, int> faelle[] = {{-5, 20}, {-1, 20}, {0, 0}, {10000, 10000}, {10001, 10000}, {50000, 10000}};
    for (const auto& [einstellung, erwartet] : faelle) EXPECT_EQ(CInstanzLink::WarteZahl(einstellung), erwartet) << einstellung;
}

TEST(InstanzLink, TwoCopiesPairAndAThirdFindsNobody)
{
    const fs::path ordner = LinkOrdner("instanzlink_paar");
    CInstanzLink a(101, ordner);
    CInstanzLink verbunden(102, ordner);
    ASSERT_TRUE(a.Kanal().IstBereit());
    struct stat info {};
    ASSERT_EQ(::stat(ordner.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);

    EXPECT_EQ(a.FindPartner(), 1);
    EXPECT_EQ(a.Partner(), 102);
    EXPECT_EQ(verbunden.Partner(), 101);
    // A third copy finds only copies that are linked already.
    CInstanzLink frei(103, ordner);
    EXPECT_EQ(frei.FindPartner(3), 0);
    EXPECT_EQ(frei.Partner(), 0);
    EXPECT_EQ(a.Partner(), 102);

    // Ending the link reaches the partner.
    SEmpfaengerProbe probe;
    verbunden.SetVergleich(&probe);
    a.Post();
    CInstanzKanal::AlleBedienen();
    EXPECT_EQ(verbunden.Partner(), 0);
    EXPECT_EQ(probe.codes, std::vector<int>{3});
    verbunden.SetVergleich(nullptr);
}

TEST(InstanzLink, DispatchIgnoresOwnWindowUnknownCodesAndStrangers)
{
    const fs::path ordner = LinkOrdner("instanzlink_codes");
    CInstanzLink a(201, ordner);
    SEmpfaengerProbe probe;
    a.SetVergleich(&probe);
    // A search carrying its own window, an answer carrying its own window.
    EXPECT_EQ(a.OnMessage({201, 1, 201}), 1);
    EXPECT_EQ(a.Partner(), 0);
    EXPECT_EQ(a.OnMessage({202, 2, 201}), 1);
    EXPECT_EQ(a.Antwort(), 0);
    for (int code : {7, 99, 0}) {
        EXPECT_EQ(a.OnMessage({202, static_cast<std::uint32_t>(code), 0}), 0) << code;
    }
    // Atlantis's request 100 naming another window than its sender.
    EXPECT_EQ(a.OnMessage({202, 100, 203}), 0);
    // The partner's requests from a copy that is not linked are refused.
    for (int code : {3, 4, 51, 53, 59}) {
        EXPECT_EQ(a.OnMessage({202, static_cast<std::uint32_t>(code), 0}), 0) << code;
    }
    EXPECT_TRUE(probe.codes.empty());
    // Request 59 of this copy itself is taken.
    EXPECT_EQ(a.OnMessage({201, 59, 0}), 1);
    EXPECT_EQ(probe.codes, std::vector<int>{59});
    a.SetVergleich(nullptr);
}

TEST(InstanzLink, ARequestIsHeardOnlyFromTheProcessItNamesAsSender)
{
    const fs::path ordner = LinkOrdner("instanzlink_absender");
    CInstanzLink a(401, ordner);
    CInstanzLink b(402, ordner);
    ASSERT_EQ(a.FindPartner(), 1);
    SEmpfaengerProbe probe;
    a.SetVergleich(&probe);
    CreateVglSharedMemory(a.Bloecke(), 1, 16);
    CVglBloecke fremd;
    fremd[1] = std::vector<std::uint8_t>(16, 0x5A);

    // Another process speaking as the partner: not heard, its blocks not
    // taken.
    for (const std::uint32_t code : {3U, 4U, 53U}) {
        AusAnderemProzessPosten(ordner, 401, {402, code, 0}, fremd);
        EXPECT_EQ(a.Partner(), 402) << code;
    }
    EXPECT_TRUE(probe.codes.empty());
    EXPECT_EQ(*GetVglBlock(a.Bloecke(), 1), std::vector<std::uint8_t>(16, 0));

    // A process speaking as itself is heard: a free copy takes its search,
    // but not a search naming another copy than its sender.
    CInstanzLink frei(403, ordner);
    AusAnderemProzessPosten(ordner, 403, {kEigeneId, CInstanzLink::kSuchen, 402});
    EXPECT_EQ(frei.Partner(), 0);
    const pid_t suchender = AusAnderemProzessPosten(ordner, 403, {kEigeneId, CInstanzLink::kSuchen, kEigeneId});
    ASSERT_GT(suchender, 0);
    EXPECT_EQ(frei.Partner(), suchender);
    EXPECT_EQ(frei.OnMessage({404, CInstanzLink::kAntwort, 402}), 0);
    EXPECT_EQ(frei.Antwort(), 0);
    a.SetVergleich(nullptr);
}

TEST(InstanzLink, ARequestGoesOnlyToTheProcessTheHandleNames)
{
    const fs::path ordner = LinkOrdner("instanzlink_ziel");
    CInstanzLink a(501, ordner);
    // Another process listens under a handle that is not its own.
    const sockaddr_un adresse = LinkAdresse(ordner, 555);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0 && ::listen(fd, 4) == 0) {
            ::pause();
        }
        ::_exit(0);
    }
    const fs::path socket = ordner / "WM_HorixHorix-555";
    for (int i = 0; i < 200 && !fs::exists(socket); ++i) ::usleep(10000);
    ASSERT_TRUE(fs::exists(socket));
    EXPECT_FALSE(a.Kanal().Posten(555, CInstanzLink::kText, 1));
    ::kill(kind, SIGTERM);
    ::waitpid(kind, nullptr, 0);
    fs::remove(socket);
}

TEST(InstanzLink, FolderOpenToOthersIsRefused)
{
    const fs::path ordner = LinkOrdner("instanzlink_offen");
    fs::create_directories(ordner);
    ::chmod(ordner.c_str(), 0755);
    CInstanzLink a(301, ordner);
    EXPECT_FALSE(a.Kanal().IstBereit());
    EXPECT_EQ(a.FindPartner(1), 0);
}

TEST(VglBlock, TextsUpTo127CharactersStayInTheSlot)
{
    CVglBloecke bloecke;
    ASSERT_NE(CreateVglSharedMemory(bloecke, 1, 200), nullptr);
    CVglHauptblock haupt(bloecke, 1);
    const std::string kurz(127, 'a');
    ASSERT_TRUE(CVglBlock::PutText(haupt, 2, kurz));
    EXPECT_EQ(haupt.Int(CVglHauptblock::kImSlot), 1);
    EXPECT_EQ(GetVglBlock(bloecke, 2), nullptr);
    EXPECT_EQ(CVglBlock::GetText(haupt, 2), kurz);

    const std::string lang(128, 'b');
    ASSERT_TRUE(CVglBlock::PutText(haupt, 2, lang));
    EXPECT_EQ(haupt.Int(CVglHauptblock::kImSlot), 0);
    ASSERT_NE(GetVglBlock(bloecke, 2), nullptr);
    EXPECT_EQ(GetVglBlock(bloecke, 2)->size(), 129U);
    EXPECT_EQ(CVglBlock::GetText(haupt, 2), lang);
}

TEST(VglBlock, MalformedSlotsAreRefused)
{
    CVglBloecke bloecke;
    CreateVglSharedMemory(bloecke, 1, 200);
    CVglHauptblock haupt(bloecke, 1);
    // A slot text without its zero.
    haupt.SetInt(CVglHauptblock::kGroesse, 128);
    haupt.SetInt(CVglHauptblock::kImSlot, 1);
    for (std::size_t i = 0; i < 128; ++i) haupt.SetByte(CVglHauptblock::kSlot + i, 'x');
    EXPECT_FALSE(CVglBlock::GetText(haupt, 2).has_value());
    // A slot size beyond the slot.
    haupt.SetInt(CVglHauptblock::kGroesse, 129);
    EXPECT_FALSE(CVglBlock::GetText(haupt, 2).has_value());
    // Block 2 smaller than the size given, and block 2 missing.
    haupt.SetInt(CVglHauptblock::kImSlot, 0);
    haupt.SetInt(CVglHauptblock::kGroesse, 300);
    CreateVglSharedMemory(bloecke, 2, 200)->assign(200, 'y');
    EXPECT_FALSE(CVglBlock::GetText(haupt, 2).has_value());
    haupt.SetInt(CVglHauptblock::kGroesse, 200);
    EXPECT_FALSE(CVglBlock::GetText(haupt, 2).has_value());  // no zero within
    FreeVglBlock(bloecke, 2);
    EXPECT_FALSE(CVglBlock::GetText(haupt, 2).has_value());
    haupt.SetInt(CVglHauptblock::kGroesse, -1);
    EXPECT_FALSE(CVglBlock::GetText(haupt, 2).has_value());
    // Reads and writes outside the block do nothing.
    haupt.SetInt(198, 5);
    EXPECT_EQ(haupt.Int(198), 0);
}

}  // namespace
