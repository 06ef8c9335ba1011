#include "input/ui/propuntstatistik.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "base/textrand.h"
#include "base/ui/qttext.h"
#include "model/feld.h"
#include "model/landregeln.h"
#include "model/unt.h"
#include "views/maskeunt.h"

namespace {

constexpr int kArt = 18437;
constexpr int kTyp = 18438;
constexpr int kGrund = 18439;

QString CodeText(char code, std::string_view text)
{
    return QtText(std::string(1, code) + "   " + std::string(text));
}

int Kategorie(std::string_view typ) { return typ == "k" ? 1 : typ == "z" ? 2 : 0; }

// The entry that carries the list index; -1 for none.
int EintragMit(const QComboBox& box, int listenIndex)
{
    return listenIndex < 0 ? -1 : box.findData(listenIndex);
}

}  // namespace

CPropUntStatistik::CPropUntStatistik(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, kUnterricht, QStringLiteral("Statistik"), parent)
{
    auto* raster = new QGridLayout(this);
    const auto box = [this, raster](int id, int labelId, int text, int zeile) {
        QLabel* label = AddLabel(labelId, text, 1);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::number(id));
        label->setBuddy(combo);
        raster->addWidget(label, zeile, 0);
        raster->addWidget(combo, zeile, 1);
        return combo;
    };
    m_pArt = box(kArt, 18440, 61721, 0);
    m_pTyp = box(kTyp, 18441, 61722, 1);
    m_pGrund = box(kGrund, 18442, 61723, 2);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(3, 1);
    if (umfeld.land == "DE" && umfeld.bundesland == "MEVO") {
        for (const int id : {kTyp, 18441, kGrund, 18442}) findChild<QWidget*>(QString::number(id))->hide();
    }
    for (int i = 0; i < RegionalGetUntArtAnz(); ++i) {
        if (const CUntCodeZeile* zeile = RegionalGetUntArt(i)) m_pArt->addItem(CodeText(zeile->code, zeile->text), i);
    }
    for (int i = 0; i < RegionalGetUntTypAnz(); ++i) {
        if (const CUntCodeZeile* zeile = RegionalGetUntTyp(i)) m_pTyp->addItem(QtText(zeile->text), i);
    }
    m_pGrund->view()->setMinimumWidth(300);
    connect(m_pArt, &QComboBox::activated, this, &CPropUntStatistik::OnSelchangeArt);
    connect(m_pTyp, &QComboBox::activated, this, &CPropUntStatistik::OnSelchangeTyp);
    connect(m_pGrund, &QComboBox::activated, this, &CPropUntStatistik::OnSelchangeGrund);
    Laden();
}

std::string CPropUntStatistik::Wert(int id) const
{
    const CFeld* feld = Feld(id);
    return feld != nullptr ? std::string(Getrimmt(feld->m_strNeu)) : std::string();
}

void CPropUntStatistik::Laden()
{
    CErfSeite::Laden();
    if (AktUnt() == nullptr) return;
    m_pArt->setCurrentIndex(EintragMit(*m_pArt, RegionalFindUntArt(Wert(kArt))));
    // A lesson without kind is a normal one.
    std::string typ = Wert(kTyp);
    if (typ.empty()) {
        typ = "n";
        if (CFeld* feld = Feld(kTyp)) feld->m_strNeu = typ;
    }
    m_pTyp->setCurrentIndex(EintragMit(*m_pTyp, RegionalFindUntTyp(typ)));
    if (!m_bGefuellt || typ != m_strTypGefuellt) {
        m_pGrund->clear();
        const int kategorie = Kategorie(typ);
        for (int i = 0; i < RegionalGetUntGrundAnz(); ++i) {
            const CUntGrundZeile* zeile = RegionalGetUntGrund(i);
            if (zeile != nullptr && zeile->kategorie == kategorie) m_pGrund->addItem(CodeText(zeile->code, zeile->text), i);
        }
        m_strTypGefuellt = typ;
        m_bGefuellt = true;
    }
    // The reason is looked for among the entries of the kind's category: the
    // same code stands in both categories.
    const std::string grund = Wert(kGrund);
    int gewaehlt = -1;
    for (int i = 0; i < m_pGrund->count() && !grund.empty(); ++i) {
        const CUntGrundZeile* zeile = RegionalGetUntGrund(m_pGrund->itemData(i).toInt());
        if (zeile != nullptr && zeile->code == grund.front()) {
            gewaehlt = i;
            break;
        }
    }
    m_pGrund->setCurrentIndex(gewaehlt);
}

bool CPropUntStatistik::Waehlbar(const QComboBox& box, int index) const
{
    return AktUnt() != nullptr && index >= 0 && box.count() >= 2;
}

bool CPropUntStatistik::Speichere(int id, char code)
{
    CMaske* maske = Maske();
    CFeld* feld = Feld(id);
    if (maske == nullptr || feld == nullptr) return false;
    return maske->StoreFormFeld(*feld, code == ' ' ? std::string() : std::string(1, code)) != 0;
}

void CPropUntStatistik::OnSelchangeArt(int index)
{
    if (!Waehlbar(*m_pArt, index)) return;
    if (const CUntCodeZeile* zeile = RegionalGetUntArt(m_pArt->itemData(index).toInt())) Speichere(kArt, zeile->code);
    NeuLaden();
}

void CPropUntStatistik::OnSelchangeTyp(int index)
{
    if (!Waehlbar(*m_pTyp, index)) return;
    const CUntCodeZeile* zeile = RegionalGetUntTyp(m_pTyp->itemData(index).toInt());
    if (zeile != nullptr && Speichere(kTyp, zeile->code) && zeile->code == 'n') Speichere(kGrund, ' ');
    NeuLaden();
}

void CPropUntStatistik::OnSelchangeGrund(int index)
{
    if (!Waehlbar(*m_pGrund, index)) return;
    if (const CUntGrundZeile* zeile = RegionalGetUntGrund(m_pGrund->itemData(index).toInt())) {
        Speichere(kGrund, zeile->code);
    }
    NeuLaden();
}
