#pragma once
// Switchable questions: a message box with one to three buttons and a check
// box by which the user asks not to see the question again. Three ways of
// asking differ in how long the switch-off lasts:
// - CNachfrage::Show: for as long as the question object lives; later calls
//   return the answer given last;
// - CNachfrageObj::AskFor: for one asked item (an element, a record, a key);
// - CNachfrage::Ask: for the message number, in the registry of switchable
//   messages (base/warnungen.h), across runs.
// While a batch action runs every question answers 1 at once.
//
// The dialog itself is a window of the interface, made through a factory
// the interface registers; without one (batch runs, tests without a fake)
// no dialog can be made and a question answers -1.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Results of the dialog: "Ok" and "Ja" end with 1, "Nein" with 7, "Abbrechen",
// Escape and the close box with 2 (without taking the check box).
inline constexpr int kNachfrageOk = 1;
inline constexpr int kNachfrageNein = 7;
inline constexpr int kNachfrageAbbrechen = 2;
// The answer when no dialog could be made.
inline constexpr int kNachfrageKeinDialog = -1;

// The dialog as the question sees it.
class INachfrageDialog {
public:
    virtual ~INachfrageDialog() = default;
    // The button set (0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No; any
    // other value OK); the dialog rebuilds its buttons when it changes.
    virtual void SetButtons(int buttonSet) = 0;
    // The icon kind (16, 32, 48, 64); it chooses the caption.
    virtual void SetStyle(int iconKind) = 0;
    // Runs the dialog modally with a cleared check box and the text;
    // `dauerhaft` shows the check box's text of a switch-off for good.
    // Returns the result and sets `haken` to the check box (false for a
    // cancel).
    virtual int Ausfuehren(const std::string& text, bool dauerhaft, bool& haken) = 0;
};

using NachfrageDialogFabrik = std::function<std::unique_ptr<INachfrageDialog>(int buttonSet, int iconKind)>;
// Registers the dialog factory (empty: none); returns the one before.
NachfrageDialogFabrik SetNachfrageDialogFabrik(NachfrageDialogFabrik fabrik);

// The current item of a question and its text, set by element code just
// before it asks; AskFor and Show fall back to it.
class CNachfrageKontext {
public:
    static void Set(const void* objekt, std::string text);
    [[nodiscard]] static const void* GetObjekt();
    [[nodiscard]] static const std::string& GetText();
};

class CNachfrage {
public:
    explicit CNachfrage(int buttonSet = 0, int iconKind = 0);
    virtual ~CNachfrage();
    CNachfrage(const CNachfrage&) = delete;
    CNachfrage& operator=(const CNachfrage&) = delete;

    void SetStyle(int iconKind);
    void SetButtons(int buttonSet);
    // With persisting, Ask keeps the answer of a switched-off number in the
    // program profile, section "Messages", key the number.
    void SetPersist(bool persist) { m_bPersist = persist; }

    // Asks with the text (the text of CNachfrageKontext when empty) unless
    // this object was switched off; then the last answer.
    int Show(std::string_view text);
    // Asks with the lines of message `nr` joined by blanks and the extra text
    // unless the number is switched off in the registry.
    int Ask(int nr, std::string_view extra = {});

    [[nodiscard]] bool IsAus() const { return m_bAus; }
    [[nodiscard]] int GetLetzteAntwort() const { return m_nLetzteAntwort; }

    // The text Ask shows for the number: " " and each line 1 to 9 up to the
    // first line the text table lacks, joined by blanks, then the extra text.
    static std::string AskText(int nr, std::string_view extra);

protected:
    // Runs a dialog made for this question; -1 without one.
    int Ausfuehren(const std::string& text, bool dauerhaft, bool& haken);
    static bool IsBatch();

private:
    bool m_bAus = false;
    int m_nButtons = 0;
    int m_nIcon = 0;
    int m_nLetzteAntwort = 1;
    bool m_bPersist = false;
};

class CNachfrageObj : public CNachfrage {
public:
    using CNachfrage::CNachfrage;

    // Asks for the item (the item of CNachfrageKontext when null) unless the
    // item was ticked off before; 1 without an item or for a ticked item.
    int AskFor(const void* objekt, std::string_view text);
    [[nodiscard]] int IndexOf(const void* objekt) const;
    void ClearAsked() { m_apGefragt.clear(); }

private:
    std::vector<const void*> m_apGefragt;
};

// An item given as a small integer key (a message number, a code).
inline const void* NachfrageSchluessel(int schluessel)
{
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(schluessel));
}
