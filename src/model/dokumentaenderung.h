#pragma once
// The model's way to mark the open document modified. The document lives in
// a higher layer; it registers the function that sets its modified flag.
// Without a registered function nothing happens.

using DokumentGeaendertFn = void (*)();

// Returns the function registered before.
DokumentGeaendertFn SetDokumentGeaendertFn(DokumentGeaendertFn fn);
void MarkDokumentGeaendert();
