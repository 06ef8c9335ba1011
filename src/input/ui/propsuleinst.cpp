#include "input/ui/propsuleinst.h"

#include <string>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/werteinstellungen.h"
#include "base/werttext.h"
#include "input/erfregeln.h"
#include "input/ui/erfhilfe.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"

namespace {

constexpr int kHintWerte = 0x80;  // the views recompute their values

void SetzeBit(std::uint8_t& byte, std::uint8_t bit, bool an)
{
    byte = static_cast<std::uint8_t>(an ? byte | bit : byte & ~bit);
}

}  // namespace

QCheckBox* CPropSulEinst::AddCheck(int id, int zeile)
{
    auto* box = new QCheckBox(QtLinguaText(16522, zeile), this);
    box->setObjectName(QString::number(id));
    return box;
}

CPropSulEinst::CPropSulEinst(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Wertrechnung"));
    auto* raster = new QGridLayout(this);
    auto* faktoren = new QGroupBox(QtLinguaText(16522, 1), this);
    faktoren->setObjectName(QStringLiteral("12657"));
    auto* faktorSpalte = new QVBoxLayout(faktoren);
    m_pOhneFach = AddCheck(12847, 2);
    m_pOhneLehrer = AddCheck(12848, 3);
    m_pOhneKlasse = AddCheck(12849, 4);
    for (QCheckBox* box : {m_pOhneFach, m_pOhneLehrer, m_pOhneKlasse}) {
        box->setParent(faktoren);
        faktorSpalte->addWidget(box);
    }
    auto* rechnung = new QGroupBox(QtLinguaText(16522, 1), this);
    rechnung->setObjectName(QStringLiteral("12852"));
    auto* rechnungRaster = new QGridLayout(rechnung);
    m_pJahreswerte = AddCheck(12850, 5);
    m_pSchultage = AddCheck(12851, 6);
    m_pEinzeltage = AddCheck(13190, 8);
    auto* faktorLabel = new QLabel(QtLinguaText(16522, 7), rechnung);
    faktorLabel->setObjectName(QStringLiteral("12659"));
    m_pFaktor = new QLineEdit(rechnung);
    m_pFaktor->setObjectName(QStringLiteral("12658"));
    auto* dezimalLabel = new QLabel(QtLinguaText(6524, 1), rechnung);
    dezimalLabel->setObjectName(QStringLiteral("13031"));
    m_pDezimalen = new QSpinBox(rechnung);
    m_pDezimalen->setObjectName(QStringLiteral("13030"));
    m_pDezimalen->setRange(0, 3);
    int zeile = 0;
    for (QCheckBox* box : {m_pJahreswerte, m_pSchultage, m_pEinzeltage}) {
        box->setParent(rechnung);
        rechnungRaster->addWidget(box, zeile++, 0, 1, 2);
    }
    rechnungRaster->addWidget(faktorLabel, zeile, 0);
    rechnungRaster->addWidget(m_pFaktor, zeile++, 1);
    rechnungRaster->addWidget(dezimalLabel, zeile, 0);
    rechnungRaster->addWidget(m_pDezimalen, zeile, 1);
    raster->addWidget(faktoren, 0, 0);
    raster->addWidget(rechnung, 1, 0);
    raster->setRowStretch(2, 1);
    // A school of type 1 always counts the factors: the settings lose the
    // choice at once, whatever becomes of the sheet.
    if (TheDaten().GetSchulart() == 1) {
        m_pSchultage->hide();
        m_pEinzeltage->hide();
        for (QCheckBox* box : {m_pOhneFach, m_pOhneLehrer, m_pOhneKlasse}) box->setEnabled(false);
        WertEinstellungen einstellungen = GetWertEinstellungen();
        SetzeBit(einstellungen.m_nFlags, WertEinstellungen::kOhneFaktoren, false);
        SetWertEinstellungen(einstellungen);
    }
    Laden();
}

void CPropSulEinst::Laden()
{
    const WertEinstellungen& e = GetWertEinstellungen();
    m_pOhneFach->setChecked(e.Hat(WertEinstellungen::kOhneFachFaktor));
    m_pOhneKlasse->setChecked(e.Hat(WertEinstellungen::kOhneKlassenFaktor));
    m_pOhneLehrer->setChecked(e.Hat(WertEinstellungen::kOhneLehrerFaktor));
    m_pSchultage->setChecked(e.Hat(WertEinstellungen::kNurSchultage));
    m_pJahreswerte->setChecked(e.Hat(WertEinstellungen::kJahreswerte));
    m_pFaktor->setText(QtText(WertText(e.m_nFaktor, 2)));
    m_pDezimalen->setValue(e.m_nDezimalstellen);
    m_pEinzeltage->setChecked(e.m_nJahresWochenModus == WertEinstellungen::kWochenAusEinzeltagen);
}

void CPropSulEinst::StoreSettings()
{
    WertEinstellungen e = GetWertEinstellungen();
    SetzeBit(e.m_nFlags, WertEinstellungen::kOhneFachFaktor, m_pOhneFach->isChecked());
    SetzeBit(e.m_nFlags, WertEinstellungen::kOhneKlassenFaktor, m_pOhneKlasse->isChecked());
    SetzeBit(e.m_nFlags, WertEinstellungen::kOhneLehrerFaktor, m_pOhneLehrer->isChecked());
    SetzeBit(e.m_nFlags, WertEinstellungen::kNurSchultage, m_pSchultage->isChecked());
    SetzeBit(e.m_nFlags, WertEinstellungen::kJahreswerte, m_pJahreswerte->isChecked());
    // A blank factor is 1; so is a factor of 0.
    const int faktor = ParseFixed5(m_pFaktor->text().toStdString());
    e.m_nFaktor = faktor == 0 ? WertEinstellungen::kFaktorEins : faktor;
    e.m_nDezimalstellen = static_cast<std::uint8_t>(m_pDezimalen->value());
    e.m_nJahresWochenModus = m_pEinzeltage->isChecked() ? WertEinstellungen::kWochenAusEinzeltagen
                                                        : WertEinstellungen::kWochenAusSchulwochen;
    SetWertEinstellungen(e);
    MarkDokumentGeaendert();
    TheDaten().UpdateAllViews(kHintWerte);
}

namespace {
constexpr int kSulEinstVorlage = 2011;
constexpr int kSulEinstHilfeControls[] = {12658};
}  // namespace

void CPropSulEinst::keyPressEvent(QKeyEvent* ereignis)
{
    const auto thema = [](int control) { return ErfSeitenHilfe(kSulEinstVorlage, kSulEinstHilfeControls, control); };
    if (!ErfHilfeTaste(*this, *ereignis, thema)) QWidget::keyPressEvent(ereignis);
}
