#pragma once
// CSynchro: the link with a separately running partner program that is
// kept informed of the lessons, their placements, teachers and rooms while
// the timetable is planned by hand, and whose remarks on time slots the
// planning dialog shows. The program announces itself by a broadcast of
// request 1 on "MsgHorixSynchro"; the partner answers with a code block
// (request 2 on "MsgSynchroHorix") and the link stands. Blocks
// ("MemHorixSynchro%06d" of the program, "MemSynchroHorix%06d" of the
// partner) travel with their request over the local socket, in the byte
// layout of the records below; every block received is checked against its
// size before a record is read. The partner's handle, as every channel's,
// is its process id (app/instanzkanal.h).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/instanzkanal.h"
#include "planning/synchroplanung.h"

class CSynchro final : public ISynchroVerbindung {
public:
    static constexpr std::string_view kHorixSynchro = "MsgHorixSynchro";
    static constexpr std::string_view kSynchroHorix = "MsgSynchroHorix";
    // wParam of the messages.
    static constexpr std::uint32_t kAnkuendigung = 1;
    static constexpr std::uint32_t kPartnerBlock = 2;
    static constexpr std::uint32_t kIdentitaet = 4;
    static constexpr std::uint32_t kDaten = 8;
    // Block sizes.
    static constexpr std::size_t kKopf = 20;
    static constexpr std::size_t kIdentitaetBlock = 176;
    static constexpr std::size_t kEinzelBlock = 10000;
    static constexpr std::size_t kListenBlock = 50000;
    // Identity flags.
    static constexpr std::uint16_t kVollUebertragung = 1;
    static constexpr std::uint16_t kRueckzug = 4;
    // Lesson record subkinds.
    static constexpr std::uint16_t kRaumGesetzt = 2;
    static constexpr std::uint16_t kRaumEntfernt = 4;
    static constexpr std::uint16_t kPDlgUnt = 8;
    static constexpr std::uint16_t kStdNeu = 11;
    static constexpr std::uint16_t kStdWeg = 13;
    // The lesson's mark: handed to the partner.
    static constexpr std::uint8_t kUebergeben = 0x10;

    struct SCode {
        std::string text;
        std::int32_t wert = 0;
    };

    // Listens as `hauptfenster` in the folder (the user's own).
    void Verbinden(std::int64_t hauptfenster, std::filesystem::path ordner = CInstanzKanal::StandardOrdner());
    void Trennen();

    void Ankuendigen() override;
    void NachLaden();
    void Senden() override;
    void SendPDlgUnt() override;
    // flags 2: the lesson was placed at the slot, otherwise removed.
    void AddUnt(CUnt& unt, int stunde, int flags) override;
    void SendRaumGesetzt(CUnt& unt, const CRaum& raum, const CUntStd& std) override;
    void SendRaumEntfernt(CUnt& unt, const CRaum& raum, int stunde) override;
    void AddMeldungen() override;
    void Abmelden();
    // The handler of "MsgSynchroHorix"; always 1.
    int OnMsgHorixSynchro(std::uint32_t wParam, std::int64_t lParam);

    [[nodiscard]] bool IsVerbunden() const override { return m_bLinked; }
    [[nodiscard]] bool IsAngekuendigt() const { return m_bAnnounced; }
    [[nodiscard]] const std::map<std::uint32_t, SCode>& Codes() const { return m_Codes; }
    [[nodiscard]] std::int32_t PartnerWert() const { return m_nPartnerWert; }
    [[nodiscard]] std::int64_t PartnerFenster() const { return m_hPartner; }
    [[nodiscard]] int BlockNummer() const { return m_nBlockNummer; }
    [[nodiscard]] CVglBloecke& Bloecke() { return m_Bloecke; }
    // The socket the interface watches; -1 without a link.
    [[nodiscard]] int Deskriptor() const { return m_pKanal != nullptr ? m_pKanal->LauschDeskriptor() : -1; }
    // The data path of the identity record when the document has none.
    void SetAktiveDatei(std::string pfad) { m_strAktiveDatei = std::move(pfad); }

    // A new block of the size, numbered past every block still there.
    bool CreateSharedMemory(std::size_t groesse);

private:
    class CSatz;
    bool SchreibeSatz(const CSatz& satz);
    bool SchreibeListenSatz(const std::vector<std::uint8_t>& satz, std::size_t schwelle);
    void SendBlock(std::uint32_t code);
    void SendIdentitaet(std::uint16_t flags);
    void SendLists();
    void SendUntStd(CUnt& unt, std::uint16_t subkind);
    std::optional<std::vector<std::uint8_t>> UntSatz(CUnt& unt, int stunde, std::uint16_t subkind,
                                                     const std::vector<std::vector<std::string>>& listen) const;
    void ReadCodes(const std::vector<std::uint8_t>& block);
    void ReadRecords(const std::vector<std::uint8_t>& block);
    bool ApplySlotCode(const std::vector<std::uint8_t>& block, std::size_t pos, std::size_t laenge);

    std::map<std::uint32_t, SCode> m_Codes;
    std::int32_t m_nPartnerWert = 0;
    std::vector<std::uint8_t> m_Block;  // the block being written
    bool m_bBlockOffen = false;
    std::size_t m_nSchreib = 0;          // write position
    std::int64_t m_hPartner = 0;
    std::int64_t m_hHauptfenster = 0;
    int m_nBlockNummer = 0;
    bool m_bDialog = false;
    bool m_bLinked = false;
    bool m_bAnnounced = false;
    bool m_bKnopf = false;
    std::string m_strAktiveDatei;
    CVglBloecke m_Bloecke;
    std::unique_ptr<CInstanzKanal> m_pKanal;
};

// The one link of the program.
CSynchro& TheSynchro();
