// The holidays pane of the school-year calendar.

#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/ui/ferienansicht.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

#include "base/meldung.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "calendar/fenster_ferien.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/schuljahr.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kSjFerAktion = 22;
constexpr int kSjFerRechtArt = 3;
constexpr int kSjFerMeldBenennen = 61205;

std::string SjFerDatum(const CDatum& datum, bool mitJahr)
{
    const CTagInfo info(datum.GetTag());
    char text[32];
    if (mitJahr) std::snprintf(text, sizeof text, "%d.%d.%d", info.m_nMonatsTag, info.m_nMonat, info.m_nJahr);
    else std::snprintf(text, sizeof text, "%d.%d.", info.m_nMonatsTag, info.m_nMonat);
    return text;
}

bool SjFerVorher(const CFerien* a, const CFerien* b) { return a->m_Von.GetTag() < b->m_Von.GetTag(); }

}  // namespace

CSchuljKalenderFerien::CSchuljKalenderFerien(QWidget* parent) : CSchuljKalender(parent)
{
    setObjectName(QStringLiteral("CSchuljKalenderFerien"));
    m_Kal.m_bFerienModus = true;
    auto* box = static_cast<QCheckBox*>(Steuerelement(kIdFeiertagBox));
    box->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    box->setTristate(false);
    connect(box, &QCheckBox::clicked, this, [this] { BefehlAusfuehren(kIdFeiertagBox); });
}

CSchuljKalenderFerien::~CSchuljKalenderFerien() { m_bZerstoert = true; }

void CSchuljKalenderFerien::OnInitialUpdate(CGru* /*gru*/, CMaske* oeffner)
{
    CSchuljKalender::OnInitialUpdate(nullptr, oeffner);
    Steuerelement(kIdInvertieren)->hide();
    const bool recht = CDbTabUser::HatRecht(kSjFerAktion, 0) != 0;
    Steuerelement(kIdUebernahme)->setVisible(recht);
    Steuerelement(kIdOk)->setVisible(recht);
    if (!recht) static_cast<QPushButton*>(Steuerelement(kIdAbbrechen))->setText(QtText(LinguaText(8030, 1)));
    FerienEinrichten();
    KalenderAufbauen();
    Layout();
    if (!m_Kal.m_AnsichtVon.IsEmpty()) Grid().Select(ZeileVonDatum(m_Kal.m_AnsichtVon), SpalteVonDatum(m_Kal.m_AnsichtVon));
    InfoZeileAktualisieren();
}

void CSchuljKalenderFerien::FerienEinrichten()
{
    m_Kal.m_bFerienModus = true;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    SetBereich(sj.m_Beginn, sj.m_Ende);
    BereicheLaden(nullptr);
}

void CSchuljKalenderFerien::BereicheLaden(CElement* /*element*/)
{
    const int erster = m_Kal.m_AnsichtVon.GetTag();
    const int letzter = m_Kal.m_AnsichtBis.GetTag();
    std::vector<CKalBereich> bereiche;
    for (const CFerien* f : m_aFerien) {
        if (f->m_strName == "." || f->IsGeloescht()) continue;
        CDatum von = f->m_Von;
        CDatum bis = f->m_Bis;
        if (bis.GetTag() < von.GetTag()) std::swap(von, bis);
        if (bis.GetTag() <= erster || von.GetTag() >= letzter) continue;
        bereiche.push_back({von, bis, f, 0});
    }
    // Holidays touching the first or last school day go with message 61111.
    m_Kal.Laden(m_Kal.m_AnsichtVon, m_Kal.m_AnsichtBis, std::move(bereiche));
}

void CSchuljKalenderFerien::NeuLaden()
{
    if (m_bWochenAnzeige) return;
    m_Kal.m_Von = m_Kal.m_AnsichtVon;
    m_Kal.m_Bis = m_Kal.m_AnsichtBis;
    BereicheLaden(nullptr);
    KalenderAufbauen();
}

void CSchuljKalenderFerien::LegendeAufbauen()
{
    CSchuljKalender::LegendeAufbauen();
    auto legende = [](const QString& text) { return QStringLiteral(" ") + text.leftJustified(18, QLatin1Char(' ')); };
    static_cast<QLabel*>(Steuerelement(kIdLegGruppe))->setText(legende(QtText(LinguaText(61103, 5))));
    static_cast<QLabel*>(Steuerelement(kIdLegLeer))->setText(legende(QtText(LinguaText(61103, 3))));
    Steuerelement(kIdLegAndereWoche)->hide();
    Steuerelement(kIdLegLeer)->hide();
    if (!m_bWochenAnzeige) Steuerelement(kIdFeiertagBox)->setEnabled(true);
}

void CSchuljKalenderFerien::MarkierungAnwenden(int zeile, int spalte)
{
    CSchuljKalender::MarkierungAnwenden(zeile, spalte);
    FerienAbgleichen();
}

// ---- the lists ---------------------------------------------------------------------

CFerien* CSchuljKalenderFerien::Eigene(const CFerien* ferien) const
{
    for (const auto& kopie : m_aFerienKopien)
        if (kopie.get() == ferien) return kopie.get();
    return nullptr;
}

CFerien* CSchuljKalenderFerien::NeueFerien(const CDatum& von, const CDatum& bis, bool feiertag)
{
    auto neu = std::make_unique<CFerien>();
    neu->m_Von = von;
    neu->m_Bis = bis;
    neu->m_nFlagF = feiertag ? 1 : 0;
    CFerien* zeiger = neu.get();
    m_aFerienKopien.push_back(std::move(neu));
    return zeiger;
}

void CSchuljKalenderFerien::Entfernen(const CFerien* ferien)
{
    std::erase(m_aFerien, ferien);
    std::erase(m_aFeiertage, ferien);
    const auto it = std::find_if(m_aFerienKopien.begin(), m_aFerienKopien.end(),
                                 [ferien](const auto& kopie) { return kopie.get() == ferien; });
    if (it == m_aFerienKopien.end()) return;
    m_aEntfernt.push_back(std::move(*it));
    m_aFerienKopien.erase(it);
}

void CSchuljKalenderFerien::ListenSortieren()
{
    std::stable_sort(m_aFerien.begin(), m_aFerien.end(), SjFerVorher);
    std::stable_sort(m_aFeiertage.begin(), m_aFeiertage.end(), SjFerVorher);
}

void CSchuljKalenderFerien::Melden(std::uint32_t hint)
{
    if (m_pDoc == nullptr) return;
    m_pDoc->SetModifiedFlag();
    m_pDoc->UpdateAllViews(this, hint);
}

std::vector<const CFerien*> CSchuljKalenderFerien::FerienSammeln() const
{
    std::vector<const CFerien*> alle = m_aFerien;
    alle.insert(alle.end(), m_aFeiertage.begin(), m_aFeiertage.end());
    std::stable_sort(alle.begin(), alle.end(), SjFerVorher);
    return alle;
}

void CSchuljKalenderFerien::FerienEntfernen(const CFerien* ferien) { Entfernen(ferien); }

void CSchuljKalenderFerien::FerienAnhaengen(std::unique_ptr<CFerien> ferien)
{
    if (ferien == nullptr) return;
    m_aFerien.push_back(ferien.get());
    m_aFerienKopien.push_back(std::move(ferien));
    ListenSortieren();
}

void CSchuljKalenderFerien::FerienNeuKopieren()
{
    for (auto& kopie : m_aFerienKopien) m_aEntfernt.push_back(std::move(kopie));
    m_aFerienKopien.clear();
    FerienKopieren();
}

std::string CSchuljKalenderFerien::FerienName() const
{
    const std::string stamm = LinguaText(61103, 3);
    for (int n = 1;; ++n) {
        const std::string name = stamm + std::to_string(n);
        const bool vergeben = std::any_of(m_aFerien.begin(), m_aFerien.end(),
                                          [&name](const CFerien* f) { return f->m_strName == name; });
        if (!vergeben) return name;
    }
}

std::string CSchuljKalenderFerien::FerienLangname(const CFerien& ferien)
{
    return SjFerDatum(ferien.m_Von, true) + "-" + SjFerDatum(ferien.m_Bis, true);
}

void CSchuljKalenderFerien::FerienAbgleichen()
{
    const std::vector<const CFerien*> liste = m_aFerien;
    for (const CFerien* f : liste) {
        const int index = m_Kal.BereichMitElement(f);
        if (index < 0) {
            Entfernen(f);
            continue;
        }
        CFerien* eigene = Eigene(f);
        const CKalBereich& b = m_Kal.Bereiche()[static_cast<std::size_t>(index)];
        if (eigene != nullptr) {
            eigene->m_Von = b.m_Von;
            eigene->m_Bis = b.m_Bis;
        }
    }
    std::vector<CKalBereich> bereiche = m_Kal.Bereiche();
    bool neue = false;
    for (CKalBereich& b : bereiche) {
        if (b.m_pElement != nullptr) continue;
        CFerien* f = NeueFerien(b.m_Von, b.m_Bis, false);
        f->m_strName = FerienName();
        f->m_strLangname = FerienLangname(*f);
        m_aFerien.push_back(f);
        b.m_pElement = f;
        neue = true;
    }
    if (neue) m_Kal.Laden(m_Kal.m_Von, m_Kal.m_Bis, std::move(bereiche));
    ListenSortieren();
    Melden(kHintFerien);
}

void CSchuljKalenderFerien::FeiertagUmschalten()
{
    if (CDbTabUser::CheckEdit(nullptr, kSjFerRechtArt, 0, 2) == 0) return;
    const CDatum d = DatumVonZelle(Grid().GetRow(), Grid().GetCol());
    if (d.IsEmpty()) return;
    const bool an = static_cast<QCheckBox*>(Steuerelement(kIdFeiertagBox))->isChecked();
    if (an) {
        CFerien* f = nullptr;
        const int eintag = m_Kal.BereichEinTag(d);
        if (eintag >= 0) {
            // A one-day holiday becomes the public holiday.
            const CKalBereich& b = m_Kal.Bereiche()[static_cast<std::size_t>(eintag)];
            f = Eigene(dynamic_cast<const CFerien*>(b.m_pElement));
            std::erase(m_aFerien, f);
            m_Kal.UnterbrechungKuerzen(d, d);
        } else {
            const auto alt = std::find_if(m_aFerien.begin(), m_aFerien.end(), [&d](const CFerien* e) {
                return e->m_Von.GetTag() == d.GetTag() && e->m_Bis.GetTag() == d.GetTag();
            });
            if (alt != m_aFerien.end()) Entfernen(*alt);
        }
        if (f == nullptr) f = NeueFerien(d, d, true);
        f->m_Von = d;
        f->m_Bis = d;
        f->m_strName = SjFerDatum(d, false);
        f->m_strLangname = SjFerDatum(d, true);
        f->m_nFlagF = 1;
        m_aFeiertage.push_back(f);
        ListenSortieren();
    } else {
        const auto it = std::find_if(m_aFeiertage.begin(), m_aFeiertage.end(),
                                     [&d](const CFerien* e) { return e->m_Von.GetTag() == d.GetTag(); });
        if (it != m_aFeiertage.end()) Entfernen(*it);
    }
    KalenderAufbauen();
    InfoZeileAktualisieren();
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintFerien);
}

void CSchuljKalenderFerien::FerienBenennen(int zeile, int spalte)
{
    const CDatum d = DatumVonZelle(zeile, spalte);
    CFerien* f = nullptr;
    int bereich = -1;
    if (!d.IsEmpty()) {
        const auto feiertag = std::find_if(m_aFeiertage.begin(), m_aFeiertage.end(), [&d](const CFerien* e) {
            return e->m_Von.GetTag() == d.GetTag() && e->m_Bis.GetTag() == d.GetTag();
        });
        if (feiertag != m_aFeiertage.end()) f = Eigene(*feiertag);
        else bereich = m_Kal.BereichMitTag(d);
    }
    if (f == nullptr && bereich < 0) {
        ShowMeldung(kSjFerMeldBenennen);
        return;
    }
    bool neu = false;
    if (f == nullptr) {
        const CKalBereich& b = m_Kal.Bereiche()[static_cast<std::size_t>(bereich)];
        f = Eigene(dynamic_cast<const CFerien*>(b.m_pElement));
        if (f == nullptr) {
            f = NeueFerien(b.m_Von, b.m_Bis, false);
            f->m_strName = FerienName();
            f->m_strLangname = FerienLangname(*f);
            neu = true;
        }
    }
    // The short-name dialog (2024) with its own caption.
    CKurznameDlg dlg(this, std::string());
    dlg.m_strKurzname = f->m_strName;
    dlg.m_strLangname = f->m_strLangname;
    const bool ok = m_fnNamenDlg ? m_fnNamenDlg(dlg) : dlg.exec() == QDialog::Accepted;
    if (ok) {
        f->m_strName = dlg.m_strKurzname;
        f->m_strLangname = dlg.m_strLangname;
    }
    if (neu) {
        // The range gets its holiday, named or not.
        m_aFerien.push_back(f);
        std::vector<CKalBereich> bereiche = m_Kal.Bereiche();
        bereiche[static_cast<std::size_t>(bereich)].m_pElement = f;
        m_Kal.Laden(m_Kal.m_Von, m_Kal.m_Bis, std::move(bereiche));
        ListenSortieren();
    }
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintFerien);
}

void CSchuljKalenderFerien::contextMenuEvent(QContextMenuEvent* ereignis)
{
    const QPoint p = Grid().mapFrom(this, ereignis->pos());
    if (!Grid().rect().contains(p)) return;
    FerienBenennen(Grid().GetMouseRow(), Grid().GetMouseCol());
}

// ---- take-over, OK, cancel -------------------------------------------------------

bool CSchuljKalenderFerien::UebernahmeFerien()
{
    // A refused database action writes nothing.
    const CDbAktionsKlammer aktion(kSjFerAktion);
    if (!aktion.Erlaubt()) return false;
    CElListe& liste = TheFerienListe();
    liste.DeleteAll();
    for (const CFerien* f : m_aFerien) {
        if (f->IsGeloescht()) continue;
        auto kopie = std::make_unique<CFerien>();
        kopie->CopyFerien(*f);
        liste.Add(std::move(kopie));
    }
    for (const CFerien* f : m_aFeiertage) {
        auto kopie = std::make_unique<CFerien>();
        kopie->CopyFerien(*f);
        liste.Add(std::move(kopie));
    }
    TheFerienFenster().SetCloseGuard(1);
    TheDaten().KalenderGeaendert();
    TheKalender().Normalize();
    TheKalender().UpdateTagFlags();
    TheSchuljahr().BuildKalender();
    TheFerienFenster().SetCloseGuard(0);
    if (m_bWochenAnzeige) {
        KalenderAufbauen();
        InfoZeileAktualisieren();
    }
    Melden(kHintFerienUebernommen);
    return true;
}

void CSchuljKalenderFerien::Abbrechen()
{
    if (m_pListe != nullptr) m_pListe->SetSchliessen();
    CSchuljKalender::Abbrechen();
}

void CSchuljKalenderFerien::OkUebernahme()
{
    if (CDbTabUser::HatRecht(kSjFerAktion, 0) != 0) {
        // A refused take-over keeps the window open with the edits.
        if (!UebernahmeFerien()) return;
    }
    if (m_bZerstoert) return;
    if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag();
    if (m_pListe != nullptr) m_pListe->SetSchliessen();
    CSchuljKalender::Abbrechen();
}

bool CSchuljKalenderFerien::BefehlAusfuehren(int id)
{
    switch (id) {
    case kIdUebernahme: UebernahmeFerien(); return true;
    case kIdOk: OkUebernahme(); return true;
    case kIdAbbrechen: Abbrechen(); return true;
    case kIdFeiertagBox: FeiertagUmschalten(); return true;
    case kIdHilfe: TheDaten().m_nHilfeKontext = kHilfeKontextFerien; return true;
    case kIdInvertieren:
    case kIdKopieren:
    case kIdEinfuegen: return true;
    default: break;
    }
    if (id >= kIdErstesElement && id <= kIdVorigesElement) return true;
    return CSchuljKalender::BefehlAusfuehren(id);
}

void CSchuljKalenderFerien::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || (hint & kHintFerien) == 0 || (hint & kHintFerienUebernommen) == kHintFerienUebernommen) return;
    NeuLaden();
}
