#pragma once
// CReportView: the view that owns one report and prints or previews it.
// Every print and every preview page set-up runs the whole job (the report
// is built from an empty list, prepared, printed page by page and ended,
// which empties the list again). A print from the preview's Print button
// ends the preview and prints the same report object.
//
// A stand-alone report window (CReportChildFrame, opened by
// OpenBerichtFenster) is minimised and shows only the preview; it closes
// when the preview ends, but never while a print started from that preview
// is still running.

#include <QEvent>
#include <QMdiSubWindow>
#include <QString>

#include <memory>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"
#include "report/berichtablauf.h"
#include "report/ui/druckgeraet.h"
#include "report/ui/listenansicht.h"

class CBericht;
class CPreviewReport;

class CReportView : public CListeView, public IBefehlsZiel {
    Q_OBJECT
public:
    // The framework's print and preview commands.
    static constexpr int kIdFilePrint = befehl::kDrucken;
    static constexpr int kIdFilePrintPreview = befehl::kSeitenansicht;

    explicit CReportView(QWidget* parent = nullptr);
    ~CReportView() override;

    // Replaces (and deletes) the report; returns the new one.
    CBericht* SetBericht(std::unique_ptr<CBericht> bericht);
    [[nodiscard]] CBericht* GetBericht() const { return m_Ablauf.GetBericht(); }
    // Hands the report over to another window; the view keeps none.
    [[nodiscard]] std::unique_ptr<CBericht> BerichtAbgeben();
    // Prints or previews a report through a hidden view of its own, for
    // windows that show no report themselves.
    static void BerichtAusgeben(QWidget* eltern, std::unique_ptr<CBericht> bericht, bool vorschau);
    // 1: the parent window is closed when a preview of this view ends.
    void SetAutoClose(int autoClose) { m_Ablauf.SetAutoClose(autoClose); }
    // 1 while a print started from the preview's Print button runs.
    [[nodiscard]] int IsDruckAusVorschau() const { return m_Ablauf.IsDruckAusVorschau(); }

    // Mode 1 previews, any other mode prints.
    void Drucken(int modus);
    // The print command; subclasses make their report here and call this.
    virtual void FilePrint();
    // The preview command; subclasses make their report here and call this.
    virtual void FilePrintPreview();
    // Prints the report into the PDF file without the print dialog,
    // whatever printer is set up (the page of the printer set-up); false
    // when nothing was printed.
    bool PdfAusgeben(const QString& datei);
    // A preview of this view ended (the auto close happens here).
    virtual void EndPreview();

    // The view as the first station of the command routing: the print and
    // preview commands reach FilePrint and FilePrintPreview (and so the
    // subclass's overrides). True when the command was taken.
    bool BefehlAusfuehren(int id) override;
    // Print and preview may always be chosen while the view is active.
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // The drawing device every job of this view draws its pages with.
    void SetZeichnerFabrik(BerichtZeichnerFabrik fabrik) { m_Fabrik = std::move(fabrik); }
    // The PDF file a print goes to when no printer is set up.
    void SetPdfDatei(const QString& datei) { m_strPdfDatei = datei; }
    [[nodiscard]] const QString& GetPdfDatei() const { return m_strPdfDatei; }

signals:
    // The preview is open (emitted before it is shown).
    void VorschauGeoeffnet(CPreviewReport* vorschau);

private:
    CBerichtAblauf m_Ablauf;
    BerichtZeichnerFabrik m_Fabrik;
    QString m_strPdfDatei;
};

// The stand-alone window of a report: a minimised child window of the
// main window's MDI area that holds a report view. The close message of
// report windows closes it.
class CReportChildFrame : public QMdiSubWindow, public IBefehlsZiel {
    Q_OBJECT
public:
    // The event that stands for message 0x8002, the close message of
    // report windows.
    static constexpr QEvent::Type kSchliessenMeldung = static_cast<QEvent::Type>(QEvent::User + 0x8002);

    explicit CReportChildFrame(QWidget* parent = nullptr);

    [[nodiscard]] CReportView* GetReportView() const { return m_pView; }
    // The frame's station of the command routing: it takes the print
    // command and does nothing with it.
    bool BefehlAusfuehren(int id) override;

protected:
    bool event(QEvent* ereignis) override;

private:
    CReportView* m_pView;  // owned by the Qt parent chain
};

// Closes every open stand-alone report window under the main window (the
// close message to each of its descendants), then opens a new one in the
// main window's MDI area and returns it; null when the main window has no
// MDI area. The caller hands the report to the frame's view, sets auto
// close and starts the preview.
CReportChildFrame* OpenBerichtFenster(QWidget* hauptfenster);
