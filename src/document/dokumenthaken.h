#pragma once
// The current document's hooks for the model: a change to the school marks
// the current document as modified; an import run keeps the current
// document's school to go back to when it fails. The document module
// registers them (and the test main).

void DokumentHakenAnmelden();
