// The timetable view's popup menu and what its layout asks of the window
// while popup commands, element and date moves run.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "timetable/fenster_stpeinst.h"
#include "timetable/stplayout.h"
#include "timetable/stplayoutsicht.h"
#include "timetable/stpdis.h"
#include "model/daten.h"
#include "timetable/ui/stpdisview.h"

class CStpDisView::CLayoutSicht final : public IStpLayoutSicht {
public:
    explicit CLayoutSicht(CStpDisView& sicht) : m_Sicht(sicht) {}
    // The layout's settings window goes with it.
    ~CLayoutSicht() override
    {
        CStpLayout* layout = m_Sicht.m_pLayout.get();
        if (layout == nullptr) return;
        if (TheDaten().m_pEinstLayout == layout) TheDaten().m_pEinstStp = nullptr;
        layout->CloseSettingsWindow();
    }

    void Invalidate(bool /*loeschen*/) override { m_Sicht.update(); }
    void RahmenFormAktualisieren() override
    {
        if (m_Sicht.m_fnRahmenFormAktualisieren) m_Sicht.m_fnRahmenFormAktualisieren();
    }
    void Einpassen() override
    {
        if (m_Sicht.m_bInitialisiert) m_Sicht.LayoutAnpassen();
    }
    void AuswahlErneuern() override
    {
        m_Sicht.m_pLayout->FixSelection();
        m_Sicht.update();
    }
    void LupeAktualisieren() override { m_Sicht.m_pLayout->UpdateLupe(); }
    void FensterZustandUebernehmen() override
    {
        if (m_Sicht.m_fnRahmenUpdate) m_Sicht.m_fnRahmenUpdate(kHintFensterZustand);
    }
    void EinstellungenOeffnen() override { m_Sicht.m_pLayout->m_pEinstFenster->Open(0); }
    bool AktAusUnterricht(CUnt* unt, int stunde, int option) override
    {
        return !m_Sicht.m_bFormatWeg && m_Sicht.SetAktFromUnt(unt, stunde, option);
    }
    [[nodiscard]] bool IstMaximiert() const override { return m_Sicht.m_fnMaximiert && m_Sicht.m_fnMaximiert(); }

private:
    CStpDisView& m_Sicht;
};

void CStpDisView::LayoutSichtAnmelden()
{
    m_pLayoutSicht = std::make_unique<CLayoutSicht>(*this);
    m_pLayout->m_pSicht = m_pLayoutSicht.get();
    // A changed format: the window's state goes into it, then the layout
    // is built from it again and fitted.
    m_pDis->m_fnFormatNeu = [this] {
        if (!m_bInitialisiert || m_bFormatWeg) return;
        if (m_fnRahmenUpdate) m_fnRahmenUpdate(kHintFensterZustand);
        CStpLayout& layout = *m_pLayout;
        layout.m_nFixierung = m_Stp.m_nFixierung;
        layout.Reset();
        layout.Build(m_Stp);
        LayoutAnpassen();
        layout.Fill();
        m_pLetztesElement = layout.m_pElement;
        update();
        if (m_fnRahmenFormAktualisieren) m_fnRahmenFormAktualisieren();
    };
}

bool CStpDisView::PopupBefehl(int id)
{
    if (!m_bInitialisiert || m_bFormatWeg || !m_pLayout->Befehl(id)) return false;
    CStpLayout& layout = *m_pLayout;
    layout.Fill();
    m_pLetztesElement = layout.m_pElement;
    update();
    return true;
}

std::optional<bool> CStpDisView::PopupBefehlFrei(int id) const
{
    if (m_bFormatWeg) return std::nullopt;
    const std::optional<CStpLayout::SBefehlsZustand> zustand = m_pLayout->GetBefehlsZustand(id);
    if (!zustand) return std::nullopt;
    return zustand->frei;
}

std::unique_ptr<QMenu> CStpDisView::KontextMenue()
{
    const std::vector<CStpLayout::SMenueEintrag> eintraege = CStpLayout::KontextMenueEintraege();
    if (m_bFormatWeg || eintraege.empty()) return nullptr;
    auto menue = std::make_unique<QMenu>(this);
    for (const CStpLayout::SMenueEintrag& eintrag : eintraege) {
        const std::optional<CStpLayout::SBefehlsZustand> zustand = m_pLayout->GetBefehlsZustand(eintrag.befehl);
        const int text = zustand && zustand->text != 0 ? zustand->text : eintrag.text;
        QAction* aktion = menue->addAction(QtText(LinguaText(text, 1)));
        aktion->setData(eintrag.befehl);
        if (zustand) {
            aktion->setEnabled(zustand->frei);
            aktion->setCheckable(zustand->gesetzt || eintrag.befehl == CStpLayout::kBefArtFixiert ||
                                 eintrag.befehl == CStpLayout::kBefElementFixiert);
            aktion->setChecked(zustand->gesetzt);
        } else {
            aktion->setEnabled(BefehlFrei(eintrag.befehl).value_or(false));
        }
    }
    return menue;
}

void CStpDisView::ShowContextMenu(const QPoint& punkt)
{
    std::unique_ptr<QMenu> menue = KontextMenue();
    if (!menue) return;
    if (QAction* gewaehlt = menue->exec(punkt)) Befehl(gewaehlt->data().toInt());
}

void CStpDisView::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->globalPos());
    event->accept();
}
