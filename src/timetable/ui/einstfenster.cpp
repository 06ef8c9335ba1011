#include "timetable/ui/einstfenster.h"

#include <QVBoxLayout>
#include <QWidget>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "timetable/ui/einstalg.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "timetable/einstsheet.h"
#include "timetable/stp.h"
#include "timetable/ui/einstpropsheet.h"

namespace {

// The first window is this large (0.01 inch of the descriptor).
constexpr int kEinstFensterBreite = 457;
constexpr int kEinstFensterHoehe = 353;

}  // namespace

QWidget* EinstFensterOeffnen(QWidget* offen, QWidget& anker)
{
    if (offen != nullptr && CProgModus::IsLightModus()) {
        if (auto* sheet = offen->findChild<CEinstPropSheet*>()) sheet->Allgemein().OnEditor(CEinstPropSheet::kEditorFeld);
        return offen;
    }
    if (offen != nullptr) {
        offen->show();
        offen->raise();
        offen->activateWindow();
        return offen;
    }
    const CStp* stp = TheDaten().m_pEinstStp;
    if (stp == nullptr) return nullptr;
    // Gap: the format window is an MDI child of its own (the settings
    // window's descriptor, frame and view); until then the sheet stands in
    // a tool window over the timetable.
    auto* fenster = new QWidget(anker.window(), Qt::Window);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    const SEinstFormatTexte* texte = EinstFormatTexte(stp->m_nFormat);
    const int text = texte != nullptr ? texte->text : EinstFormatTexte(1)->text;
    fenster->setWindowTitle(QtText(LinguaText(text, 1) + " - " + LinguaText(text, 2)));
    auto* layout = new QVBoxLayout(fenster);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sheet = new CEinstPropSheet(fenster);
    layout->addWidget(sheet);
    const int dpiX = anker.logicalDpiX() > 0 ? anker.logicalDpiX() : 96;
    const int dpiY = anker.logicalDpiY() > 0 ? anker.logicalDpiY() : 96;
    fenster->resize(kEinstFensterBreite * dpiX / 100, kEinstFensterHoehe * dpiY / 100);
    if (CProgModus::IsLightModus()) {
        // Light mode edits only the lesson field: its editor opens at once
        // and the sheet stays out of sight.
        sheet->Allgemein().OnEditor(CEinstPropSheet::kEditorFeld);
    } else {
        fenster->show();
    }
    return fenster;
}
