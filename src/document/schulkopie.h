#pragma once
// A copy of the current school for work that must leave the school alone
// while it runs (an optimiser run): the school's data file, written to
// memory and read into a new school. The copy holds what the data file
// holds and what a load derives from it; the documents, their windows and
// the school itself are not touched. One copy at a time: the old-format
// reader's password flag is program-wide, so copies are made in one thread
// (runs on them may then work in others).
//
// The same bytes keep a school's state for an import run: when the run
// fails, the school is emptied and reads them again.

#include <memory>
#include <string>

class CSchule;

// The copy of the current school; null when its data file could not be
// read back. The school current before stays current.
std::unique_ptr<CSchule> SchuleKopieren();

// The current school's data file, in memory.
std::string SchulStandSchreiben();
// The current school's data go and `stand` (SchulStandSchreiben) is read
// in their place; the document's windows close before and open again after.
void SchulStandLesen(const std::string& stand);

// The school data of the current school go (what CloseDocData empties,
// without touching the document, its timers and its access file).
void SchulDatenLeeren();
