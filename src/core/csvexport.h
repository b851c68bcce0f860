#pragma once

#include <QString>

class DataSet;

// Writes every record of an open dataset to a comma-separated text file in
// the Thai code page 874, replacing a file of that name:
//   'name1','name2','name3' CR LF
//   'value','value','value'; CR CR LF   (one line per record)
// Names and plain values go between single quotes unchanged (no escaping);
// a null is ''. The outcome is told to the user in the report language
// (LANGQUE "0" Thai, anything else English).
//
// Returns true only when the file was written. An empty dataset writes no
// file and answers false; so does a failed save, or a value the code page
// cannot hold (rather than a file with characters lost). Callers show their
// own completion message only on true. The dataset is left after its last
// record.
//
// `path` is the full file name, by convention appFile("CSV\\" + name).
bool ExportDataSetToText(const QString &path, DataSet &data);
