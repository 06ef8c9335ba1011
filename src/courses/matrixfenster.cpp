#include "courses/matrixfenster.h"

void CMatrixFenster::Open(int argument)
{
    if (m_pRahmen != nullptr) {
        m_pRahmen->Aktivieren();
        return;
    }
    CStatischesFenster::Open(argument);
}
