#pragma once
// CStpDruckGeraet: the print steps of a timetable window's job on one
// painter. The sheets are those of the window's print class (CStpDis):
// prepare and begin count them against the device's page, every page
// draws one sheet over the report's picture (the format's background
// picture), and the end empties the print lists and the report. The job's
// layout state is given back by the window when the print or preview
// returns (CStpDis::EndPrintJob), since a preview renders its pages more
// than once.

#include "report/berichtablauf.h"

class CStpDis;
class CZeichenflaeche;
struct CGeraetMasse;

class CStpDruckGeraet final : public IBerichtGeraet {
public:
    CStpDruckGeraet(CStpDis& dis, CZeichenflaeche& flaeche, const CGeraetMasse& masse)
        : m_Dis(dis), m_Flaeche(flaeche), m_Masse(masse)
    {
    }

    void HtmlSchreiben(CBericht& bericht) override;
    void Vorbereiten(CBericht& bericht) override;
    bool Dialog(CBericht& bericht, bool direkt) override;
    void Beginnen(CBericht& bericht) override;
    [[nodiscard]] int SeitenZahl(const CBericht& bericht) const override;
    void Seite(CBericht& bericht, int seite) override;
    void Beenden(CBericht& bericht) override;

private:
    CStpDis& m_Dis;
    CZeichenflaeche& m_Flaeche;
    const CGeraetMasse& m_Masse;
    int m_nSeiten = 0;
};
