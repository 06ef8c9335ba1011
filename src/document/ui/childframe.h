#pragma once
// CChildFrame: the child frame behind most data windows (masks, timetable
// windows, the planning windows, the optimisation status, the diagnosis,
// the format layout). It does not know these windows by class: the opening
// code stores the window bit of the window's type before it creates the
// frame, the frame looks the bit up in the window-type table and keeps the
// row's frame word, and everything it does afterwards is a switch over that
// word. What a window shows in the frame (its mask, planning object or
// timetable layout) is built by the window's subsystem, which registers a
// client builder per frame word and hands the frame its content.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/elementbefehle.h"
#include "base/standardbefehle.h"
#include "document/ui/mdichild.h"
#include "base/rahmeninhalt.h"

class CElement;
class CHorixDocManager;
class CHorixDocTemplate;
class QEvent;

class CChildFrame : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    // Commands of the data windows.
    static constexpr int kErstesElement = befehl::kErstesElement;
    static constexpr int kLetztesElement = befehl::kLetztesElement;
    static constexpr int kNaechstesElement = befehl::kNaechstesElement;
    static constexpr int kVorherigesElement = befehl::kVorherigesElement;
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kAusschneiden = befehl::kAusschneiden;
    static constexpr int kEinfuegen = befehl::kEinfuegen;
    static constexpr int kErweitertEinfuegen = befehl::kErweitertesEinfuegen;
    static constexpr int kRueckgaengig = befehl::kRueckgaengig;
    static constexpr int kDrucken = befehl::kDrucken;
    static constexpr int kVorschau = befehl::kSeitenansicht;
    static constexpr int kNaechsteInfoSeite = 403;
    static constexpr int kVorherigeInfoSeite = 404;

    // Frame words.
    static constexpr std::uint32_t kMaske = 0x1;
    static constexpr std::uint32_t kStundenplan = 0x2;
    static constexpr std::uint32_t kFormatLayout = 0x4;
    static constexpr std::uint32_t kOptimierung = 0x100;
    static constexpr std::uint32_t kFolgenMaske = 0x200;
    static constexpr std::uint32_t kPlanung = 0x400;
    static constexpr std::uint32_t kDiagnose = 0x800;

    // The window's own toolbar of the timetable windows.
    static constexpr int kStundenplanLeiste = 1017;

    // The frame word comes from the pending window bit (the format-layout
    // window's bits, which have no row, give 4).
    CChildFrame(CHDoc& doc, const CHorixDocTemplate& vorlage, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // The window bit of the window being opened; the opening code sets it
    // before it creates the frame.
    static void SetFensterBit(std::uint32_t bit);
    [[nodiscard]] static std::uint32_t GetFensterBit();
    // The frame constructed or activated last; null when it is gone.
    [[nodiscard]] static CChildFrame* GetAktuell();
    // The data window that is current (the one whose client was built or
    // that has the focus last); null when none.
    [[nodiscard]] static CChildFrame* GetDatenRahmen();

    // Builds the client of a frame word: the window's panes and content. An
    // empty builder removes it. False makes the creation fail.
    using ClientFabrik = std::function<bool(CChildFrame& rahmen)>;
    static void SetClientFabrik(std::uint32_t frameWord, ClientFabrik fabrik);

    // Builds the client for the frame word through the builder registered
    // for it (none: the template's view); -1 when the client cannot be
    // built, else 0.
    int OnCreateClient();

    [[nodiscard]] std::uint32_t GetFrameWord() const { return m_nFrameWord; }
    [[nodiscard]] IRahmenInhalt* GetInhalt() const { return m_pInhalt.get(); }
    void SetInhalt(std::unique_ptr<IRahmenInhalt> inhalt) { m_pInhalt = std::move(inhalt); }
    // The second mask (the time-request mask of the data window that was
    // current when this one opened); not owned.
    [[nodiscard]] IRahmenInhalt* GetInhalt2() const { return m_pInhalt2; }

    // The frame's commands; false for a command it leaves to the main frame.
    bool BefehlAusfuehren(int id) override;
    // Whether the frame's command is enabled now; no value for commands the
    // frame has no rule for.
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // The current element of its kind is the first (last) of its list; true
    // without a current element or with an empty list.
    [[nodiscard]] bool IsFirstElement() const;
    [[nodiscard]] bool IsLastElement() const;
    // The paging keys of the numeric edit: steps the current element by the
    // count; true when it changed.
    bool StepElement(int tasten, int schritt, bool maske);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Navigieren(int befehl);
    // Ctrl with the first or last element and several periods: the previous or next
    // period (wrapping); true when it switched.
    bool PeriodeWechseln(int befehl);
    // The mask that navigation goes to without stepping; null when the
    // current element is stepped.
    [[nodiscard]] IRahmenInhalt* NavigationsMaske() const;
    [[nodiscard]] CElement* AktuellesElement() const;
    bool ElementSchritt(int schritt);
    [[nodiscard]] bool IstMaskenWort() const;

    std::uint32_t m_nFrameWord = 0;
    std::unique_ptr<IRahmenInhalt> m_pInhalt;
    IRahmenInhalt* m_pInhalt2 = nullptr;
};

// The template of the child frames that build their own client (one per
// document manager).
const CHorixDocTemplate& ChildFrameVorlage(CHorixDocManager& manager);

// Registers the frame class "CChildFrame" of the templates: the frame is
// made and its client built for its frame word.
void ChildFrameAnmelden();

// Shows the message (ShowMeldung) and puts the window back on top without
// activating, moving or sizing it.
int ShowMeldungOnTop(QWidget* fenster, int nr, const std::string& text1 = {}, const std::string& text2 = {},
                     std::uint32_t stil = 0);
