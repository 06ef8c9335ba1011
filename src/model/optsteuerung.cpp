#include "model/optsteuerung.h"

#include "model/schule.h"

COptSteuerung& TheOptSteuerung() { return TheSchule().Teil<COptSteuerung>(); }

void OptStatsAverage()
{
    for (COptStufe& stufe : TheOptSteuerung().m_aStufen) {
        for (std::size_t i = 0; i < stufe.m_anLaufend.size(); ++i) {
            stufe.m_anLaufend[i] = (3 * stufe.m_anLaufend[i] + stufe.m_anAktuell[i]) / 4;
        }
    }
}

void OptStatsReset()
{
    COptSteuerung& steuerung = TheOptSteuerung();
    for (COptStufe& stufe : steuerung.m_aStufen) {
        stufe.m_bReset = true;
        for (std::size_t i = 0; i < stufe.m_anLaufend.size(); ++i) stufe.m_anLaufend[i] = 10 * stufe.m_anAktuell[i];
    }
    steuerung.m_nWert = 0;
}
