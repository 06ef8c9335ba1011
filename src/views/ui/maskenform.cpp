#include "views/ui/maskenform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "timetable/stp.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/ui/maskengrid.h"

using namespace masktyp;

namespace {

// The text of a filter entry.
std::string MfArtText(char art)
{
    switch (art) {
    case 'K': return LinguaText(6020, 1);
    case 'L': return LinguaText(6021, 1);
    case 'F': return LinguaText(6023, 1);
    case 'R': return LinguaText(6022, 1);
    case 'T': return LinguaText(6019, 1);
    default: return LinguaText(6029, 1);
    }
}

}  // namespace

CMaskenForm::CMaskenForm(QWidget* parent) : QWidget(parent)
{
    auto* zeile = new QHBoxLayout(this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("12105"));
    m_pLangname = new QLabel(this);
    m_pLangname->setObjectName(QStringLiteral("12163"));
    m_pArten = new QComboBox(this);
    m_pArten->setObjectName(QStringLiteral("12853"));
    m_pHilfe = new QPushButton(QStringLiteral("?"), this);
    m_pHilfe->setObjectName(QStringLiteral("12158"));
    zeile->addWidget(m_pName);
    zeile->addWidget(m_pLangname, 1);
    zeile->addWidget(m_pArten);
    zeile->addWidget(m_pHilfe);
    connect(m_pArten, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_bFuellen) OnArtGewaehlt(index);
    });
    connect(m_pHilfe, &QPushButton::clicked, this, &CMaskenForm::OnHilfe);
    // A name typed and confirmed makes the listed view of that name current.
    connect(m_pName, &QLineEdit::returnPressed, this, [this] {
        if (m_pGrid != nullptr) m_pGrid->NameGewaehlt(m_pName->text().toStdString());
    });
}

std::vector<char> CMaskenForm::ArtEintraege(std::uint16_t listenTyp)
{
    if (listenTyp == kMs) return {0, 'K', 'L', 'F', 'R', 'T'};
    if (listenTyp == kSd) return {0, 'K', 'L', 'F', 'R'};
    if (listenTyp == kVt) return {0, 'K', 'L'};
    return {0, 'K', 'L', 'F'};
}

void CMaskenForm::ArtenFuellen(std::uint16_t listenTyp)
{
    m_bFuellen = true;
    m_aArten = ArtEintraege(listenTyp);
    m_pArten->clear();
    for (const char art : m_aArten) m_pArten->addItem(QtText(MfArtText(art)));
    const char filter = TheAnsichtenVerw().m_cArtFilter;
    int index = 0;
    for (std::size_t i = 0; i < m_aArten.size(); ++i) {
        if (m_aArten[i] == filter) index = static_cast<int>(i);
    }
    m_pArten->setCurrentIndex(index);
    m_bFuellen = false;
}

void CMaskenForm::OnArtGewaehlt(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_aArten.size()) return;
    TheAnsichtenVerw().m_cArtFilter = m_aArten[static_cast<std::size_t>(index)];
    if (m_pGrid != nullptr) m_pGrid->Refresh();
}

void CMaskenForm::Aktualisieren()
{
    std::string name;
    std::string langname;
    if (m_pGrid != nullptr && m_pGrid->IstFormatListe()) {
        if (const auto* stp = dynamic_cast<const CStp*>(TheDaten().m_pAktStp)) {
            name = stp->m_strName;
            langname = stp->m_strLangname;
        }
    } else if (const CMask0* maske = TheAnsichtenVerw().GetAktMaske()) {
        name = maske->m_strName;
        langname = maske->m_strLangName;
    }
    m_pName->setText(QtText(name));
    m_pLangname->setText(QtText(langname));
}

void CMaskenForm::OnHilfe()
{
    // Gap: no rule describes a help viewer; the topic is only recorded.
    const bool formate = m_pGrid != nullptr && m_pGrid->IstFormatListe();
    TheDaten().m_nHilfeKontext = formate ? 95552 : 95546;
}
