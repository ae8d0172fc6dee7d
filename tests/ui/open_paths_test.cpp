// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <fstream>

#include "tests/ui/window_fixture.h"

using namespace velmora;
using namespace velmora::testing;

// Pictures and folders named on the command line or dropped on the window.
// Each case runs both ways: through Window1::OpenPaths, as main() calls it
// with the command line's paths, and through synthetic drag-and-drop events
// delivered to the window as the window system delivers them.
class OpenPathsTest : public WindowFixture {
  Q_OBJECT

  enum class Route { CommandLine, Drop };

  static QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

  static void AddRoutes(const char* name) {
    QTest::newRow((std::string(name) + ", command line").c_str()) << int(Route::CommandLine);
    QTest::newRow((std::string(name) + ", dropped").c_str()) << int(Route::Drop);
  }

  // Drags `urls` over the preview and drops them there. Returns whether the
  // window took the drop and, when it did, lets the job it starts run.
  bool Drop(const QList<QUrl>& urls, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    QMimeData data;
    data.setUrls(urls);
    QWindow* window = window_->windowHandle();
    const QPoint at = Canvas()->mapTo(window_.get(), Canvas()->rect().center());
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) {
      QDragLeaveEvent leave;
      QApplication::sendEvent(window, &leave);
      return false;
    }
    // A move would have the file manager delete the originals.
    if (enter.dropAction() != Qt::CopyAction) return false;
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    if (!drop.isAccepted() || drop.dropAction() != Qt::CopyAction) return false;
    // The job starts after the drop has returned.
    QCoreApplication::processEvents();
    return true;
  }

  void Open(Route route, const std::vector<fs::path>& paths) {
    if (route == Route::CommandLine) {
      QStringList arguments;
      for (const fs::path& path : paths) arguments << Q(path);
      window_->OpenPaths(arguments);
      return;
    }
    QList<QUrl> urls;
    for (const fs::path& path : paths) urls << QUrl::fromLocalFile(Q(path));
    QVERIFY(Drop(urls));
  }

  QStringList Names() {
    QStringList names;
    for (int r = 0; r < List()->topLevelItemCount(); ++r) names << Cells(List(), r)[0];
    return names;
  }

  void PressReDo() {
    ExpectReDo(true);
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void onePicture_data() {
    QTest::addColumn<int>("route");
    AddRoutes("one picture");
  }
  void onePicture() {
    QFETCH(int, route);
    const fs::path input = Make("in/Photo.JPEG");
    WriteJpegFile(input, 1000, 600);
    const fs::path output = Make("out/result.jpg");
    dialogs_.saveAnswers.push_back(output);
    dialogs_.askAnswers.push_back(false);
    Open(Route(route), {input});

    // The save dialog of Resize Image... comes next, and nothing else.
    QVERIFY(dialogs_.openRequests.empty());
    QCOMPARE(dialogs_.saveRequests.size(), std::size_t{1});
    const platform::SaveFileRequest& save = dialogs_.saveRequests[0];
    QCOMPARE(English(save.title), std::string("Save resized image as"));
    QCOMPARE(save.initialFolder, folders_.desktop);
    QCOMPARE(save.suggestedName, std::string("Photo.jpg"));
    QCOMPARE(save.filter.size(), std::size_t{1});
    QCOMPARE(save.filter[0].name, std::string("image/jpeg"));
    QCOMPARE(Cells(List(), 0),
             Row({"Photo.JPEG", "1000", "600", "1.667", "1000", "667", "1.500", ""}));
    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(ReadBack(output).height, 667u);
    QCOMPARE(Canvas()->picture().size(), QSize(1000, 667));
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    QCOMPARE(window_->session().lastJob(), std::optional<LastJob>(SingleJob{input, output}));
  }

  void aFolder_data() {
    QTest::addColumn<int>("route");
    AddRoutes("a folder");
  }
  void aFolder() {
    QFETCH(int, route);
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WritePngFile(source / "b.png", 200, 200, kGreen);
    WriteJpegFile(source / "a.jpg", 300, 200);
    dialogs_.folderAnswers.push_back(destination);
    dialogs_.askAnswers.push_back(false);
    // A trailing separator still names the folder.
    Open(Route(route), {source.string() + "/"});

    // Only the destination is asked for.
    QCOMPARE(dialogs_.folderRequests.size(), std::size_t{1});
    QCOMPARE(English(dialogs_.folderRequests[0].title),
             std::string("Select destination directory for resized images"));
    QCOMPARE(Names(), QStringList({"a.jpg", "b.png"}));
    QCOMPARE(window_->session().files(),
             (std::vector<fs::path>{destination / "a.jpg", destination / "b.jpg"}));
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    QCOMPARE(window_->session().lastJob(), std::optional<LastJob>(FolderJob{source, destination}));
  }

  void severalPictures_data() {
    QTest::addColumn<int>("route");
    AddRoutes("several pictures");
  }
  void severalPictures() {
    QFETCH(int, route);
    const fs::path x = Folder("x"), y = Folder("y"), destination = Folder("dst");
    WriteJpegFile(x / "b.jpg", 300, 200);
    WriteJpegFile(x / "a.jpg", 200, 300);
    WritePngFile(y / "a.png", 200, 200, kGreen);
    WriteJpegFile(x / "left-out.jpg", 90, 60);
    // Left over from an earlier run: replaced, as in a folder job.
    WriteJpegFile(destination / "a.jpg", 10, 10);
    dialogs_.folderAnswers.push_back(destination);
    dialogs_.askAnswers.push_back(false);
    Open(Route(route), {x / "b.jpg", x / "a.jpg", y / "a.png"});

    QCOMPARE(dialogs_.folderRequests.size(), std::size_t{1});
    QCOMPARE(English(dialogs_.folderRequests[0].title),
             std::string("Select destination directory for resized images"));
    // Rows in the order given; the second "a" gets a name of its own.
    QCOMPARE(Names(), QStringList({"b.jpg", "a.jpg", "a.png"}));
    QCOMPARE(Cells(List(), 2), Row({"a.png", "200", "200", "1.000", "200", "300", "1.500", ""}));
    const std::vector<fs::path> outputs{destination / "b.jpg", destination / "a.jpg",
                                        destination / "a-2.jpg"};
    QCOMPARE(window_->session().files(), outputs);
    QCOMPARE(ReadBack(destination / "a.jpg").width, 200u);
    QCOMPARE(ReadBack(destination / "a-2.jpg").height, 300u);
    QVERIFY(!fs::exists(destination / "left-out.jpg"));
    QCOMPARE(jobs_.totals.front(), std::size_t{3});
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    // The preview shows the first picture written.
    QCOMPARE(Canvas()->picture().size(), QSize(300, 200));
    QCOMPARE(window_->session().lastJob(),
             std::optional<LastJob>(ListJob{{x / "b.jpg", x / "a.jpg", y / "a.png"}, destination}));

    // Re-Do makes the same pictures again, with the size chosen since,
    // without a dialog; a picture gone since is left out.
    Item("Sizex7")->trigger();
    fs::remove(x / "b.jpg");
    PressReDo();
    QCOMPARE(Names(), QStringList({"a.jpg", "a.png"}));
    QCOMPARE(Cells(List(), 1)[6], Shown("1.400"));
    QCOMPARE(window_->session().files(),
             (std::vector<fs::path>{destination / "a.jpg", destination / "a-2.jpg"}));
    QCOMPARE(ReadBack(destination / "a-2.jpg").height, 280u);
    QCOMPARE(dialogs_.folderRequests.size(), std::size_t{1});
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});

    // A single-picture job takes Re-Do over.
    ResizeImage(x / "a.jpg", Make("out/one.jpg"));
    const std::optional<LastJob> single = SingleJob{x / "a.jpg", root_ / "out/one.jpg"};
    QCOMPARE(window_->session().lastJob(), single);
    PressReDo();
    QCOMPARE(Names(), QStringList({"a.jpg"}));
    QCOMPARE(window_->session().files(), std::vector<fs::path>{root_ / "out/one.jpg"});

    // Cancelling the destination of a new list leaves the last job as it
    // was.
    dialogs_.folderAnswers.push_back(std::nullopt);
    Open(Route(route), {x / "a.jpg", y / "a.png"});
    QCOMPARE(window_->session().lastJob(), single);
    ExpectReDo(true);

    // After a list job, cancelling a new one forgets the old list.
    dialogs_.folderAnswers.push_back(destination);
    dialogs_.askAnswers.push_back(false);
    Open(Route(route), {x / "a.jpg", y / "a.png"});
    QCOMPARE(window_->session().lastJob(),
             std::optional<LastJob>(ListJob{{x / "a.jpg", y / "a.png"}, destination}));
    ExpectReDo(true);
    dialogs_.folderAnswers.push_back(std::nullopt);
    Open(Route(route), {y / "a.png", x / "a.jpg"});
    ExpectReDo(false);
  }

  void refused_data() {
    QTest::addColumn<int>("route");
    QTest::addColumn<QStringList>("paths");  // under the test's folder
    QTest::addColumn<QString>("message");
    struct Case {
      const char* name;
      QStringList paths;
      const char* message;
    };
    const Case cases[] = {
        {"missing", {"gone.jpg"}, "\"gone.jpg\" cannot be found."},
        {"missing folder", {"nowhere/"}, "\"nowhere\" cannot be found."},
        {"not a picture", {"notes.txt"}, "\"notes.txt\" is not a picture Velmora can open."},
        {"a good picture and a missing one",
         {"x/a.jpg", "gone.jpg"},
         "\"gone.jpg\" cannot be found."},
        {"a folder and a picture",
         {"x", "x/a.jpg"},
         "Velmora resizes one folder at a time, or pictures alone."},
        {"two folders", {"x", "y"}, "Velmora resizes one folder at a time, or pictures alone."},
    };
    for (const Case& c : cases)
      for (Route route : {Route::CommandLine, Route::Drop})
        QTest::newRow(
            (std::string(c.name) + (route == Route::Drop ? ", dropped" : ", command line")).c_str())
            << int(route) << c.paths << QString(c.message);
  }
  void refused() {
    QFETCH(int, route);
    QFETCH(QStringList, paths);
    QFETCH(QString, message);
    WriteJpegFile(Make("x/a.jpg"), 300, 200);
    Folder("y");
    std::ofstream(root_ / "notes.txt") << "not a picture";
    std::vector<fs::path> named;
    for (const QString& path : paths) named.push_back(root_ / path.toStdString());
    Open(Route(route), named);

    QCOMPARE(dialogs_.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(dialogs_.messages[0].first), message);
    QVERIFY(!dialogs_.messages[0].second.empty());
    // A missing name is shown with the whole path it was looked for at.
    if (message.endsWith("cannot be found."))
      QVERIFY2(dialogs_.messages[0].second.find(root_.string()) != std::string::npos,
               dialogs_.messages[0].second.c_str());
    // Nothing started, and the window is still there.
    QVERIFY(dialogs_.saveRequests.empty() && dialogs_.folderRequests.empty());
    QVERIFY(dialogs_.questions.empty());
    QCOMPARE(List()->topLevelItemCount(), 0);
    ExpectReDo(false);
    QVERIFY(window_->isVisible());
  }

  void notAPictureNamesTheFormats() {
    std::ofstream(root_ / "notes.txt") << "not a picture";
    window_->OpenPaths({Q(root_ / "notes.txt")});
    QCOMPARE(dialogs_.messages.size(), std::size_t{1});
    const std::string& explanation = dialogs_.messages[0].second;
    QVERIFY2(explanation.find("JPEG") != std::string::npos &&
                 explanation.find("PNG") != std::string::npos,
             explanation.c_str());
  }

  void listBesideItsPictures() {
    // Results beside the originals could replace one ("a.png" and "a.jpg"
    // both make "a.jpg"): refused, as a folder job into its own folder is.
    const fs::path x = Folder("x");
    WriteJpegFile(x / "a.jpg", 300, 200);
    WritePngFile(x / "a.png", 200, 200, kGreen);
    dialogs_.folderAnswers.push_back(x / ".");
    window_->OpenPaths({Q(x / "a.png"), Q(x / "a.jpg")});
    QCOMPARE(dialogs_.messages.size(), std::size_t{1});
    QCOMPARE(dialogs_.messages[0].first,
             std::string("The destination folder holds pictures being resized."));
    QCOMPARE(ReadBack(x / "a.jpg").width, 300u);
    QCOMPARE(List()->topLevelItemCount(), 0);
    QVERIFY(dialogs_.questions.empty());
    ExpectReDo(false);
  }

  void onlyLocalFilesAreTaken() {
    const fs::path picture = Make("a.jpg");
    WriteJpegFile(picture, 300, 200);
    const QUrl local = QUrl::fromLocalFile(Q(picture));
    const QUrl remote("http://127.0.0.1/a.jpg");
    QVERIFY(!Drop({remote}));
    QVERIFY(!Drop({local, remote}));
    QVERIFY(!Drop({}));
    // A source that offers only to move its files is refused: a move would
    // have it delete them.
    QVERIFY(!Drop({local}, Qt::MoveAction));
    QVERIFY(dialogs_.saveRequests.empty() && dialogs_.messages.empty());
    QVERIFY(fs::exists(picture));
  }
};

QTEST_MAIN(OpenPathsTest)
#include "open_paths_test.moc"
