#include "model/umatrixoptionen.h"

#include "model/schule.h"

void CUMatrixOptionen::KindsPruefen()
{
    if (m_cZeilenArt == '.' || m_cSpaltenArt == '.' || m_cZellArt == '.') {
        m_cZeilenArt = 'K';
        m_cSpaltenArt = 'F';
        m_cZellArt = 'L';
    }
}

CUMatrixOptionen& TheUMatrixOptionen() { return TheSchule().Teil<CUMatrixOptionen>(); }
