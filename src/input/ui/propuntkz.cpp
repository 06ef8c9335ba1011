#include "input/ui/propuntkz.h"

#include <QCheckBox>
#include <QGridLayout>

#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "model/feld.h"
#include "model/unt.h"
#include "views/maskeunt.h"

namespace {

constexpr int kKeineEinzelstunden = 12133;  // (C)

struct CKzBox {
    int id, text, zeile;
    bool nurStunden;  // hidden in minute mode
};
constexpr CKzBox kBoxen[] = {
    {12165, 1016, 3, false},  {12902, 1005, 3, false},  {12901, 1006, 3, false},  {12131, 21050, 3, true},
    {12133, 21051, 3, true},  {12132, 21052, 3, true},  {12125, 21053, 3, true},  {12126, 21054, 3, true},
    {12127, 21055, 3, true},  {12128, 21056, 3, true},  {12129, 21057, 3, true},  {12134, 21058, 3, true},
    {12130, 21059, 3, true},  {12135, 21060, 3, true},  {12714, 21064, 3, false}, {12993, 21065, 3, false},
    {13002, 21061, 3, false}, {13067, 21062, 3, false}, {13074, 21068, 3, false}, {13102, 61700, 1, false},
};

}  // namespace

CPropUntKz::CPropUntKz(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, kUnterricht, QStringLiteral("Kennzeichen"), parent),
      m_pFrageC(std::make_unique<CNachfrage>(0, static_cast<int>(MB_ICONEXCLAMATION)))
{
    auto* raster = new QGridLayout(this);
    int n = 0;
    for (const CKzBox& box : kBoxen) {
        QCheckBox* check = AddCheck(box.id, box.text, box.zeile);
        raster->addWidget(check, n % 10, n / 10);
        if (umfeld.minuten && box.nurStunden) check->hide();
        ++n;
    }
    raster->setRowStretch(10, 1);
    Laden();
}

CPropUntKz::~CPropUntKz() = default;

void CPropUntKz::OnCheck(int id)
{
    const int umgeschaltet = Umschalten(id);
    const CUnt* unt = AktUnt();
    const CFeld* feld = Feld(id);
    if (umgeschaltet != 0 && id == kKeineEinzelstunden && unt != nullptr && feld != nullptr &&
        IstHaken(feld->m_strNeu) && unt->GetStunden10() <= 60) {
        m_pFrageC->Show(LinguaText(10068, 1));
    }
    NeuLaden();
}
