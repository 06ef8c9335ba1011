#pragma once
// What the message list shows of a CMeldungen collection, in the modal
// dialog and in the message window alike: the rows (running number of the
// counted entries, error mark, text with the elements' names), the two
// count lines and the check box; the setting the check box writes on OK;
// and the message window as the collection sees it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CElement;
class CMeldungen;

struct CMeldZeile {
    std::string nummer;   // running number of a counted entry, else empty
    bool fehler = false;  // a counted entry that is no warning: its number cell is coloured
    std::string text;     // the text, ", " and each element, four blanks
};

struct CMeldListe {
    std::string nrKopf;    // "Nr."
    std::string textKopf;  // "Text"
    std::vector<CMeldZeile> zeilen;
    std::string fehlerZeile;   // "Fehler: <n>"
    std::string hinweisZeile;  // "Hinweise: <n>"
    std::string kastenText;    // the check box
    // Ticked when the list is not shown by a check or a load, else while
    // the analysis does not show after opening a file ("ShowAutoDiagnose").
    bool kastenAn = false;
    std::string titel;         // line 1 of the collection's heading text
};

// The colour of an error's number cell (0x00BBGGRR).
[[nodiscard]] std::uint32_t MeldFehlerFarbe();
[[nodiscard]] CMeldListe MeldListeAus(const CMeldungen& meldungen);
// Appends ", " (when the text is not empty) and the element's display text
// with its kind label.
void AppendElementText(std::string& text, const CElement* element);
// OK of the list: while the list is shown by a check or after a load, the
// check box decides Settings/"ShowAutoDiagnose" (ticked 0, else 1).
void MeldListeOk(const CMeldungen& meldungen, bool angehakt);

// The non-modal message window as the collection sees it.
class IMeldFenster {
public:
    virtual ~IMeldFenster() = default;
    // Fills the window's grid from the collection again.
    virtual void Fuellen() = 0;
    // The window goes (without clearing the collection).
    virtual void Zerstoeren() = 0;
};

// Opens the message window on the program's collection and returns it
// (null when it cannot be made). The interface registers it.
using MeldFensterOeffner = std::function<IMeldFenster*()>;
MeldFensterOeffner SetMeldFensterOeffner(MeldFensterOeffner oeffner);
[[nodiscard]] const MeldFensterOeffner& GetMeldFensterOeffner();

// The window message that clears the collection and closes the message
// windows.
inline constexpr std::uint32_t kMeldFensterZu = 0x8010;
