#include "document/dokumentkopie.h"

#include <exception>

#include "document/hdoc.h"

bool DokumentKopieSchreiben(CHDoc& doc, const std::filesystem::path& pfad)
{
    const std::filesystem::path eigen = doc.GetPathName();
    const std::filesystem::path letzteDatei = CHDoc::GetLetzteDatei();
    const std::filesystem::path zugriff = GetAccessPath();
    const bool geaendert = doc.IsModified();
    const bool zugriffBehalten = doc.IsZugriffBehalten();
    const bool titelGesetzt = doc.IsTitelGesetzt();

    // The document keeps holding its own file while the copy is written.
    doc.SetZugriffBehalten(true);
    bool geschrieben = false;
    try {
        geschrieben = doc.OnSaveDocument(pfad);
    } catch (const std::exception&) {
        geschrieben = false;
    }
    doc.SetZugriffBehalten(zugriffBehalten);

    doc.SetPathName(eigen);
    doc.SetModifiedFlag(geaendert);
    CHDoc::SetLetzteDatei(letzteDatei);
    SetAccessPath(zugriff);
    // The title flag as before: while an optimisation runs the title is not
    // updated, and without the flag the total diagnosis rates nothing.
    doc.SetTitelGesetzt(titelGesetzt);
    doc.UpdateTitel();
    return geschrieben;
}
