#pragma once
// The data directory: where the program's files live and its working directory while it runs.
#include <QString>
#include <QStringList>

struct DataDirResult {
  bool ok = false;
  QString path;         // the data directory
  QString error;        // why it failed; with ok, files that could not be copied (a warning)
  QStringList copied;   // names of the files copied in
};

// The installation's data folders that exist, in order of preference: $GVTUTOR_DATA_SOURCE,
// the build tree's, the installed one, and <executable>/../share/gvtutor (a moved install).
QStringList DefaultDataSources();

// Finds and creates the data directory ($GVTUTOR_HOME, else $XDG_DATA_HOME/gvtutor, else
// ~/.local/share/gvtutor), copies in every file of the sources that it lacks (an earlier source
// wins, an existing file is never overwritten) and makes it the working directory.
DataDirResult SetupDataDirectory(const QStringList &sourceDirs = DefaultDataSources());

// The directory SetupDataDirectory uses, from the environment.
QString DataDirectoryPath();
