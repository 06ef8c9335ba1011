#include "courses/kurslaeufe.h"

#include "model/kursplanung.h"

SKursLaeufe KursLaeufe() { return {false, TheKursPlanung().m_OptLauf.m_bLaeuft.load()}; }
