#pragma once
// CEStatSttFach: the copy of a class's curriculum line that the export of
// the lessons works on, with the line it was copied from.

#include "model/sttfach.h"

struct CEStatSttFach {
    explicit CEStatSttFach(const CSttFach& quelle) : m_Fach(quelle), m_pQuelle(&quelle) {}

    CSttFach m_Fach;
    const CSttFach* m_pQuelle = nullptr;
};
