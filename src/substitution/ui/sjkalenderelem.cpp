// The element absence calendar.

#include "substitution/ui/sjkalenderelem.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "substitution/absenz.h"
#include "substitution/elementkalender.h"
#include "substitution/ui/dlgabskalender.h"

namespace {

// A legend label's text: a blank, the text and trailing blanks.
QString ElKalLegende(int nr, int zeile, int blanks)
{
    return QStringLiteral(" ") + QtText(LinguaText(nr, zeile)) + QString(blanks, QLatin1Char(' '));
}

std::vector<AbsenzLauf> ElKalMarkiert(const CSchuljKalenderBereiche& kal)
{
    std::vector<AbsenzLauf> laeufe;
    for (const CKalBereich& b : kal.Bereiche()) laeufe.emplace_back(b.m_Von.GetTag(), b.m_Bis.GetTag());
    return laeufe;
}

}  // namespace

CSchuljKalenderElem::CSchuljKalenderElem(QWidget* parent) : CSchuljKalender(parent)
{
    setObjectName(QStringLiteral("CSchuljKalenderElem"));
}

void CSchuljKalenderElem::OnInitialUpdate(CGru* /*gru*/, CMaske* oeffner)
{
    CSchuljKalender::OnInitialUpdate(nullptr, oeffner);
    m_Kal.m_bElementModus = true;
    m_bNurLesen = false;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    SetBereich(sj.m_Beginn, sj.m_Ende);
    m_Kal.m_Von = sj.m_Beginn;
    m_Kal.m_Bis = sj.m_Ende;
    AbsenzenLaden();
    KalenderAufbauen();
    Layout();
    if (!m_Kal.m_AnsichtVon.IsEmpty()) Grid().Select(ZeileVonDatum(m_Kal.m_AnsichtVon), SpalteVonDatum(m_Kal.m_AnsichtVon));
    InfoZeileAktualisieren();
}

void CSchuljKalenderElem::AbsenzenLaden()
{
    std::vector<CKalBereich> bereiche;
    if (m_pElement != nullptr && !m_Kal.m_Von.IsEmpty()) {
        for (const auto& [von, bis] : ElementAbsenzBereiche(*m_pElement, m_Kal.m_Von.GetTag(), m_Kal.m_Bis.GetTag())) {
            bereiche.push_back({CDatum::FromTag(von), CDatum::FromTag(bis), nullptr, 0});
        }
    }
    m_Kal.Laden(m_Kal.m_Von, m_Kal.m_Bis, std::move(bereiche));
}

void CSchuljKalenderElem::NeuLaden()
{
    if (m_bWochenAnzeige) return;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    m_Kal.m_Von = sj.m_Beginn;
    m_Kal.m_Bis = sj.m_Ende;
    AbsenzenLaden();
    KalenderAufbauen();
}

void CSchuljKalenderElem::ZusatzMarken()
{
    if (m_pElement == nullptr || m_Kal.m_Von.IsEmpty()) return;
    CVSFlexGridEx& g = Grid();
    const int von = std::max(m_Kal.m_Von.GetTag(), m_Kal.m_AnsichtVon.GetTag());
    const int bis = std::min(m_Kal.m_Bis.GetTag(), m_Kal.m_AnsichtBis.GetTag());
    for (int tag = von; tag <= bis; ++tag) {
        if (!ElementOhneUnterricht(*m_pElement, tag)) continue;
        const CDatum datum = CDatum::FromTag(tag);
        g.SetCellPropertyAt(grid::Zelle::Hintergrund, ZeileVonDatum(datum), SpalteVonDatum(datum),
                            static_cast<int>(m_Farben.m_nAndereWoche));
    }
}

void CSchuljKalenderElem::LegendeAufbauen()
{
    CSchuljKalender::LegendeAufbauen();
    static_cast<QLabel*>(Steuerelement(kIdLegGruppe))->setText(ElKalLegende(61103, 5, 25));
    static_cast<QLabel*>(Steuerelement(kIdLegLeer))->setText(ElKalLegende(16162, 1, 30));
    static_cast<QLabel*>(Steuerelement(kIdLegAndereWoche))->setText(ElKalLegende(61103, 8, 30));
    Steuerelement(kIdLegAndereWoche)->setVisible(!m_bWochenAnzeige);
    Steuerelement(kIdLegLeer)->setVisible(!m_bWochenAnzeige);
}

void CSchuljKalenderElem::UebernahmeElem()
{
    if (m_pElement != nullptr) {
        CElementKalenderDialoge dialoge;
        dialoge.m_fnFrage = [](const std::string& frage) { return ShowMeldungText(frage, MB_YESNO) == IDYES; };
        dialoge.m_fnNeu = [this](int von, int bis) { AbsenzNeu(von, bis); };
        ElementAbsenzenUebernehmen(*m_pElement, ElKalMarkiert(m_Kal), dialoge);
    }
    if (m_bWochenAnzeige) {
        KalenderAufbauen();
        InfoZeileAktualisieren();
    }
}

void CSchuljKalenderElem::AbsenzKuerzen(int erste, int letzte)
{
    if (m_pElement == nullptr) return;
    ElementAbsenzKuerzen(*m_pElement, erste, letzte,
                         [](const std::string& frage) { return ShowMeldungText(frage, MB_YESNO) == IDYES; });
}

void CSchuljKalenderElem::AbsenzNeu(int erste, int letzte)
{
    // A template only: not numbered and in no list; the entry makes the
    // absence itself.
    CAbsenz vorlage;
    vorlage.m_pElement = m_pElement;
    vorlage.m_Von = CDatum::FromTag(erste);
    vorlage.m_Bis = CDatum::FromTag(letzte);
    CDlgAbsKalender dialog(nullptr);
    dialog.SetVorlage(&vorlage);
    if (m_fnAbsenzDialog) {
        m_fnAbsenzDialog(dialog);
    } else {
        dialog.exec();
    }
}

void CSchuljKalenderElem::OkUebernahme()
{
    QPointer<CSchuljKalenderElem> lebt(this);
    UebernahmeElem();
    if (lebt.isNull()) return;
    if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag();
    Abbrechen();
}

bool CSchuljKalenderElem::BefehlAusfuehren(int id)
{
    if (id == kIdUebernahme) {
        UebernahmeElem();
        return true;
    }
    if (id == kIdHilfe) {
        // Gap: no rule describes the help file, so Help only records its topic.
        TheDaten().m_nHilfeKontext = kHilfeKontextElem;
        return true;
    }
    return CSchuljKalender::BefehlAusfuehren(id);
}

void CSchuljKalenderElem::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kHintElementNeu) == 0) return;
    if (!m_OeffnerLebt.expired() && m_pOeffner != nullptr) {
        m_pElement = OeffnerElement();
        RahmenTitelSetzen();
    }
    NeuLaden();
}

void CSchuljKalenderElem::RahmenTitelSetzen()
{
    std::string titel = LinguaText(16314, 1) + " - " + LinguaText(6024, 1) + " ";
    if (m_pElement != nullptr) titel += ElementText(m_pElement, true, 0);
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(w)) {
            rahmen->setWindowTitle(QtText(titel));
            return;
        }
    }
}
