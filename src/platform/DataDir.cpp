/*
 * Picks the per-user directory from environment variables, creates it, fills it from a list of
 * source folders and makes it the process's working directory. The path is worked out anew on each
 * call and nothing is cached, so the working directory is the one lasting state changed here
 * besides the disk. Copy failures are gathered and reported at the end, while a failure to create
 * or enter the directory ends the setup at once.
 */
#include "platform/DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

// A relative GVTUTOR_HOME is resolved against the working directory at the moment of the call. A
// relative XDG_DATA_HOME is ignored and the home directory's default is used.
QString DataDirectoryPath() {
  QString home = qEnvironmentVariable("GVTUTOR_HOME");
  if (!home.isEmpty()) return QDir(home).absolutePath();
  QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg + "/gvtutor");
  return QDir::cleanPath(QDir::homePath() + "/.local/share/gvtutor");
}

QStringList DefaultDataSources() {
  QStringList candidates;
  QString fromEnv = qEnvironmentVariable("GVTUTOR_DATA_SOURCE");
  if (!fromEnv.isEmpty()) candidates << fromEnv;
  candidates << QStringLiteral(GVT_DATA_BUILD_DIR) << QStringLiteral(GVT_DATA_INSTALL_DIR);
  // applicationDirPath needs a living application object, so without one this candidate is left
  // out.
  if (QCoreApplication::instance())
    candidates << QCoreApplication::applicationDirPath() + "/../share/gvtutor";

  QStringList result, seen;
  for (const QString &c : candidates) {
    QFileInfo info(c);
    if (!info.isDir()) continue;
    // Links are resolved only to compare folders; the result keeps the path as it was found.
    QString canonical = info.canonicalFilePath();
    if (seen.contains(canonical)) continue;  // an install found both ways
    seen << canonical;
    result << QDir::cleanPath(info.absoluteFilePath());
  }
  return result;
}

DataDirResult SetupDataDirectory(const QStringList &sourceDirs) {
  DataDirResult r;
  r.path = DataDirectoryPath();
  const QString shown = QDir::toNativeSeparators(r.path);

  std::error_code ec;
  // Passing ec turns a failure into a message instead of an exception; a directory that already
  // exists is no error.
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(r.path).toStdString()), ec);
  if (ec || !QFileInfo(r.path).isDir()) {
    r.error = QStringLiteral("Cannot create the data directory \"%1\": %2")
                  .arg(shown, ec ? QString::fromLocal8Bit(ec.message()) : QStringLiteral("a file of that name is in the way"));
    return r;
  }

  QStringList failures;
  const QDir target(r.path);
  for (const QString &source : sourceDirs) {
    const QDir dir(source);
    if (!dir.exists()) continue;
    // Takes the top level's files only: subfolders are not entered, and hidden files are not
    // listed.
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
      const QString name = file.fileName();
      const QString destination = target.filePath(name);
      // Never overwrite: whatever stands there (a user's file, an earlier source's copy) stays.
      if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) continue;
      QFile from(file.absoluteFilePath());
      if (!from.copy(destination)) {
        failures << QStringLiteral("%1 (%2)").arg(name, from.errorString());
        continue;
      }
      // Installed files may be read-only; the user's copies are the user's to change.
      QFile::setPermissions(destination, QFile::permissions(destination) | QFile::ReadOwner | QFile::WriteOwner);
      r.copied << name;
    }
  }

  if (!QDir::setCurrent(r.path)) {
    r.error = QStringLiteral("Cannot enter the data directory \"%1\".").arg(shown);
    return r;
  }
  r.ok = true;
  if (!failures.isEmpty())
    r.error = QStringLiteral("Some files could not be copied into \"%1\": %2").arg(shown, failures.join(", "));
  return r;
}
