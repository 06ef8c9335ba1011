#include "interfaces/other/proecotabellen.h"

void CProEcoInd::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "NUMIND", 10, 0);
    AddFeld('C', "AINOMU", 20, 0);
    AddFeld('C', "AIPREN", 15, 0);
    AddFeld('C', "AINOMN", 20, 0);
    AddFeld('C', "AINADD", 8, 0);
    AddFeld('C', "AICIVI", 2, 0);
    AddFeld('C', "AIABRE", 5, 0);
    AddFeld('C', "AISEXE", 1, 0);
}

int CProEcoInd::DoFelder(int richtung)
{
    Text(richtung, "NUMIND", m_strNumind);
    Text(richtung, "AINOMU", m_strAinomu);
    Text(richtung, "AIPREN", m_strAipren);
    Text(richtung, "AINOMN", m_strAinomn);
    Text(richtung, "AINADD", m_strAinadd);
    Text(richtung, "AICIVI", m_strAicivi);
    Text(richtung, "AIABRE", m_strAiabre);
    Text(richtung, "AISEXE", m_strAisexe);
    return 0;
}

int CProEcoDiv::DoFelder(int richtung)
{
    Text(richtung, "DIVCOD", m_strDivcod);
    Text(richtung, "DIVLIB", m_strDivlib);
    Ganz(richtung, "DIVEFPR", m_nDivefpr);
    Ganz(richtung, "DIVEFCO", m_nDivefco);
    Ganz(richtung, "DIVEFDC", m_nDivefdc);
    Text(richtung, "DIVANFF", m_strDivanff);
    return 0;
}

void CProEcoGpd::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "GROCOD", 13, 0);
    AddFeld('C', "DIVCOD", 5, 0);
    AddFeld('N', "DIVEFF", 2, 0);
}

int CProEcoGpd::DoFelder(int richtung)
{
    Text(richtung, "GROCOD", m_strGrocod);
    Text(richtung, "DIVCOD", m_strDivcod);
    Ganz(richtung, "DIVEFF", m_nDiveff);
    return 0;
}

void CProEcoGro::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "GROCOD", 13, 0);
    AddFeld('N', "GROEFF", 2, 0);
    AddFeld('C', "GROANFF", 4, 0);
}

int CProEcoGro::DoFelder(int richtung)
{
    Text(richtung, "GROCOD", m_strGrocod);
    Ganz(richtung, "GROEFF", m_nGroeff);
    Text(richtung, "GROANFF", m_strGroanff);
    return 0;
}
