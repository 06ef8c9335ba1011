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

#include "app/ui/mdichild.h"

class CElement;
class QEvent;

// What a data window's subsystem puts into the frame: the runtime mask, the
// planning object or the timetable layout. The frame owns it and hands it
// the commands that depend on it; every operation's default does nothing.
class IRahmenInhalt {
public:
    virtual ~IRahmenInhalt() = default;

    // The mask's type code (two characters, 0 when none) and the kind letter
    // of the elements it shows (of a timetable window: its format's).
    [[nodiscard]] virtual std::uint16_t MaskenTyp() const { return 0; }
    [[nodiscard]] virtual char ElementArt() const { return ' '; }
    // The element the window shows (the timetable layout's element); null
    // when none.
    [[nodiscard]] virtual CElement* GetElement() const { return nullptr; }
    // The timetable layout steps only through marked elements.
    [[nodiscard]] virtual bool NurMarkierte() const { return false; }

    // Navigation of the mask or planning object itself (30000 to 30003):
    // shows the first, last, next or previous element.
    virtual void Navigieren(int befehl) { (void)befehl; }
    // Whether it can go that way (planning grid, lesson mask); no value: the
    // frame decides by the current element.
    [[nodiscard]] virtual std::optional<bool> KannNavigieren(int befehl) const
    {
        (void)befehl;
        return std::nullopt;
    }
    // The window shows the element the frame made current.
    virtual void ElementZeigen(CElement* element) { (void)element; }
    // The planning object's paging keys; the lesson mask's own paging.
    virtual bool StepElement(int tasten, int schritt)
    {
        (void)tasten, (void)schritt;
        return false;
    }

    // Clipboard, undo, print and preview; each returns whether it acted.
    virtual bool Kopieren() { return false; }
    virtual bool Ausschneiden() { return false; }
    virtual bool Einfuegen() { return false; }
    virtual bool ErweitertEinfuegen() { return false; }
    [[nodiscard]] virtual bool KannAusschneiden() const { return false; }
    [[nodiscard]] virtual bool KannEinfuegen() const { return false; }
    virtual bool Rueckgaengig() { return false; }
    [[nodiscard]] virtual int UndoEintraege() const { return 0; }
    virtual bool Drucken() { return false; }
    virtual bool Vorschau() { return false; }
    // Info pages of the planning dialog (403, 404).
    virtual void InfoSeite(int richtung) { (void)richtung; }

    // The window gains or loses the focus.
    virtual void FokusErhalten() {}
    virtual void FokusVerloren() {}
    // Before the frame closes (the mask stores its layout, the planning
    // object and the diagnosis close); false keeps the window open.
    virtual bool Schliessen() { return true; }
};

class CChildFrame : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    // Commands of the data windows.
    static constexpr int kErstesElement = 30000;
    static constexpr int kLetztesElement = 30001;
    static constexpr int kNaechstesElement = 30002;
    static constexpr int kVorherigesElement = 30003;
    static constexpr int kKopieren = 57634;
    static constexpr int kAusschneiden = 57635;
    static constexpr int kEinfuegen = 57637;
    static constexpr int kErweitertEinfuegen = 30174;
    static constexpr int kRueckgaengig = 57643;
    static constexpr int kDrucken = 57607;
    static constexpr int kVorschau = 57609;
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
    // Ctrl with 30000 or 30001 and several periods: the previous or next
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

// Registers the frame class "CChildFrame" of the templates: the frame is
// made and its client built for its frame word.
void ChildFrameAnmelden();

// Shows the message (ShowMeldung) and puts the window back on top without
// activating, moving or sizing it.
int ShowMeldungOnTop(QWidget* fenster, int nr, const std::string& text1 = {}, const std::string& text2 = {},
                     std::uint32_t stil = 0);
