#include "settings/ui/stpseite_pphtml.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "settings/stpseite_html.h"
#include "settings/ui/ppvtr_hilfe.h"

namespace {

template <typename T>
T* HtmlSeitenFeld(QWidget* parent, int id, const QString& text)
{
    auto* feld = new T(text, parent);
    feld->setObjectName(QString::number(id));
    return feld;
}

// Message 40349 line 1: the tag holds characters it may not.
constexpr int kHtmlUngueltigeZeichen = -(40349 * 100 + 1);

}  // namespace

CPPHtml::CPPHtml(QWidget* parent) : CDlgPropertyPage(parent)
{
    setWindowTitle(QStringLiteral("HTML"));
    const htmlseite::CHtmlWerte werte = htmlseite::CHtmlWerte::Laden();
    auto* layout = new QVBoxLayout(this);

    auto* navigation = HtmlSeitenFeld<QGroupBox>(this, 16510, QtLinguaText(40065, 1));
    auto* navLayout = new QVBoxLayout(navigation);
    m_pOben = HtmlSeitenFeld<QCheckBox>(navigation, kIdOben, QtLinguaText(40065, 2));
    m_pUnten = HtmlSeitenFeld<QCheckBox>(navigation, kIdUnten, QtLinguaText(40065, 3));
    m_pOben->setChecked((werte.nNavigation & htmlseite::kNavOben) != 0);
    m_pUnten->setChecked((werte.nNavigation & htmlseite::kNavUnten) != 0);
    navLayout->addWidget(m_pOben);
    navLayout->addWidget(m_pUnten);
    layout->addWidget(navigation);

    auto* plaene = HtmlSeitenFeld<QGroupBox>(this, 16647, QtLinguaText(40347, 3));
    auto* raster = new QGridLayout(plaene);
    m_pBody = HtmlSeitenFeld<QLineEdit>(plaene, kIdBody, QtText(werte.strBody));
    m_pTabelle = HtmlSeitenFeld<QLineEdit>(plaene, kIdTabelle, QtText(werte.strTabelle));
    auto* bodyLabel = HtmlSeitenFeld<QLabel>(plaene, 16618, QtLinguaText(40347, 1));
    auto* tabelleLabel = HtmlSeitenFeld<QLabel>(plaene, 16619, QtLinguaText(40347, 2));
    bodyLabel->setTextFormat(Qt::PlainText);
    tabelleLabel->setTextFormat(Qt::PlainText);
    bodyLabel->setBuddy(m_pBody);
    tabelleLabel->setBuddy(m_pTabelle);
    raster->addWidget(bodyLabel, 0, 0);
    raster->addWidget(m_pBody, 0, 1);
    raster->addWidget(tabelleLabel, 1, 0);
    raster->addWidget(m_pTabelle, 1, 1);

    auto* fuss = HtmlSeitenFeld<QGroupBox>(plaene, 16680, QtLinguaText(40352, 1));
    auto* fussLayout = new QVBoxLayout(fuss);
    for (std::size_t i = 0; i < m_apFuss.size(); ++i) {
        m_apFuss[i] = HtmlSeitenFeld<QRadioButton>(fuss, kIdFuss[i], QtLinguaText(40352, static_cast<int>(i) + 2));
        m_apFuss[i]->setChecked(werte.nFusszeile == static_cast<int>(i) + 1);
        fussLayout->addWidget(m_apFuss[i]);
    }
    raster->addWidget(fuss, 2, 0, 1, 2);
    layout->addWidget(plaene);
    layout->addStretch();
}

bool CPPHtml::Anwenden()
{
    for (QLineEdit* edit : {m_pBody, m_pTabelle}) {
        if (htmlseite::AttributGueltig(edit->text().toStdString())) continue;
        ShowMeldung(kHtmlUngueltigeZeichen, {}, 0, {}, 0, MB_OK | MB_ICONWARNING);
        edit->setFocus();
        return false;
    }
    Speichern();
    return true;
}

void CPPHtml::Speichern()
{
    htmlseite::CHtmlWerte werte = htmlseite::CHtmlWerte::Laden();
    werte.strBody = m_pBody->text().toStdString();
    werte.strTabelle = m_pTabelle->text().toStdString();
    werte.nNavigation = (m_pOben->isChecked() ? htmlseite::kNavOben : 0) | (m_pUnten->isChecked() ? htmlseite::kNavUnten : 0);
    for (std::size_t i = 0; i < m_apFuss.size(); ++i) {
        if (m_apFuss[i]->isChecked()) werte.nFusszeile = static_cast<int>(i) + 1;
    }
    werte.Speichern();
}
