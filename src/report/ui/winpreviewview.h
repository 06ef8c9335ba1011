#pragma once
// CWinPreviewView: the print preview of one report inside an ordinary child
// window, instead of the modal preview of the report views. The user pages
// and zooms through the report's pages while the other windows stay usable,
// and prints it from there; the preview command itself is off here.
//
// The view owns its report. It prepares and begins it once on the preview's
// printer and takes the drawing state of the printout then (the list
// module's current objects and the print header's fonts and texts,
// report/listenzustand.h). Several of these windows can be open, each with
// its own report, so every drawing of the pages puts the view's state in
// place and restores what was current afterwards. A print from the window
// runs the print steps on the report without ending it: the report stays
// built for the next drawing, and a drawing asked for while the print runs
// follows right after it.
//
// CStpListenForm: the timetable-lists window's view, which the report
// catalogue opens for the report or timetable-format list the user
// double-clicked; it prints in the orientation of the report's layout.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"
#include "report/listenzustand.h"

class CListe;
class CZeichenflaeche;
class QPrintPreviewWidget;
class QPrinter;

class CWinPreviewView : public QWidget, public IBefehlsZiel {
    Q_OBJECT
public:
    // Commands of the window's tool bar and the framework's.
    static constexpr int kVorigeSeite = 34046;
    static constexpr int kNaechsteSeite = 34047;
    static constexpr int kVergroessern = 34048;
    static constexpr int kVerkleinern = 34049;
    static constexpr int kDrucken = 34050;
    static constexpr int kIdFilePrint = befehl::kDrucken;
    static constexpr int kIdFilePrintPreview = befehl::kSeitenansicht;

    explicit CWinPreviewView(QWidget* parent = nullptr);
    // Ends the report's printout and deletes the report.
    ~CWinPreviewView() override;

    // Takes the report over; before the preparation.
    void SetBericht(std::unique_ptr<CListe> bericht);
    [[nodiscard]] CListe* GetBericht() const { return m_pBericht.get(); }

    // The preview's print preparation: paginates the report for the
    // preview's printer and marks it printing. False without a report and
    // for a report in HTML mode or written as HTML (nothing is shown).
    bool OnPreparePrinting();
    // Begins the report on the preview's printer, takes its drawing state,
    // prepares it again and shows its pages.
    void OnInitialUpdate();

    // The print command: the print dialog (unless the report prints
    // directly), then every chosen page; the preview is not drawn meanwhile.
    virtual void FilePrint();
    // The preview command does nothing here and is disabled.
    virtual void FilePrintPreview() {}
    [[nodiscard]] virtual bool OnUpdateFilePrintPreview() const { return false; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    [[nodiscard]] QPrintPreviewWidget* Vorschau() const { return m_pVorschau; }
    // The pages of the report as the preview paginated it.
    [[nodiscard]] int GetSeitenZahl() const { return m_nSeiten; }
    // The PDF file a print goes to when no printer is set up.
    void SetPdfDatei(const QString& datei) { m_strPdfDatei = datei; }
    // How often the pages were drawn into the preview.
    [[nodiscard]] int GetZeichnungen() const { return m_nZeichnungen; }

protected:
    // Before the pages are drawn on a printer (the preview's or a real one).
    virtual void OnPrepareDC(QPrinter& drucker);
    // Draws one page of the report (from 1).
    virtual void OnPrint(CZeichenflaeche& flaeche, int seite);

private:
    // The preview asks for its pages.
    void OnDraw(QPrinter* drucker);
    void Drucken();

    QImage m_Messbild;
    QPainter m_MessMaler;
    std::unique_ptr<CZeichenflaeche> m_pMessFlaeche;
    std::unique_ptr<QPrinter> m_pVorschauDrucker;
    QPrintPreviewWidget* m_pVorschau = nullptr;  // owned by the view
    CListenZustand m_Zustand;
    bool m_bBegonnen = false;
    int m_bNichtZeichnen = 0;
    int m_bZeichnenVerlangt = 0;
    std::unique_ptr<CListe> m_pBericht;
    int m_nSeiten = 0;
    int m_nZeichnungen = 0;
    QString m_strPdfDatei;
};

class CStpListenForm : public CWinPreviewView {
    Q_OBJECT
public:
    explicit CStpListenForm(QWidget* parent = nullptr);
    ~CStpListenForm() override;

protected:
    // The printer takes the orientation of the report's layout.
    void OnPrepareDC(QPrinter& drucker) override;
};
