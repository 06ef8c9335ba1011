#pragma once
// One table's part of the whole-model write: the table, or the sub-table
// owner by owner, brought in line with the model. On PostgreSQL its rows go
// in write batches of the connection, a transaction for many rows instead
// of one for each; a row that fails is reported as row by row and costs
// none of the others.

class CDbSitzung;
class CDbTab;

void TabelleSchreiben(CDbSitzung& sitzung, CDbTab& tab);
