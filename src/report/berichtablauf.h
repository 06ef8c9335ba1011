#pragma once
// CBerichtAblauf: what a report view does with its report, without a
// window: it owns the report, runs one print or one preview render through
// the print steps in their fixed order (build the report from an empty
// list, prepare, the print dialog, begin, every page, end), keeps the
// cancelled flag, and decides when a stand-alone report window closes: when
// its preview ends, but never while a print started from that preview is
// still running.

#include <functional>
#include <memory>

class CBericht;

// The print steps on one device (a printer, a PDF file or the preview).
// The list printing and the interface fill them in.
class IBerichtGeraet {
public:
    virtual ~IBerichtGeraet() = default;
    // Writes the report's HTML pages (the report is in HTML mode).
    virtual void HtmlSchreiben(CBericht& bericht) = 0;
    // Prepare: fonts on a measuring context, page rectangle, page count.
    virtual void Vorbereiten(CBericht& bericht) = 0;
    // The print dialog unless `direkt`; false when the user cancelled.
    virtual bool Dialog(CBericht& bericht, bool direkt) = 0;
    // Begin on the real device (the preparation runs again there).
    virtual void Beginnen(CBericht& bericht) = 0;
    // The number of pages the preparation found.
    [[nodiscard]] virtual int SeitenZahl(const CBericht& bericht) const = 0;
    // One page (1-based), in the layout's orientation.
    virtual void Seite(CBericht& bericht, int seite) = 0;
    // End: the list is emptied.
    virtual void Beenden(CBericht& bericht) = 0;
};

class CBerichtAblauf {
public:
    CBerichtAblauf();
    ~CBerichtAblauf();
    CBerichtAblauf(const CBerichtAblauf&) = delete;
    CBerichtAblauf& operator=(const CBerichtAblauf&) = delete;

    // Replaces (and deletes) the report; returns the new one.
    CBericht* SetBericht(std::unique_ptr<CBericht> bericht);
    [[nodiscard]] CBericht* GetBericht() const { return m_pBericht.get(); }
    // Hands the report over to a new owner; none is left.
    [[nodiscard]] std::unique_ptr<CBericht> BerichtAbgeben();

    // Runs the whole job on the device: build, prepare, dialog (not in a
    // preview), begin, pages, end. Returns false when nothing was printed:
    // no report, the dialog was cancelled or the report went out as HTML;
    // the report's cancelled flag says the same.
    bool Ausfuehren(IBerichtGeraet& geraet, bool vorschau);

    // ---- Stand-alone window closing ---------------------------------------
    void SetAutoClose(int autoClose) { m_bAutoClose = autoClose; }
    [[nodiscard]] int GetAutoClose() const { return m_bAutoClose; }
    // The function that closes the window (queued by the interface).
    void SetSchliessen(std::function<void()> schliessen) { m_Schliessen = std::move(schliessen); }
    // A preview of this report ended: closes the window when auto close is
    // set, or notes the close while a print runs.
    void PreviewBeendet();
    // The preview's Print button: marks the print from the preview before
    // the preview is ended, so that the window stays until the print ends.
    void DruckAusVorschauBeginnt() { m_bDruckAusVorschau = 1; }
    [[nodiscard]] int IsDruckAusVorschau() const { return m_bDruckAusVorschau; }
    // A print command ends: clears the print-from-preview flag and runs a
    // close that waited for it.
    void DruckBeendet();

private:
    std::unique_ptr<CBericht> m_pBericht;
    std::function<void()> m_Schliessen;
    int m_bAutoClose = 0;
    int m_bDruckAusVorschau = 0;
    bool m_bSchliessenAusstehend = false;
};
