#pragma once
// CStpVglPartner: the timetable comparison with a second running copy of
// the program. The copy that starts it (the initiator) sends the format,
// the element and every cell's canonical text over the instance link; the
// answering copy shows the same format and element, compares each cell
// with its own and answers; both mark the differing cells. Registered as
// the timetable windows' comparison (timetable/stpvergleich.h) and as the
// link's receiver of the comparison requests.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/instanzlink.h"
#include "app/vergleich.h"
#include "app/vglblock.h"
#include "timetable/stplayout.h"
#include "timetable/stpvergleich.h"

class CStp;
class CStpZelle;
class CUnt;
struct CUntStd;

// A main window's place on the screen.
struct SFensterRechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};

class CStpVglPartner final : public IStpVergleich, public IVergleichsEmpfaenger {
public:
    // Main block of the timetable comparison (200 bytes).
    static constexpr std::size_t kBlockGroesse = 200;
    static constexpr std::size_t kMarke = 0;
    static constexpr std::size_t kAntwort = 8;
    static constexpr std::size_t kOptionen = 152;
    static constexpr std::size_t kFehler = 156;
    static constexpr std::size_t kArt = 160;
    static constexpr std::size_t kLayoutCode = 164;
    static constexpr std::size_t kSpalten = 168;
    static constexpr std::size_t kZeilen = 172;
    static constexpr std::size_t kZeile = 176;
    static constexpr std::size_t kSpalte = 180;
    static constexpr std::size_t kGleich = 184;
    static constexpr std::size_t kMinutenModus = 188;
    // Minute timetable: the time slot of the cell, and -1 when the
    // initiator's slot holds no object (no lesson), else 0.
    static constexpr std::size_t kMinutenSlot = 192;
    static constexpr std::size_t kMinutenObjekt = 196;
    // Request 60: the partner's window rectangle (x, y, width, height) in
    // the text slot, which carries no text then.
    static constexpr std::size_t kPlatz = CVglHauptblock::kSlot;
    // Options ("StpVglOptions").
    static constexpr int kOhneRaeume = 1;
    static constexpr int kOhneZellText = 2;
    static constexpr int kKopplungenGenau = 4;
    static constexpr int kKlassenNichtZaehlen = 8;
    // Requests of the comparison.
    static constexpr int kAnmelden = 51;
    static constexpr int kElement = 52;
    static constexpr int kZelle = 53;
    static constexpr int kGeheZuZelle = 54;
    static constexpr int kSteuerung = 55;
    static constexpr int kAlsPartner = 56;
    static constexpr int kRahmenNachVorn = 59;
    static constexpr int kPlatzieren = 60;
    // Requests of the lesson comparison, handed on.
    static constexpr int kUntAustausch = 57;
    static constexpr int kUntZelle = 58;
    // The error of an answering copy that cannot compare.
    static constexpr int kKeinVergleich = 1001;

    CStpVglPartner(CInstanzLink& link, CVergleich& modus);
    ~CStpVglPartner() override;
    CStpVglPartner(const CStpVglPartner&) = delete;
    CStpVglPartner& operator=(const CStpVglPartner&) = delete;

    // ---- The timetable window's calls -------------------------------------
    int Starten(int modus, CStpLayout& layout) override;
    // SetElement: the element shown now, to the partner and compared.
    int VergleicheElement(const std::string& name, int option) override;
    // The walk bits to the partner (request 55).
    int SendModus(int modus) override;
    int SetGridSize(int zeilen, int spalten) override;
    // The current cell to the partner (request 54).
    void SetPosition(int zeile, int spalte) override;
    void LayoutWeg(const CStpLayout& layout) override;

    // ---- The link's requests 3, 4, 6, 51-59 -------------------------------
    int OnMessage(int code, std::int64_t wert) override;

    // ---- What the interface provides ------------------------------------
    // The start dialog: true when a second copy was started.
    std::function<bool()> fnPartnerStarten;
    // The timetable of a format, its window opened when none is open.
    std::function<CStpLayout*(CStp& format)> fnLayoutOeffnen;
    // The compared timetable's frame comes to the top.
    std::function<void(CStpLayout& layout)> fnRahmenNachVorn;
    // The windows are arranged (setting 1 or 2) after the partner was
    // started: the own main window takes its half and the partner's half is
    // returned, which the partner is asked to take (request 60); nothing
    // when nothing was arranged.
    std::function<std::optional<SFensterRechteck>(int anordnung)> fnFensterAnordnen;
    // The partner's side of request 60: its main window takes the place.
    std::function<void(const SFensterRechteck&)> fnFensterPlatzieren;
    // The arrangement saved by fnFensterAnordnen comes back.
    std::function<void()> fnFensterZurueck;
    // The own main window comes to the front.
    std::function<void()> fnHauptfensterNachVorn;

    // ---- The canonical texts, the same on both sides -----------------------
    [[nodiscard]] static std::string EintragText(const CUnt& unt, const CUntStd* std, int optionen);
    [[nodiscard]] static std::string ZellText(CStpLayout& layout, int zeile, int spalte, int optionen);
    // `name` the compared element's short name; `student` and `klasse` the
    // kind of the timetable.
    [[nodiscard]] static bool ZellenGleich(std::string_view a, std::string_view b, int optionen, std::string_view name,
                                           bool student, bool klasse);

    [[nodiscard]] CStpLayout* Layout() const { return m_pLayout; }
    [[nodiscard]] bool IsAktiv() const { return m_bAktiv; }
    [[nodiscard]] bool IsPartnerRolle() const { return m_bPartnerRolle; }
    [[nodiscard]] const std::vector<CStpLayout::Position>& Unterschiede() const { return m_aUnterschiede; }
    // Ends the comparison (the timetable leaves comparison mode).
    void Beenden();
    // Asks the partner's main window to take the place (request 60).
    void PartnerPlatzieren(const SFensterRechteck& platz);
    // The lesson comparison that takes requests 57 and 58 and the end of
    // the link (request 3); null for none.
    void SetUnterrichtsVergleich(IVergleichsEmpfaenger* vergleich) { m_pUntVergleich = vergleich; }

private:
    CVglHauptblock Block() { return {m_Link.Bloecke(), 1}; }
    int Vergleichen();
    int Anmelden();
    void AnmeldungMelden(int ergebnis);
    int ZellenVergleichen();
    int MinutenVergleichen();
    // Every cell of the grid in the partner's rows and columns through
    // `vergleichen` (1 equal, 0 different, -1 ended), the differing ones
    // listed; the partner is told where the walk begins and ends.
    int ZellenDurchgehen(const std::function<int(int, int)>& vergleichen);
    // One cell's text to the partner and its answer: 1 equal, 0 different,
    // -1 when the comparison ended.
    int ZelleAustauschen(int zeile, int spalte, const std::string& text);
    // The partner's answer for a minute slot: its own object at the place
    // against the received one.
    bool MinutenSlotGleich(const CStpZelle* eigen, int zeile, int spalte, const std::string& text, bool objekt);
    // The own cell text against the received one, by the options and the
    // shown element.
    bool EigeneZelleGleich(const std::string& eigen, const std::string& text);
    int OnAnmelden();
    int OeffnenAlsPartner();
    int Behandeln(int code, std::int64_t wert);
    int OnElement();
    int OnZelle(std::int64_t wert);
    void AnzeigeAn(bool an);
    [[nodiscard]] int Optionen() { return Block().Int(kOptionen); }

    CInstanzLink& m_Link;
    CVergleich& m_Modus;
    CStpLayout* m_pLayout = nullptr;
    IVergleichsEmpfaenger* m_pUntVergleich = nullptr;
    std::vector<CStpLayout::Position> m_aUnterschiede;
    std::string m_strGesendet;  // the element name last sent
    bool m_bAktiv = false;
    bool m_bPartnerRolle = false;
    bool m_bAngeordnet = false;
    bool m_bPartnerGestartet = false;
    bool m_bInAnfrage = false;
    // This copy was opened as a partner once: at its end the initiator
    // restores its windows (request 6).
    bool m_bWarPartner = false;
};
