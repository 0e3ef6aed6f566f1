// The whole program with one of its files cut short or replaced by something that is no regular
// file: each kind of file (names, progress, exercise lines, lessons, tests, pictures) and each odd
// case gives its message, nothing blocks, and no stored figure of any user is lost.
#include <QFile>
#include <chrono>
#include <sys/stat.h>

#include "support/OddFiles.h"
#include "support/ProgramScenario.h"
#include "support/Watchdog.h"

namespace {

enum class Case { Short, Fifo, Device, Folder, LinkLoop, NoPermission };
constexpr Case kCases[] = {Case::Short, Case::Fifo, Case::Device, Case::Folder, Case::LinkLoop, Case::NoPermission};
const char *CaseName(Case c) { return c == Case::Short ? "cut short" : OddName(OddFile(int(c) - 1)); }

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// The figures of a progress file, without its session text (which every close writes anew).
std::vector<std::uint8_t> Figures(std::vector<std::uint8_t> pair) {
  if (pair.size() == 840) std::fill(pair.begin() + 408, pair.begin() + 414, std::uint8_t(0));
  return pair;
}

}  // namespace

TEST_F(ProgramScenario, EveryKindOfFileCutShortOrOddIsSaidAndLosesNothing) {
  const auto names = NameRecord({"Ann", "Bob", "Cat", "____"});
  const std::vector<std::uint8_t> charts[] = {ProgressPair(1, " 81%"), ProgressPair(2, " 82%"), ProgressPair(3, " 83%")};
  const auto installed = [](const char *name) { return ReadBytes(QString(GVT_TEST_DATA_DIR) + "/" + name); };
  const auto picture = ReadBytes(source.filePath("vorpix4.bmp"));

  // What the user does after choosing a name, so that the program reads the file. The program
  // may end on the way (a missing exercise file ends it).
  using Reach = std::function<void(TGVmainForm *)>;
  const Reach nothing = [](TGVmainForm *) {};
  struct Kind {
    const char *file;
    const char *user;  // who types a name: the user whose file it is, or Ann
    int slot;          // that user's slot, whose progress file the session rewrites
    std::vector<std::uint8_t> cut;
    Reach reach;
    // What the first message says, by case; nullptr: no message (the file is short, not damaged).
    const char *says[6];
  };
  const char *namesUnreadable = "The file \"Name.dat\" could not be read";
  const char *progressUnreadable = "The progress file \"chart2.dat\" could not be read";
  const char *lines = "The file \"lettcomb.gvt\" was not found in the GV directory.";
  const char *sentences = "The file \"NormSent.gvt\" was not found.";
  const char *lessons = "The file \"lessons.txt\" was not found.";
  const char *test = "The file \"test1.tst\" was not found. Be sure that the file exists. It may have been erased.";
  const char *keyboard = "The keyboard picture \"vorpix4.bmp\" could not be loaded";
  const Kind kinds[] = {
      {"Name.dat", "Dan", 4, Cut(names, 100), nothing,
       {"\"Name.dat\" is damaged", namesUnreadable, namesUnreadable,
        "The file \"name.dat\" could not be made. Click OK to terminate GV.", namesUnreadable, namesUnreadable}},
      {"chart2.dat", "Bob", 2, Cut(charts[1], 500), nothing,
       {"\"chart2.dat\" is damaged", progressUnreadable, progressUnreadable,
        "The progress file \"chart2.dat\" could be neither opened nor created.", progressUnreadable,
        progressUnreadable}},
      {"lettcomb.gvt", "Ann", 1, {}, [](TGVmainForm *f) { Choose(f, "&Intermediate", "&Common Letter Combinations"); },
       {"The file \"lettcomb.gvt\" has no lines to type.", lines, lines, lines, lines, lines}},
      {"NormSent.gvt", "Ann", 1, {}, [](TGVmainForm *f) { Choose(f, "&Advanced", "&Normal Sentences"); },
       {"The file \"NormSent.gvt\" has no lines to type.", sentences, sentences, sentences, sentences, sentences}},
      {"lessons.txt", "Ann", 1, {}, [](TGVmainForm *f) { Choose(f, "Lesson&s", "Lesson &1"); },
       {nullptr, lessons, lessons, lessons, lessons, lessons}},
      {"test1.tst", "Ann", 1, {}, [](TGVmainForm *f) { Choose(f, "&Tests", "&Run Tests"); },
       {nullptr, test, test, test, test, test}},
      {"vorpix4.bmp", "Ann", 1, Cut(picture, 1000), nothing, {keyboard, keyboard, keyboard, keyboard, keyboard, keyboard}},
  };
  ASSERT_FALSE(installed("lettcomb.gvt").empty());
  ::chmod(QFile::encodeName(source.path()).constData(), 0755);  // an unprivileged run reads it too

  for (const Kind &kind : kinds) {
    for (Case c : kCases) {
      const std::string row = std::string(kind.file) + " " + CaseName(c);
      SCOPED_TRACE(row);
      ResetProgram();
      dialogs.clear();
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
      qputenv("GVTUTOR_HOME", dir.path().toLocal8Bit());
      WriteBytes(dir.filePath("Name.dat"), names);
      for (int k = 1; k <= 3; ++k) WriteBytes(dir.filePath(QString("chart%1.dat").arg(k)), charts[k - 1]);
      const QString path = dir.filePath(kind.file);
      QFile::remove(path);
      if (c == Case::Short) {
        WriteBytes(path, kind.cut);
      } else {
        ASSERT_TRUE(MakeOdd(path, OddFile(int(c) - 1)));
      }

      Watchdog watchdog(row, std::chrono::seconds(30));
      int rc = -1;
      const bool endsAtStart = std::string(kind.file) == "Name.dat" && c == Case::Folder;
      const auto run = [&] {
        if (endsAtStart) {
          rc = ProgramStartup();
          return;
        }
        rc = RunProgram([&] {
          TGVmainForm *f = GVmainForm;
          if (!f) return ADD_FAILURE() << "no main window";
          if (!ChooseName(f, kind.user)) return Application.Terminate(1);
          EXPECT_EQ(CurrentUserSlot(), kind.slot);
          kind.reach(f);
          QTest::qWait(10);
          if (!Application.Terminated() && GVmainForm) GVmainForm->Close();  // the close box
        });
      };
      if (c == Case::NoPermission) AsUnprivileged(run);
      else run();
      EXPECT_EQ(rc, 0);

      const char *says = kind.says[int(c)];
      if (says) {
        ASSERT_FALSE(dialogs.empty());
        EXPECT_NE(dialogs[0].find(says), std::string::npos) << dialogs[0];
      } else {
        EXPECT_TRUE(dialogs.empty()) << dialogs[0];
      }
      // Every other user's figures as they were; the session's user keeps the stored figures
      // too, since no set was typed.
      for (int k = 1; k <= 3; ++k) {
        const QString chart = dir.filePath(QString("chart%1.dat").arg(k));
        if (chart == path) continue;
        if (k == kind.slot) EXPECT_EQ(Figures(ReadBytes(chart)), Figures(charts[k - 1])) << k;
        else EXPECT_EQ(ReadBytes(chart), charts[k - 1]) << k;
      }
      if (std::string(kind.file) != "Name.dat") {
        const auto saved = ReadBytes(dir.filePath("Name.dat"));
        EXPECT_EQ(saved, names) << "the names as they were";
      }
    }
  }
}
