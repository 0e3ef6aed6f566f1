#pragma once
// Exercise files for tests: lines written with CR LF ends, as the installed files have them.
#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void WriteTextLines(const QString &path, const std::vector<std::string> &lines) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const std::string &l : lines) f.write((l + "\r\n").c_str());
}
