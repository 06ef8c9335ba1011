#pragma once
// CInstanzLink: the link between two running copies of the program. It
// finds the other copy by a broadcast of request 1, keeps the partner's
// handle, sends and posts numbered requests to it and dispatches the ones
// that arrive. The comparisons register their object for the requests
// that belong to them; their data travel in the blocks of the link
// (app/vglblock.h).
//
// Requests: 1 search (value: the searcher), 2 answer (value: the
// answering copy), 3 the partner ended the link, 4 the partner finished an
// exchange, 5 show text (value: the text number), 6 a comparison partner
// ended, 51-56, 59 and 60 (the partner's window place) the timetable
// comparison, 57 and 58 the lesson comparison, 100 a show request of the partner program Atlantis (its
// request block travels with the request, interfaces/germany/atlantislink.h). Requests 3, 4 and 51-60 are taken only from the linked
// partner (59 also from this copy itself); the channel has checked that the
// sender is the process it claims to be, and a search or answer naming
// another copy than its sender is refused.
//
// The link also listens for Atlantis: a second channel "WM_AtlantisHorix"
// whose answers go to "WM_HorixAtlantis" of the window named in the
// request, which must be its sender. Its blocks are those of each request
// alone.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/instanzkanal.h"

class CAtlantisLink;

// The comparison object that takes the requests 3, 4, 6 and 51-60.
class IVergleichsEmpfaenger {
public:
    virtual ~IVergleichsEmpfaenger() = default;
    // 1 handled, 0 not.
    virtual int OnMessage(int code, std::int64_t wert) = 0;
};

class CInstanzLink {
public:
    // The names of the messages; the sockets are named after them.
    static constexpr std::string_view kHorixHorix = "WM_HorixHorix";
    static constexpr std::string_view kHorixAtlantis = "WM_HorixAtlantis";
    static constexpr std::string_view kAtlantisHorix = "WM_AtlantisHorix";

    // Request codes.
    static constexpr int kSuchen = 1;
    static constexpr int kAntwort = 2;
    static constexpr int kEnde = 3;
    static constexpr int kFertig = 4;
    static constexpr int kText = 5;
    static constexpr int kPartnerEnde = 6;
    static constexpr int kAtlantis = 100;
    // The comparisons' requests, handed to the comparison receiver.
    static constexpr int kVergleichVon = 51;
    static constexpr int kVergleichBis = 60;

    // The wait count of a search from the setting "Timeout": missing or
    // negative 20, above 10000 10000.
    static int WarteZahl(int einstellung);

    // `hauptfenster` is this copy's handle (its main window). The wait count
    // comes from [Settings] Timeout of the program profile.
    explicit CInstanzLink(std::int64_t hauptfenster, std::filesystem::path ordner = CInstanzKanal::StandardOrdner());
    ~CInstanzLink();
    CInstanzLink(const CInstanzLink&) = delete;
    CInstanzLink& operator=(const CInstanzLink&) = delete;

    // Searches a partner; 0 the stored wait count. 1 when a copy answered.
    int FindPartner(int anzahl = 0);
    // Ends the link: request 3 to the partner without waiting.
    void Post();
    // Request to the partner; waits until it was handled. Returns 0.
    int Senden(int code, std::int64_t wert);
    // Request to this copy itself, handled later from the event loop.
    void PostSelbst(int code, std::int64_t wert);
    // The dispatcher of the requests that arrive.
    int OnMessage(const CKanalAnfrage& anfrage);

    void SetVergleich(IVergleichsEmpfaenger* vergleich) { m_pVergleich = vergleich; }
    [[nodiscard]] std::int64_t Partner() const { return m_hPartner; }
    [[nodiscard]] std::int64_t Antwort() const { return m_hAntwort; }
    [[nodiscard]] std::int64_t Hauptfenster() const { return m_hHauptfenster; }
    [[nodiscard]] int Warten() const { return m_nWarten; }
    void SetWarten(int warten) { m_nWarten = WarteZahl(warten); }
    [[nodiscard]] CInstanzKanal& Kanal() { return *m_pKanal; }
    [[nodiscard]] CVglBloecke& Bloecke() { return m_Bloecke; }
    // The channel Atlantis sends its requests to.
    [[nodiscard]] CInstanzKanal& AtlantisKanal() { return *m_pAtlantisKanal; }
    // The blocks of the Atlantis request being handled (none in between).
    [[nodiscard]] const CVglBloecke& AtlantisBloecke() const { return m_AtlantisBloecke; }
    // Broadcasts a request to every other copy (request 6 at the end).
    int Rundsenden(int code, std::int64_t wert) { return m_pKanal->Rundsenden(static_cast<std::uint32_t>(code), wert); }

private:
    int OnAtlantis(const CKanalAnfrage& anfrage);
    int AtlantisVomLink(const CKanalAnfrage& anfrage);

    std::int64_t m_hHauptfenster;
    std::int64_t m_hPartner = 0;
    std::int64_t m_hAntwort = 0;
    int m_nWarten = 20;
    IVergleichsEmpfaenger* m_pVergleich = nullptr;
    CVglBloecke m_Bloecke;
    std::unique_ptr<CInstanzKanal> m_pKanal;
    CVglBloecke m_AtlantisBloecke;
    std::unique_ptr<CInstanzKanal> m_pAtlantisKanal;
    std::unique_ptr<CAtlantisLink> m_pAtlantis;
};
