#include "courses/kurslaeufe.h"

#include "document/teilopt_fenster.h"
#include "model/kursplanung.h"

SKursLaeufe KursLaeufe()
{
    return {TheTeilOptFenster().m_bFensterOffen, TheKursPlanung().m_OptLauf.m_bLaeuft.load()};
}
