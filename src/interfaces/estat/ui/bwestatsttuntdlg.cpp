#include "interfaces/estat/ui/bwestatsttuntdlg.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/rechtecktext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"
#include "input/sttestatdienst.h"
#include "interfaces/estat/estatgruppen.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatsttunt.h"
#include "interfaces/estat/imexestat.h"
#include "model/kla.h"
#include "model/sttafel.h"
#include "model/sttfach.h"

namespace bwestatsttuntdlg {
namespace {

constexpr const char* kSektion = "BWESTATSTTUNTDLG";
constexpr const char* kSchluessel = "WinSize";
constexpr int kAnsichten = 3;  // the views file
// Line 1 the refusal of courses (students dialog), 2 to 6 the sums'
// headings, 7 the title.
constexpr int kTexte = 90278;
constexpr int kTitelZeile = 7;
constexpr int kSummenOben = 26;
constexpr int kSummenHoehe = 48;
constexpr int kRand = 5;

// The detail columns' headings: subject, lesson, teacher, class, weekly
// hours, value, weeks.
std::vector<std::string> DetailKoepfe()
{
    return {LinguaText(6023, 2), LinguaText(6024, 2), LinguaText(6021, 2), LinguaText(6020, 2),
            LinguaText(1000, 2), LinguaText(11057, 2), LinguaText(6048, 6)};
}

CVSFlexGridEx* Gitter(QWidget* eltern, int id)
{
    auto* grid = new CVSFlexGridEx(eltern);
    grid->setObjectName(QString::number(id));
    grid->InitStandardStyle();
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    return grid;
}

QPushButton* Knopf(QWidget* eltern, int text, const char* name)
{
    auto* knopf = new QPushButton(QtText(LinguaText(text, 1)), eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    return knopf;
}

}  // namespace
}  // namespace bwestatsttuntdlg

CBwEStatSttUntDlg::CBwEStatSttUntDlg(int jahresWochen, QWidget* parent)
    : QDialog(parent), m_nJahresWochen(jahresWochen), m_pGruppen(std::make_unique<CEStatKlassen>(std::vector<CKla*>{}))
{
    using namespace bwestatsttuntdlg;
    setWindowTitle(QtText(LinguaText(kTexte, kTitelZeile)));
    m_pFach = new QLabel(this);
    m_pFach->setObjectName(QString::number(kFachId));
    m_pSummen = Gitter(this, kSummenId);
    m_pDetails = Gitter(this, kDetailsId);
    m_pDetails->SetAllowUserResizing(1);
    m_pOk = Knopf(this, 9002, "ok");
    m_pAbbrechen = Knopf(this, 9001, "abbrechen");
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

CBwEStatSttUntDlg::~CBwEStatSttUntDlg() = default;

void CBwEStatSttUntDlg::SetZeile(CSttFach& zeile, CKla& kla)
{
    m_pZeile = &zeile;
    m_pGruppen = std::make_unique<CEStatKlassen>(std::vector<CKla*>{&kla});
    EStatSttUntSammeln(zeile, kla, *m_pGruppen);
}

void CBwEStatSttUntDlg::Einrichten(bool standardRechteck)
{
    using namespace bwestatsttuntdlg;
    Anzeigen();
    CRect rechteck{200, 200, 600, 500};
    if (const CHApp* app = CHApp::Get(); app != nullptr && !standardRechteck) {
        RectFromText(app->GetSettingString(kSektion, kSchluessel, "", kAnsichten), rechteck);
    }
    setGeometry(rechteck.left, rechteck.top, std::max(rechteck.right - rechteck.left, 0),
                std::max(rechteck.bottom - rechteck.top, 0));
    m_bEingerichtet = true;
}

void CBwEStatSttUntDlg::Anzeigen()
{
    using namespace bwestatsttuntdlg;
    if (m_pZeile == nullptr) return;
    const SEStatSttUntAnzeige anzeige = EStatSttUntAnzeigen(*m_pZeile, *m_pGruppen, m_nJahresWochen);
    m_pFach->setText(QtText(anzeige.fach));

    CVSFlexGridEx& d = *m_pDetails;
    const std::vector<std::string> koepfe = DetailKoepfe();
    d.SetRedraw(0);
    d.SetCols(static_cast<int>(koepfe.size()));
    d.SetRows(1 + static_cast<int>(anzeige.zeilen.size()));
    for (std::size_t s = 0; s < koepfe.size(); ++s) d.SetTextMatrix(0, static_cast<int>(s), koepfe[s]);
    for (std::size_t z = 0; z < anzeige.zeilen.size(); ++z) {
        for (std::size_t s = 0; s < koepfe.size(); ++s) {
            d.SetTextMatrix(static_cast<int>(z) + 1, static_cast<int>(s), anzeige.zeilen[z].spalten[s]);
        }
    }
    d.AutoSize(0, d.GetCols() - 1);
    d.SetRedraw(1);

    CVSFlexGridEx& s = *m_pSummen;
    s.SetRedraw(0);
    s.SetCols(static_cast<int>(anzeige.summen.size()));
    s.SetRows(2);
    for (std::size_t i = 0; i < anzeige.summen.size(); ++i) {
        s.SetTextMatrix(0, static_cast<int>(i), LinguaText(kTexte, static_cast<int>(i) + 2));
        s.SetTextMatrix(1, static_cast<int>(i), anzeige.summen[i]);
    }
    s.AutoSize(0, s.GetCols() - 1);
    s.SetRedraw(1);
}

void CBwEStatSttUntDlg::resizeEvent(QResizeEvent* ereignis)
{
    using namespace bwestatsttuntdlg;
    QDialog::resizeEvent(ereignis);
    const int cx = width();
    const int cy = height();
    m_pFach->setGeometry(kRand, 4, std::max(cx - 2 * kRand, 0), m_pFach->sizeHint().height());
    m_pSummen->setGeometry(kRand, kSummenOben, std::max(cx - 2 * kRand, 0), kSummenHoehe);
    const int obenDetails = kSummenOben + kSummenHoehe + kRand;
    m_pDetails->setGeometry(kRand, obenDetails, std::max(cx - 2 * kRand, 0), std::max(cy - 40 - obenDetails, 0));
    const QSize knopf = m_pOk->sizeHint().expandedTo(m_pAbbrechen->sizeHint());
    const int y = cy - 8 - knopf.height();
    m_pOk->setGeometry(cx / 2 - knopf.width() - kRand, y, knopf.width(), knopf.height());
    m_pAbbrechen->setGeometry(cx / 2 + kRand, y, knopf.width(), knopf.height());
}

void CBwEStatSttUntDlg::done(int ergebnis)
{
    using namespace bwestatsttuntdlg;
    if (const CHApp* app = CHApp::Get(); app != nullptr && m_bEingerichtet) {
        const QRect lage = normalGeometry().isValid() ? normalGeometry() : geometry();
        app->WriteSettingString(kSektion, kSchluessel,
                                RectText({lage.left(), lage.top(), lage.right() + 1, lage.bottom() + 1}), kAnsichten);
    }
    QDialog::done(ergebnis);
}

void EStatSttUntAnmelden()
{
    SetSttUntOeffner([](ISttEStatAnsicht& ansicht, CSttFach& zeile, CStTafel& tafel, bool standardRechteck) {
        CKla* kla = FindKlasseZuStundentafel(&tafel);
        if (kla == nullptr) return;
        CBwEStatSttUntDlg dialog(EStatJahresWochen(GetEStatDatenOrdner()), dynamic_cast<QWidget*>(&ansicht));
        dialog.SetZeile(zeile, *kla);
        dialog.Einrichten(standardRechteck);
        dialog.exec();
    });
}
