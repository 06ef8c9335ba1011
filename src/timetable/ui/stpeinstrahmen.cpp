#include "timetable/ui/stpeinstrahmen.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>

#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/progmodus.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "timetable/grundformen.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/ui/einstalg.h"
#include "timetable/ui/einstpropsheet.h"
#include "timetable/ui/grundformdlg.h"
#include "timetable/ui/stpeinstform.h"

namespace {

void StpEinstOeffnen(CFensterStpEinst& fenster)
{
    // Only the descriptor of the layout being edited opens a window: there
    // is no format to edit otherwise.
    CStpLayout* layout = TheDaten().m_pEinstLayout;
    if (layout == nullptr || layout->m_pEinstFenster.get() != &fenster) return;
    if (const QMdiArea* bereich = HauptfensterBereich()) fenster.Platzieren(bereich->viewport()->width());
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, EinzelVorlage<CStpPropertyFrame>());
    auto* rahmen = qobject_cast<CStpPropertyFrame*>(offen.rahmen);
    if (rahmen == nullptr) return;
    if (offen.neu) {
        rahmen->SetLayout(layout);
        fenster.SetRahmen(rahmen);
        if (auto* form = rahmen->findChild<CStpEinstForm*>()) form->OnInitialUpdate();
    }
    auto* sheet = rahmen->findChild<CEinstPropSheet*>();
    if (CProgModus::IsLightModus() && sheet != nullptr) {
        // Light mode edits only the lesson field: its editor opens at once
        // and the settings window stays out of sight.
        sheet->Allgemein().OnEditor(CEinstPropSheet::kEditorFeld);
        return;
    }
    rahmen->show();
    rahmen->raise();
}

}  // namespace

CStpPropertyFrame::CStpPropertyFrame(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CStpPropertyFrame::~CStpPropertyFrame() { Zerstoeren(); }

void CStpPropertyFrame::closeEvent(QCloseEvent* ereignis)
{
    CHorixMDIChildWnd::closeEvent(ereignis);
    if (ereignis->isAccepted()) Zerstoeren();
}

void CStpPropertyFrame::Zerstoeren()
{
    m_bZerstoert = true;
    CStpLayout* layout = m_pLayout;
    if (layout != nullptr && layout->m_pEinstFenster) layout->m_pEinstFenster->Close();
    m_pLayout = nullptr;
}

void CStpPropertyFrame::OnCreateClient()
{
    const auto* stp = dynamic_cast<const CStp*>(TheDaten().m_pAktStp);
    setWindowTitle(QtText(StpEinstTitel(stp != nullptr ? stp->m_nFormat : 1)));
}

void CStpPropertyFrame::NachOben()
{
    if (isMinimized()) showNormal();
    if (QMdiArea* bereich = mdiArea()) bereich->setActiveSubWindow(this);
    raise();
}

void CStpPropertyFrame::RahmenZerstoeren()
{
    if (m_bZerstoert) return;
    m_bZerstoert = true;
    close();
}

std::pair<int, int> CStpPropertyFrame::GetGroesse() const { return {width(), height()}; }

void StpEinstFensterAnmelden()
{
    AnsichtsRahmenAnmelden<CStpPropertyFrame, CStpEinstForm>();
    // The window hosts the format sheet; OK and Cancel close the window.
    CStpEinstForm::SetBlattFabrik([](CStpEinstForm& form) -> QWidget* {
        auto* sheet = new CEinstPropSheet(&form);
        QWidget* rahmen = form.parentWidget();
        while (rahmen != nullptr && qobject_cast<CStpPropertyFrame*>(rahmen) == nullptr) rahmen = rahmen->parentWidget();
        sheet->m_fnFensterSchliessen = [fenster = QPointer<QWidget>(rahmen)] {
            if (fenster) QMetaObject::invokeMethod(fenster, &QWidget::close, Qt::QueuedConnection);
        };
        return sheet;
    });
    CEinstAlg::SetGrundformWahl([](int format, QWidget* eltern) -> std::optional<int> {
        CGrundformDlg dialog(eltern);
        dialog.m_nForm = format;
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.m_nForm;
    });
    SetFensterOeffner(FensterTyp("Se"), [](CStatischesFenster& fenster, int /*argument*/) {
        StpEinstOeffnen(static_cast<CFensterStpEinst&>(fenster));
    });
}
