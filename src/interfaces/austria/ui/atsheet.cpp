#include "interfaces/austria/ui/atsheet.h"

#include <algorithm>

#include <QPushButton>
#include <QTabWidget>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

constexpr int kKnopfRand = 10;
constexpr int kMindestBreite = 350;
constexpr int kReiterRechts = 15;
constexpr int kKnopfAbstand = 8;

}  // namespace

SATKnopfLage ATKnoepfeLegen(int rechterRand, int schliessenX, int hilfeX, int hilfeBreite)
{
    int verschiebung = rechterRand - kKnopfRand - (hilfeX + hilfeBreite);
    if (schliessenX + verschiebung < kKnopfRand) verschiebung = kKnopfRand - schliessenX;
    return {schliessenX + verschiebung, hilfeX + verschiebung};
}

int ATReiterBreite(int clientBreite, int reiterLinks) { return std::max(clientBreite, kMindestBreite) - kReiterRechts - reiterLinks; }

CATSheet::CATSheet(QWidget* parent)
    : QWidget(parent), m_pReiter(new QTabWidget(this)), m_pSchliessen(new QPushButton(QtText(LinguaText(8029, 1)), this)),
      m_pHilfe(new QPushButton(QtText(LinguaText(8083, 1)), this))
{
    m_pReiter->setObjectName(QStringLiteral("seiten"));
    m_pReiter->setUsesScrollButtons(false);
    m_pReiter->move(kReiterRand, kReiterRand);
    m_pSchliessen->setObjectName(QString::number(kSchliessenId));
    m_pHilfe->setObjectName(QString::number(kHilfeId));
    connect(m_pSchliessen, &QPushButton::clicked, this, [this] {
        if (m_fnSchliessen) m_fnSchliessen();
    });
    connect(m_pHilfe, &QPushButton::clicked, this, [this] {
        if (m_fnHilfeKontext) m_nHilfeKontext = m_fnHilfeKontext();
    });
}

void CATSheet::AddPage(QWidget* seite, const std::string& titel) { m_pReiter->addTab(seite, QtText(titel)); }

QSize CATSheet::sizeHint() const
{
    const QSize reiter = m_pReiter->sizeHint();
    const int knoepfe = std::max(m_pSchliessen->sizeHint().height(), m_pHilfe->sizeHint().height());
    return {reiter.width() + kReiterRand + kReiterRechts, kReiterRand + reiter.height() + 2 * kKnopfAbstand + knoepfe};
}

void LayoutButtons(CATSheet& sheet, int rechterRand)
{
    QPushButton& schliessen = sheet.SchliessenKnopf();
    QPushButton& hilfe = sheet.HilfeKnopf();
    const SATKnopfLage lage = ATKnoepfeLegen(rechterRand, schliessen.x(), hilfe.x(), hilfe.width());
    schliessen.move(lage.schliessenX, schliessen.y());
    hilfe.move(lage.hilfeX, hilfe.y());
}

void LayoutSheet(CATSheet& sheet)
{
    QWidget* eltern = sheet.parentWidget();
    if (eltern == nullptr) return;
    const QRect client = eltern->rect();
    sheet.setGeometry(client);
    QPushButton& schliessen = sheet.SchliessenKnopf();
    QPushButton& hilfe = sheet.HilfeKnopf();
    schliessen.resize(schliessen.sizeHint());
    hilfe.resize(hilfe.sizeHint());
    const int knopfHoehe = std::max(schliessen.height(), hilfe.height());
    QTabWidget& reiter = sheet.Reiter();
    const int hoehe = std::max(client.height() - reiter.y() - 2 * kKnopfAbstand - knopfHoehe, reiter.minimumSizeHint().height());
    reiter.setGeometry(reiter.x(), reiter.y(), ATReiterBreite(client.width(), reiter.x()), hoehe);
    const int knopfY = reiter.y() + hoehe + kKnopfAbstand;
    // The two buttons side by side; LayoutButtons moves them to the right.
    schliessen.move(0, knopfY);
    hilfe.move(schliessen.width() + kKnopfAbstand, knopfY);
    LayoutButtons(sheet, client.width());
}
