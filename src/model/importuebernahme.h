#pragma once
// The end of every import: what a reader put into the active period's lists
// goes into the periods' copies, which the data file writes, and the
// document is marked modified. Without two periods only the mark is set.
// Every import road (interface runs, XML, the classic DIF/ASCII reader, the
// import sheets, the batch import) ends here.

void ImportUebernehmen();
