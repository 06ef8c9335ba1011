#pragma once
// What the link with the partner program asks of the planning dialog: its
// mode, its current lesson and rows, the cells that take the partner's slot
// codes, the message list of the current cell and the refresh button. The
// planning dialog registers it while its window is open; without one the
// link sends no current lesson and applies no slot codes.
// ISynchroVerbindung is the other direction: the link as the planning
// dialog calls it, registered by the shell; without one nothing is sent.

#include <cstdint>
#include <string>
#include <vector>

class CRaum;
class CUnt;
struct CUntStd;

class ISynchroPlanung {
public:
    virtual ~ISynchroPlanung() = default;
    // Bit 0 of the dialog's mode word.
    [[nodiscard]] virtual bool DialogFlag() const = 0;
    // The first lesson of the planning grid; null when it has none.
    virtual CUnt* GetFirstUnt() = 0;
    // The short names of the teacher rows ('L') and then of the room rows
    // ('R'), from the third row on.
    [[nodiscard]] virtual std::vector<std::string> ZeilenNamen(char art) const = 0;
    // The first row whose element has the name and, unless 0, the kind
    // letter; -1 when none. The row's changed bit is set.
    virtual int FindeZeile(const std::string& name, char art) = 0;
    // The row's cell of the time-grid entry takes the code: its arrangement
    // byte (welcher 1) or its occupied byte (2).
    virtual void SetZellCode(int zeile, int eintrag, int welcher, std::uint8_t code) = 0;
    virtual void NeuZeichnen() = 0;
    // The current cell's codes; false without a message list or a cell.
    virtual bool AktuelleZelle(std::uint8_t& besetzt, std::uint8_t& verabredung) const = 0;
    virtual void MeldungAnhaengen(const std::string& text) = 0;
    // The refresh button (image 20, command 31027) on the planning window's
    // toolbar, shown.
    virtual void AktualisierenKnopf() = 0;
};

void SetSynchroPlanung(ISynchroPlanung* planung);
ISynchroPlanung* GetSynchroPlanung();

class ISynchroVerbindung {
public:
    virtual ~ISynchroVerbindung() = default;
    // A planning window opens or is activated.
    virtual void Ankuendigen() = 0;
    // Everything to the partner (command 31027).
    virtual void Senden() = 0;
    // The planning dialog's current lesson changed.
    virtual void SendPDlgUnt() = 0;
    // The lesson was placed at the school slot (flags 2) or is being removed
    // from it (4; the placement is still there).
    virtual void AddUnt(CUnt& unt, int stunde, int flags) = 0;
    // The room goes into a line of the placement / leaves the lesson at the
    // school slot.
    virtual void SendRaumGesetzt(CUnt& unt, const CRaum& raum, const CUntStd& std) = 0;
    virtual void SendRaumEntfernt(CUnt& unt, const CRaum& raum, int stunde) = 0;
    // The partner's remarks for the planning dialog's current cell.
    virtual void AddMeldungen() = 0;
    [[nodiscard]] virtual bool IsVerbunden() const = 0;
};

void SetSynchroVerbindung(ISynchroVerbindung* verbindung);
ISynchroVerbindung* GetSynchroVerbindung();
