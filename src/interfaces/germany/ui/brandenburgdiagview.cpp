#include "interfaces/germany/ui/brandenburgdiagview.h"

#include <string>

#include "base/texttabelle.h"
#include "interfaces/germany/brandenburgtransfer.h"

namespace {

constexpr int kBrandenburgSpalten = 5;
constexpr int kBrandenburgDiagTitel = 90165;

}  // namespace

CBrandenburgDiagView::CBrandenburgDiagView(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : CDiagView(std::move(liste), parent)
{
    m_nSpalten = kBrandenburgSpalten;
    m_strSection = brandenburg::kSektion;
    m_strTitel = LinguaText(kBrandenburgDiagTitel, 1);
    SpaltenOrdnungLesen();
}

void BrandenburgDiagAnmelden()
{
    SetBrandenburgDiagOeffner([](std::unique_ptr<CDiagItemList>& liste) {
        OpenDiagWnd([](QWidget* rahmen) { return new CBrandenburgDiagView(nullptr, rahmen); }, liste,
                    brandenburg::kDiagSchluessel);
    });
}
