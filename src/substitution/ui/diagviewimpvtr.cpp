#include "substitution/ui/diagviewimpvtr.h"

#include <string>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "substitution/diagitemimpvtr.h"
#include "substitution/vtrimport.h"

namespace {

constexpr int kImpVtrSpalten = 6;
constexpr int kImpVtrHilfe = 4043;

}  // namespace

CDiagViewImpVtr::CDiagViewImpVtr(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : CDiagView(std::move(liste), parent)
{
    m_strTitel = LinguaText(16319, 1);
    m_nHilfeOffset = kImpVtrHilfe;
    m_nSpalten = kImpVtrSpalten;
}

void CDiagViewImpVtr::BeforeFill()
{
    SetCell(0, 3, LinguaText(22120, 2));
    SetCell(0, 4, LinguaText(1502, 2));
    SetCell(0, 5, LinguaText(6056, 1));
}

void CDiagViewImpVtr::FillRow(int zeile, CDiagItem& eintrag)
{
    const auto* imp = dynamic_cast<const CDiagItemImpVtr*>(&eintrag);
    if (imp == nullptr) return;
    SetCell(zeile, 3, std::to_string(imp->m_nNummer));
    SetCell(zeile, 4, imp->m_pElement != nullptr ? imp->m_pElement->m_strName : std::string());
    std::string datum;
    if (imp->m_nTag > 0) {
        const int ymd = CDatum::FromTag(imp->m_nTag).GetYmd();
        datum = std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + ".";
    }
    SetCell(zeile, 5, datum);
}

void VtrImportDiagAnmelden()
{
    SetVtrImportDiagOeffner([](std::unique_ptr<CDiagItemList>& liste) {
        OpenDiagWnd([](QWidget* rahmen) { return new CDiagViewImpVtr(nullptr, rahmen); }, liste,
                    CVtrImport::kDiagSchluessel);
    });
}
