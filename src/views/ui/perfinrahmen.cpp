#include "views/ui/perfinrahmen.h"

#include <memory>

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolButton>

#include "views/ui/spezialrahmen.h"
#include "document/ui/toolbarex.h"
#include "base/ui/qttext.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinmenue.h"
#include "document/fenster.h"
#include "model/daten.h"

namespace {

constexpr int kPerFinFilterKnopf = 31115;
constexpr int kPerFinSchwerpunktKnopf = 31127;
constexpr int kPerFinComboBreite = 50;
constexpr int kPerFinLinksBreite = 640;  // pixels at 96 dpi

QComboBox* PerFinSchwerpunktCombo(const CSpezialRahmen& rahmen)
{
    const CToolBarEx* leiste = rahmen.GetToolBar();
    return leiste != nullptr ? qobject_cast<QComboBox*>(leiste->FindControl(kPerFinSchwerpunktKnopf)) : nullptr;
}

// The filter button opens the filters of each kind below itself; its own
// click filters by the element table's kind.
void PerFinFilterMenueAnbinden(CSpezialRahmen& rahmen, CToolBarEx& leiste)
{
    QAction* knopf = leiste.ButtonAktion(kPerFinFilterKnopf);
    if (knopf == nullptr) return;
    auto* menue = new QMenu(&leiste);
    QObject::connect(menue, &QMenu::aboutToShow, menue, [menue, ziel = QPointer<CSpezialRahmen>(&rahmen)] {
        menue->clear();
        const CElListe* studenten = TheDaten().GetListe('T');
        for (const CPerFinMenuePunkt& punkt : PerFinFilterMenue(studenten != nullptr && !studenten->Elemente().empty())) {
            QAction* eintrag = menue->addAction(QtText(punkt.m_strText));
            const int befehl = punkt.m_nBefehl;
            QObject::connect(eintrag, &QAction::triggered, menue, [ziel, befehl] {
                if (ziel) ziel->BefehlAusfuehren(befehl);
            });
        }
    });
    knopf->setMenu(menue);
    if (auto* werkzeug = qobject_cast<QToolButton*>(leiste.widgetForAction(knopf))) {
        werkzeug->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

}  // namespace

void PerFinRahmenEinrichten(CSpezialRahmen& rahmen, int art)
{
    if (rahmen.GetFenster() == nullptr || rahmen.GetFenster()->m_aPane[0] <= 0) {
        rahmen.SetPaneGroesse(0, kPerFinLinksBreite * rahmen.logicalDpiX() / 96);
    }
    CToolBarEx* leiste = rahmen.GetToolBar();
    if (leiste == nullptr) return;
    if (art == CFensterPerFin::kSchwerpunkt && PerFinSchwerpunktCombo(rahmen) == nullptr) {
        auto combo = std::make_unique<QComboBox>();
        QComboBox* box = combo.get();
        if (leiste->SetControl(kPerFinSchwerpunktKnopf, std::move(combo), kPerFinComboBreite)) {
            QObject::connect(box, &QComboBox::activated, &rahmen, [ziel = QPointer<CSpezialRahmen>(&rahmen)](int index) {
                if (ziel) PerFinSchwerpunktGewaehlt(*ziel, ThePerFin(CFensterPerFin::kSchwerpunkt), index);
            });
            PerFinSchwerpunktComboFuellen(rahmen, ThePerFin(CFensterPerFin::kSchwerpunkt));
        }
    }
    // After the combo box: the bar builds its buttons anew for it.
    PerFinFilterMenueAnbinden(rahmen, *leiste);
}

void PerFinSchwerpunktComboFuellen(CSpezialRahmen& rahmen, const CFensterPerFin& fenster)
{
    QComboBox* box = PerFinSchwerpunktCombo(rahmen);
    if (box == nullptr) return;
    const QSignalBlocker still(box);
    box->clear();
    for (const auto& schwerpunkt : fenster.Schwerpunkte()) {
        if (schwerpunkt == nullptr) continue;
        box->addItem(QtText(schwerpunkt->GetAnzeigeName()), schwerpunkt->m_nNummer);
        if (schwerpunkt->m_nNummer == fenster.m_nAktSchwerpunkt) box->setCurrentIndex(box->count() - 1);
    }
}

void PerFinSchwerpunktGewaehlt(CSpezialRahmen& rahmen, CFensterPerFin& fenster, int index)
{
    const QComboBox* box = PerFinSchwerpunktCombo(rahmen);
    if (box == nullptr) return;
    const int nummer = box->itemData(index).toInt();
    if (nummer == fenster.m_nAktSchwerpunkt) return;
    if (fenster.GetSchwerpunkt(nummer, false) == nullptr) {
        PerFinSchwerpunktComboFuellen(rahmen, fenster);
        return;
    }
    fenster.m_nAktSchwerpunkt = nummer;
    fenster.AnzeigeAufbauen();
}
