#include "rundgang/programmstart.h"

#include <string>
#include <vector>

#include "app/kommandozeile.h"
#include "app/ui/mainframe.h"
#include "base/meldung.h"
#include "document/hdoc.h"

CProgrammStart::CProgrammStart(const CPlattformAngaben& plattform, const std::filesystem::path& datei,
                               IMeldungSink& meldungen)
    : m_App(plattform),
      m_Anwendung(m_App, ParseKommandozeile(std::vector<std::string>{datei.string()}), CGehalteneTasten{}),
      m_Ui(m_Anwendung)
{
    SetMeldungSink(&meldungen);
    m_bGestartet = m_Anwendung.InitInstance(m_Ui);
}

CProgrammStart::~CProgrammStart()
{
    // The walk's changes are not kept: the document closes without the
    // save question.
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(false);
    if (CMainFrame* frame = Hauptfenster()) frame->close();
    m_Anwendung.ExitInstance(m_Ui);
}
