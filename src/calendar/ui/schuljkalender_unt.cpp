// The lesson calendar: a lesson's validity dates, read-only.

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/zeitbereich.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/ui/schuljkalwerte.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/unthilfen.h"
#include "model/untliste.h"

namespace {

constexpr std::uint32_t kSjUntHints = 1 | 0x104000;

QString SjUntLegende(const QString& text) { return QStringLiteral(" ") + text.leftJustified(18, QLatin1Char(' ')); }

}  // namespace

CSchuljKalenderUnt::CSchuljKalenderUnt(QWidget* parent) : CSchuljKalender(parent)
{
    setObjectName(QStringLiteral("CSchuljKalenderUnt"));
    m_bNurLesen = true;
}

void CSchuljKalenderUnt::OnInitialUpdate(CGru* /*gru*/, CMaske* oeffner)
{
    CSchuljKalender::OnInitialUpdate(nullptr, oeffner);
    static_cast<QPushButton*>(Steuerelement(kIdHilfe))->setText(QtText(LinguaText(8083, 1)));
    for (const int id : {kIdUebernahme, kIdAbbrechen, kIdOk, kIdInvertieren}) Steuerelement(id)->hide();
    UntBereicheLaden();
    if (m_pBlatt) {
        m_pBlatt->SetGruppe(m_pUnt != nullptr ? m_pUnt->m_pGru : nullptr);
        m_pBlatt->Compute();
    }
    KalenderAufbauen();
    Layout();
    if (!m_Kal.m_AnsichtVon.IsEmpty()) Grid().Select(ZeileVonDatum(m_Kal.m_AnsichtVon), SpalteVonDatum(m_Kal.m_AnsichtVon));
    InfoZeileAktualisieren();
}

void CSchuljKalenderUnt::UntBereicheLaden()
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    if (m_Kal.m_AnsichtVon.IsEmpty()) SetBereich(sj.m_Beginn, sj.m_Ende);
    TheUntListe().UpdateDates();
    CDatum von = m_Kal.m_AnsichtVon;
    CDatum bis = m_Kal.m_AnsichtBis;
    std::vector<CKalBereich> bereiche;
    const CZeitbereich* zb = m_pUnt != nullptr ? m_pUnt->m_pZeitbereich : nullptr;
    if (zb != nullptr) {
        if (!zb->m_Von.IsEmpty()) von = zb->m_Von;
        if (!zb->m_Bis.IsEmpty()) bis = zb->m_Bis;
        for (const CTeilbereich& t : zb->m_Teilbereiche) {
            CDatum a = t.m_Von;
            CDatum b = t.m_Bis;
            if (b.GetTag() < a.GetTag()) std::swap(a, b);
            bereiche.push_back({a, b, nullptr, 0});
        }
    }
    m_Kal.m_Von = von;
    m_Kal.m_Bis = bis;
    m_Kal.Laden(von, bis, std::move(bereiche));
}

void CSchuljKalenderUnt::KalenderAufbauen()
{
    m_pGruppe = m_pUnt != nullptr ? m_pUnt->m_pGru : nullptr;
    CSchuljKalender::KalenderAufbauen();
    if (m_Kal.m_AnsichtVon.IsEmpty()) return;
    CVSFlexGridEx& g = Grid();
    const CZeitbereich* zb = m_pUnt != nullptr ? m_pUnt->m_pZeitbereich : nullptr;
    const int p1 = std::max(m_Kal.m_Von.GetTag(), m_Kal.m_AnsichtVon.GetTag());
    const int p2 = std::min(m_Kal.m_Bis.GetTag(), m_Kal.m_AnsichtBis.GetTag());
    for (int tag = p1; tag <= p2; ++tag) {
        const CDatum d = CDatum::FromTag(tag);
        const int z = ZeileVonDatum(d);
        const int s = SpalteVonDatum(d);
        const auto farbe = static_cast<std::uint32_t>(g.GetCellPropertyAt(grid::Zelle::Hintergrund, z, s));
        if (farbe != m_Farben.m_nMarkiert && farbe != m_Farben.m_nAndereWoche) continue;
        const bool gilt = zb != nullptr && zb->ContainsDay(tag);
        g.SetCellPropertyAt(grid::Zelle::Hintergrund, z, s, static_cast<int>(gilt ? m_Farben.m_nMarkiert : m_Farben.m_nLeer));
    }
    const CPeriode* periode = ThePeriodenVerw().m_pAktivePeriode;
    if (periode == nullptr) return;
    for (int tag = m_Kal.m_AnsichtVon.GetTag(); tag <= m_Kal.m_AnsichtBis.GetTag(); ++tag) {
        if (tag >= periode->GetErsterTag() && tag <= periode->GetLetzterTag()) continue;
        const CDatum d = CDatum::FromTag(tag);
        g.SetCellPropertyAt(grid::Zelle::Hintergrund, ZeileVonDatum(d), SpalteVonDatum(d),
                            static_cast<int>(m_Farben.m_nAndereWoche));
    }
}

void CSchuljKalenderUnt::LegendeAufbauen()
{
    CSchuljKalender::LegendeAufbauen();
    static_cast<QLabel*>(Steuerelement(kIdLegGruppe))->setText(SjUntLegende(QtText(LinguaText(6024, 1))));
    static_cast<QLabel*>(Steuerelement(kIdLegLeer))->setText(SjUntLegende(QtText(LinguaText(6058, 1))));
    static_cast<QLabel*>(Steuerelement(kIdLegAndereWoche))->setText(SjUntLegende(QtText(LinguaText(61104, 5))));
}

void CSchuljKalenderUnt::NeuLaden()
{
    m_Kal.Sortieren();
    KalenderAufbauen();
}

bool CSchuljKalenderUnt::BefehlAusfuehren(int id)
{
    if (id == kIdHilfe) {
        TheDaten().m_nHilfeKontext = kHilfeKontextUnt;
        return true;
    }
    if (id == kIdUebernahme || id == kIdOk || id == kIdInvertieren || id == kIdEinfuegen) return true;
    return CSchuljKalender::BefehlAusfuehren(id);
}

void CSchuljKalenderUnt::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kSjUntHints) == 0) return;
    if (TheDaten().m_pAktUnt != nullptr) m_pUnt = TheDaten().m_pAktUnt;
    if (m_pBlatt) {
        m_pBlatt->SetGruppe(m_pUnt != nullptr ? m_pUnt->m_pGru : nullptr);
        m_pBlatt->Compute();
    }
    UntBereicheLaden();
    const QString titel = QtText(LinguaText(61101, 1)) + QStringLiteral(" - ") + QtText(LinguaText(6024, 1)) +
                          QLatin1Char(' ') + QString::number(UntNummer(m_pUnt));
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(w)) {
            rahmen->setWindowTitle(titel);
            break;
        }
    }
    NeuLaden();
}
