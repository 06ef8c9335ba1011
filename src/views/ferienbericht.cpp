#include "views/ferienbericht.h"

#include "grid/gridkern.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

const CMask0* FerienBerichtMaske() { return TheAnsichtenVerw().GetAktMaske(); }

}  // namespace

CFerienBericht::CFerienBericht(const CGridKern& grid)
    : CBericht(FerienBerichtMaske() != nullptr ? &FerienBerichtMaske()->m_Layout : nullptr,
               FerienBerichtMaske() != nullptr ? &FerienBerichtMaske()->m_DruckSchrift : nullptr),
      m_Grid(grid)
{
}

void CFerienBericht::Aufbauen()
{
    const int kopf = Teil(1, 8);
    m_nTeil = Teil(1, 1);
    SetTeilFormat(m_nTeil, 0, 0, 0xF7000010);
    for (int i = 0; i < kSpalten; ++i) {
        const auto s = static_cast<std::size_t>(i);
        m_aKopfZellen[s] = NeueZelle(kopf, 0);
        SetZellFormat(m_aKopfZellen[s], 0, 0x40000);
        m_aZellen[s] = NeueZelle(m_nTeil, 0);
        SetZellFormat(m_aZellen[s], 0, 0x40000);
    }
}

void CFerienBericht::Abschliessen()
{
    // The heading is set before the first line, so that a single data row
    // prints under its heading too.
    for (int r = 1; r < m_Grid.GetRows(); ++r) {
        for (int c = 0; c < kSpalten; ++c) {
            const auto s = static_cast<std::size_t>(c);
            SetText(m_aKopfZellen[s], m_Grid.GetTextMatrix(0, c));
            SetText(m_aZellen[s], m_Grid.GetTextMatrix(r, c));
        }
        NeueZeile(m_nTeil, 0xFE000041);
    }
}
