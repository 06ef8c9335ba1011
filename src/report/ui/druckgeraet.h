#pragma once
// The printer side of a print job. A report prints on a QPrinter: the
// default printer, or a PDF file when no printer is set up. CDruckGeraet
// runs the print steps on it: the preparation measures on a measuring
// context with the printer's measures, the print dialog unless the print
// is direct (the pages it asks for are the ones printed), a painter on the
// printer from the beginning to the end and a new sheet before every
// printed page after the first. What a page shows is drawn
// by a drawing device over the painter layer, made by a factory on the
// surface and the measures this device owns (the surface is the measuring
// context while the print is prepared and the printer while it runs).

#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

#include "base/seitenlayout.h"
#include "report/berichtablauf.h"
#include "report/zeichenflaeche.h"

class QPrinter;
class QWidget;

// A high-resolution printer on the default printer, or one that writes the
// PDF file when no printer is set up; the program's printer set-up
// (report/ui/druckereinrichtung.h) chooses printer and page.
std::unique_ptr<QPrinter> NeuerDrucker(const QString& pdfDatei);
// A printer that only measures: a PDF printer with the page of the
// program's printer set-up.
std::unique_ptr<QPrinter> MessDrucker();

// The printable area of the printer in millimetres and in device pixels,
// and its orientation.
CGeraetMasse GeraetMasse(const QPrinter& drucker);
// The printer's orientation as a layout's (CSeitenLayout::kHochformat or kQuerformat).
int DruckerOrientierung(const QPrinter& drucker);

// A surface that passes every call on to the surface set as its target.
class CUmleitFlaeche final : public CZeichenflaeche {
public:
    explicit CUmleitFlaeche(CZeichenflaeche& ziel) : m_pZiel(&ziel) {}
    void SetZiel(CZeichenflaeche& ziel) { m_pZiel = &ziel; }

    bool HatSchriftart(std::string_view face) const override { return m_pZiel->HatSchriftart(face); }
    SchriftMetrik Messen(const CSchrift& schrift) const override { return m_pZiel->Messen(schrift); }
    int TextBreite(const CSchrift& schrift, std::string_view text) const override
    {
        return m_pZiel->TextBreite(schrift, text);
    }
    void Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip, std::uint32_t farbe,
              std::string_view text) override
    {
        m_pZiel->Text(schrift, bezug, grundlinie, clip, farbe, text);
    }
    void Fuellen(const CRect& rechteck, std::uint32_t farbe) override { m_pZiel->Fuellen(rechteck, farbe); }
    void Rahmen(const CRect& rechteck, int stiftBreite) override { m_pZiel->Rahmen(rechteck, stiftBreite); }
    void Linie(CPoint von, CPoint bis, const CStift& stift) override { m_pZiel->Linie(von, bis, stift); }
    void Rechteck(const CRect& rechteck, const CStift& stift) override { m_pZiel->Rechteck(rechteck, stift); }
    void Bild(const CRect& ziel, const std::vector<std::uint8_t>& datei) override { m_pZiel->Bild(ziel, datei); }
    void SetUrsprung(CPoint ursprung) override { m_pZiel->SetUrsprung(ursprung); }
    [[nodiscard]] CPoint GetUrsprung() const override { return m_pZiel->GetUrsprung(); }

private:
    CZeichenflaeche* m_pZiel;
};

// Makes the drawing device of a job on the surface and the measures it is
// given; both outlive the device.
using BerichtZeichnerFabrik =
    std::function<std::unique_ptr<IBerichtGeraet>(CZeichenflaeche& flaeche, const CGeraetMasse& masse)>;

class CDruckGeraet final : public IBerichtGeraet {
public:
    // Prints on the printer (not owned); the print dialog opens over
    // `dialogEltern`. Without a factory nothing is drawn.
    CDruckGeraet(QPrinter& drucker, const BerichtZeichnerFabrik& fabrik, QWidget* dialogEltern = nullptr);
    ~CDruckGeraet() override;
    CDruckGeraet(const CDruckGeraet&) = delete;
    CDruckGeraet& operator=(const CDruckGeraet&) = delete;

    void HtmlSchreiben(CBericht& bericht) override;
    void Vorbereiten(CBericht& bericht) override;
    bool Dialog(CBericht& bericht, bool direkt) override;
    void Beginnen(CBericht& bericht) override;
    [[nodiscard]] int SeitenZahl(const CBericht& bericht) const override;
    void Seite(CBericht& bericht, int seite) override;
    void Beenden(CBericht& bericht) override;

    // The measures the drawing device sees now.
    [[nodiscard]] const CGeraetMasse& Masse() const { return m_Masse; }

private:
    void Ausrichten(CBericht& bericht);

    QPrinter& m_Drucker;
    QWidget* m_pDialogEltern;
    QImage m_Messbild;
    QPainter m_MessMaler;
    QPainter m_Maler;
    std::unique_ptr<CZeichenflaeche> m_pMessFlaeche;
    std::unique_ptr<CZeichenflaeche> m_pDruckFlaeche;
    CUmleitFlaeche m_Flaeche;
    CGeraetMasse m_Masse;
    std::unique_ptr<IBerichtGeraet> m_pZeichner;
    // The pages the print dialog asked for (0: up to the last).
    int m_nVon = 1;
    int m_nBis = 0;
    bool m_bBlattBegonnen = false;
};
