#pragma once
// CBerichtGeraet: the print steps of a report on one painter (a printer, a
// PDF file or the preview page): prepare paginates against the device's
// page, begin starts the print header and footer, every page is drawn on
// the painter, and end empties the report's list. The interface supplies
// the painter, the device's measures, the print dialog and what starts a
// new sheet. Painter and measures are the caller's and outlive the device;
// the measures are read at each preparation, so a caller may change them
// between preparing on a measuring context and beginning on the printer.

#include <functional>
#include <utility>

#include "base/seitenlayout.h"
#include "report/berichtablauf.h"

class CZeichenflaeche;
class IDruckFortschritt;

class CBerichtGeraet : public IBerichtGeraet {
public:
    CBerichtGeraet(CZeichenflaeche& flaeche, const CGeraetMasse& masse) : m_Flaeche(flaeche), m_Masse(masse) {}

    // The print dialog; without one every print goes ahead.
    void SetDialog(std::function<bool(CBericht&, bool direkt)> dialog) { m_Dialog = std::move(dialog); }
    // Called before every page but the first (the device starts a sheet).
    void SetNeueSeite(std::function<void(int seite)> neueSeite) { m_NeueSeite = std::move(neueSeite); }
    void SetFortschritt(IDruckFortschritt* fortschritt) { m_pFortschritt = fortschritt; }

    void HtmlSchreiben(CBericht& bericht) override;
    void Vorbereiten(CBericht& bericht) override;
    bool Dialog(CBericht& bericht, bool direkt) override;
    void Beginnen(CBericht& bericht) override;
    [[nodiscard]] int SeitenZahl(const CBericht& bericht) const override;
    void Seite(CBericht& bericht, int seite) override;
    void Beenden(CBericht& bericht) override;

private:
    CZeichenflaeche& m_Flaeche;
    const CGeraetMasse& m_Masse;  // the device's measures as they are now
    std::function<bool(CBericht&, bool)> m_Dialog;
    std::function<void(int)> m_NeueSeite;
    IDruckFortschritt* m_pFortschritt = nullptr;
    int m_nSeiten = 0;
    bool m_bSeiteGezeichnet = false;
};
