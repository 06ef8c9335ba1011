#include "input/ui/propfavtr.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <utility>

#include "model/feld.h"

namespace {
constexpr int kBereitschaft = 12478;
constexpr int kBereitschaftDeputat = 13209;
}  // namespace

CPropFaVtr::CPropFaVtr(CMaske* maske, QWidget* parent)
    : CErfSeite(maske, 'F', QStringLiteral("Vertr."), parent)
{
    auto* spalte = new QVBoxLayout(this);
    for (const auto& [id, text] : {std::pair{kBereitschaft, 22146}, std::pair{kBereitschaftDeputat, 22184},
                                   std::pair{12547, 22147}, std::pair{12479, 22148}}) {
        spalte->addWidget(AddCheck(id, text, 3));
    }
    spalte->addStretch(1);
    Laden();
}

void CPropFaVtr::OnCheck(int id)
{
    // The toggle starts from the stored subject, so the field holds its
    // state afterwards.
    if (Umschalten(id) != 0 && id == kBereitschaftDeputat) {
        const CFeld* deputat = Feld(kBereitschaftDeputat);
        const CFeld* bereitschaft = Feld(kBereitschaft);
        if (deputat != nullptr && bereitschaft != nullptr && deputat->m_strNeu.starts_with('x') &&
            !bereitschaft->m_strNeu.starts_with('x')) {
            Umschalten(kBereitschaft);
        }
    }
    NeuLaden();
}
